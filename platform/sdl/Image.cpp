/*
 * Holds a picture as RGBA bytes, four per pixel, in rows from the top with no padding, and moves
 * it to and from files through SDL surfaces. At, Set and Crop work on those bytes directly: reads
 * outside the picture give a default colour, and writes there are dropped.
 */
#include "platform/interface/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace Platform {

// Negative sizes become 0. The buffer size is computed from the clamped members, so they must be
// declared before _bytes.
Image::Image(int width, int height, Rgba8 fill)
    : _width(std::max(0, width)),
      _height(std::max(0, height)),
      _bytes(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4) {
    for (size_t i = 0; i < _bytes.size(); i += 4) {
        _bytes[i] = fill.R;
        _bytes[i + 1] = fill.G;
        _bytes[i + 2] = fill.B;
        _bytes[i + 3] = fill.A;
    }
}

Rgba8 Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {};
    // In a picture 10 pixels wide, (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4;
    return {_bytes[i], _bytes[i + 1], _bytes[i + 2], _bytes[i + 3]};
}

void Image::Set(int x, int y, Rgba8 color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4;
    _bytes[i] = color.R;
    _bytes[i + 1] = color.G;
    _bytes[i + 2] = color.B;
    _bytes[i + 3] = color.A;
}

Image Image::Crop(int x, int y, int width, int height) const {
    // The area is cut at the borders, not moved: x = -2 with width 5 keeps columns 0 to 2. Using
    // x0 and y0 as lower limits keeps the size from going negative.
    const int x0 = std::clamp(x, 0, _width), y0 = std::clamp(y, 0, _height);
    const int x1 = std::clamp(x + width, x0, _width), y1 = std::clamp(y + height, y0, _height);
    Image part(x1 - x0, y1 - y0);
    for (int row = y0; row < y1; ++row) {
        std::memcpy(
            part._bytes.data() + static_cast<size_t>(row - y0) * static_cast<size_t>(part._width) * 4,
            _bytes.data() +
                (static_cast<size_t>(row) * static_cast<size_t>(_width) + static_cast<size_t>(x0)) * 4,
            static_cast<size_t>(part._width) * 4);
    }
    return part;
}

bool Image::SavePng(const std::string& path, std::string* error) const {
    if (Empty()) {
        if (error) *error = "cannot save an empty image";
        return false;
    }
    // The surface borrows _bytes without copying, so freeing it leaves the picture intact. The
    // cast is needed because SDL takes a non-const pointer, though saving only reads.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(_bytes.data()), _width, _height, 32, _width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        if (error) *error = std::string("cannot save \"") + path + "\": " + SDL_GetError();
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!ok && error) *error = std::string("cannot save \"") + path + "\": " + IMG_GetError();
    return ok;
}

bool Image::LoadPng(const std::string& path, Image& out, std::string* error) {
    // IMG_Load detects the format itself, so other formats it supports load as well.
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        if (error) *error = std::string("cannot read \"") + path + "\": " + IMG_GetError();
        return false;
    }
    // Whatever the file held, the bytes are now in R, G, B, A order.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        if (error) *error = std::string("cannot convert \"") + path + "\": " + SDL_GetError();
        return false;
    }
    Image image(rgba->w, rgba->h);
    for (int row = 0; row < rgba->h; ++row) {
        // Copied by rows, because a surface's pitch may be larger than width * 4.
        std::memcpy(image._bytes.data() + static_cast<size_t>(row) * static_cast<size_t>(rgba->w) * 4,
                    static_cast<const uint8_t*>(rgba->pixels) +
                        static_cast<size_t>(row) * static_cast<size_t>(rgba->pitch),
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    // out changes only on success; a failed load leaves it as it was.
    out = std::move(image);
    return true;
}

}  // namespace Platform
