#pragma once

#include <memory>
#include <string>

#include "platform/interface/Rect.h"
#include "platform/interface/Texture.h"

namespace Platform {

// Nine-slice borders in texture pixels.
struct SpriteBorder {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;

    bool IsZero() const { return Left <= 0 && Bottom <= 0 && Right <= 0 && Top <= 0; }
    friend constexpr bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

// A region of a texture with its pivot and nine-slice borders.
//   Rect: pixels of the texture, from its top-left corner (as an image editor shows them).
//   Pivot: normalised within the rect, from its bottom-left corner (0.5, 0.5 is the centre).
//   PixelsPerUnit: texture pixels per world unit for sprite renderers. World units
//   are design units under the default camera, so 1 draws a sprite at its pixel size.
struct Sprite {
    std::shared_ptr<Texture> SourceTexture;
    RectI Rect;
    Vector2 Pivot{0.5f, 0.5f};
    SpriteBorder Border;
    float PixelsPerUnit = 1;
    std::string Name;

    // The whole texture, centred pivot, no borders. Null for a null texture.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture);
    // A part of a texture; the rect is clipped to the texture. Null for a null texture or an empty rect.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, RectI rect,
                                          Vector2 pivot = {0.5f, 0.5f}, SpriteBorder border = {},
                                          float pixelsPerUnit = 1);

    // The rect's size in pixels.
    Vector2 PixelSize() const { return {static_cast<float>(Rect.Width), static_cast<float>(Rect.Height)}; }
};

}  // namespace Platform
