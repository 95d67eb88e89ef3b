#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/interface/Color.h"

struct SDL_Surface;
struct SDL_Texture;

namespace Platform {

class RenderDevice;

// A decoded image kept in memory as 32-bit pixels, uploaded to each render
// device the first time it is drawn there. Loading needs no render target, so
// resources can be read before a window exists.
class Texture {
public:
    // PNG, SVG or any other format SDL_image reads. Null on failure, with the
    // reason in *error when given.
    static std::shared_ptr<Texture> Load(const std::string& path, std::string* error = nullptr);
    static std::shared_ptr<Texture> LoadFromMemory(const void* data, size_t size,
                                                   std::string* error = nullptr);
    // An SVG rasterised at the given pixel size (0 for one side keeps the aspect).
    static std::shared_ptr<Texture> LoadSvg(const std::string& path, int width, int height,
                                            std::string* error = nullptr);
    // Tightly packed RGBA bytes, top row first.
    static std::shared_ptr<Texture> FromRgba(int width, int height, const uint8_t* rgba);
    static std::shared_ptr<Texture> Solid(int width, int height, Rgba8 color);
    // Takes ownership of the surface (converted to 32-bit pixels when needed). Null on failure.
    static std::shared_ptr<Texture> AdoptSurface(SDL_Surface* surface, std::string name = {});

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    // The file path it came from, or a descriptive name.
    const std::string& Name() const { return _name; }
    Rgba8 PixelAt(int x, int y) const;
    // Every pixel has full alpha (checked once when the texture is made).
    bool IsOpaque() const { return _opaque; }

    // The pixels as 32-bit ARGB words, rows ArgbPitch() words apart (for the software blitter).
    const uint32_t* ArgbPixels() const;
    int ArgbPitch() const;

    // The device's copy of this texture, made on first use. Null when the upload fails.
    SDL_Texture* Bind(RenderDevice& device) const;

private:
    struct Binding {
        std::weak_ptr<const void> Device;
        SDL_Texture* Handle = nullptr;
    };

    Texture(SDL_Surface* surface, std::string name);

    SDL_Surface* _surface;
    int _width;
    int _height;
    std::string _name;
    bool _opaque = false;
    mutable std::vector<Binding> _bindings;  // a cache of uploads, not part of the image
};

}  // namespace Platform
