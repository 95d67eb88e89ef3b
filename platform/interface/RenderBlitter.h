#pragma once

#include <cstdint>
#include <vector>

#include "platform/interface/Color.h"
#include "platform/interface/Rect.h"

struct SDL_Surface;

namespace Platform {

class Texture;

// Draws quads (parallelograms: any rectangle under an affine map) straight
// into a 32-bit ARGB surface: nearest texel sampling, corner colours blended
// bilinearly and multiplied in, straight-alpha blending, so that every run
// gives the same bytes. It serves the headless target, where SDL's software
// blitters spend several times longer on scaled, tinted and rotated copies.
//
// A pixel is covered when its centre lies inside the quad. Blending:
// rgb = src * a + dst * (1 - a), alpha = a + dst * (1 - a), rounded to bytes.
class RenderBlitter {
public:
    explicit RenderBlitter(SDL_Surface* target) : _target(target) {}

    struct Corner {
        Vector2 Pixel;       // output pixel coordinates
        float U = 0, V = 0;  // texture coordinates, 0..1 from the top-left
        Rgba8 Tint;
    };
    // Corners in order around the quad: 0 and 2 are opposite; 3 = 0 + (2 - 1).
    struct Quad {
        Corner Corners[4];
        const Texture* Source = nullptr;  // null: plain colour
    };
    void Draw(const Quad& quad, const RectI& clip);
    void Fill(const RectI& rect, Rgba8 color);

private:
    void DrawAxisAligned(const Quad& quad, const RectI& clip);
    void DrawAffine(const Quad& quad, const RectI& clip);

    SDL_Surface* _target;
    std::vector<int> _columns;
};

}  // namespace Platform
