/*
 * Loads or builds images as surfaces in one pixel format and uploads them to renderers on demand.
 * The factories all end in AdoptSurface, which converts the surface and passes it to the
 * constructor. The surface stays in memory for pixel reads and as the source for Bind, which keeps
 * one uploaded copy per device. Those copies are tied to the device's life token, which tells
 * whether a handle still exists.
 */
#include "platform/interface/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/interface/RenderDevice.h"

namespace Platform {
namespace {

// Every texture keeps its pixels as ARGB8888, the format SDL's software
// blitters have their fast paths for.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

// Consumes its argument: the surface is either returned as it is or freed after conversion, even
// when that fails. Callers must use only the result.
SDL_Surface* ToTextureFormat(SDL_Surface* surface) {
    if (!surface) return nullptr;
    if (surface->format->format == kPixelFormat) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, kPixelFormat, 0);
    SDL_FreeSurface(surface);
    return converted;
}

void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

}  // namespace

// Needs a non-null surface in the 32-bit format above, since the scan reads each pixel as one
// Uint32.
Texture::Texture(SDL_Surface* surface, std::string name)
    : _surface(surface), _width(surface->w), _height(surface->h), _name(std::move(name)) {
    SDL_SetSurfaceBlendMode(_surface, SDL_BLENDMODE_BLEND);
    // Opaque means that every pixel has full alpha; the first one without it ends both loops. Rows
    // are stepped by pitch, since a row may be longer than its visible pixels.
    _opaque = true;
    const Uint32 alphaMask = _surface->format->Amask;
    for (int y = 0; y < _height && _opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(_surface->pixels) +
                                                          y * _surface->pitch);
        for (int x = 0; x < _width; ++x) {
            if ((row[x] & alphaMask) != alphaMask) {
                _opaque = false;
                break;
            }
        }
    }
}

Texture::~Texture() {
    for (Binding& binding : _bindings) {
        // Destroying a renderer also destroys its textures, so a handle is released only while its
        // device still lives. A null handle stands for a failed upload.
        if (!binding.Device.expired() && binding.Handle) SDL_DestroyTexture(binding.Handle);
    }
    SDL_FreeSurface(_surface);
}

// Takes ownership of the surface in every case; null in gives null out, so callers can pass on a
// failed conversion unchecked.
std::shared_ptr<Texture> Texture::AdoptSurface(SDL_Surface* surface, std::string name) {
    surface = ToTextureFormat(surface);
    if (!surface) return nullptr;
    return std::shared_ptr<Texture>(new Texture(surface, std::move(name)));
}

std::shared_ptr<Texture> Texture::Load(const std::string& path, std::string* error) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        SetError(error, "cannot load image \"" + path + "\": " + IMG_GetError());
        return nullptr;
    }
    auto texture = AdoptSurface(surface, path);
    if (!texture) SetError(error, "cannot convert image \"" + path + "\": " + SDL_GetError());
    return texture;
}

std::shared_ptr<Texture> Texture::LoadFromMemory(const void* data, size_t size, std::string* error) {
    // SDL takes the size as an int, so larger blocks are refused before the cast below.
    if (!data || size == 0 || size > static_cast<size_t>(INT32_MAX)) {
        SetError(error, "cannot load image from memory: no data");
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    // The 1 makes SDL_image close the stream, whether or not loading works. LoadSvg has no such
    // flag and closes its own.
    SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!surface) {
        SetError(error, std::string("cannot load image from memory: ") + IMG_GetError());
        return nullptr;
    }
    return AdoptSurface(surface, "<memory>");
}

std::shared_ptr<Texture> Texture::LoadSvg(const std::string& path, int width, int height,
                                          std::string* error) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        SetError(error, "cannot open \"" + path + "\": " + SDL_GetError());
        return nullptr;
    }
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    if (!surface) {
        SetError(error, "cannot load SVG \"" + path + "\": " + IMG_GetError());
        return nullptr;
    }
    return AdoptSurface(surface, path);
}

std::shared_ptr<Texture> Texture::FromRgba(int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) return nullptr;
    // This surface only borrows the caller's pixels, which SDL does not write to here. The
    // conversion below makes a copy with its own memory, so rgba may be freed after the call.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!source) return nullptr;
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(source, kPixelFormat, 0);
    SDL_FreeSurface(source);
    return AdoptSurface(copy, "<pixels>");
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, Rgba8 color) {
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kPixelFormat);
    if (!surface) return nullptr;
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, color.R, color.G, color.B, color.A));
    return AdoptSurface(surface, "<solid>");
}

Rgba8 Texture::PixelAt(int x, int y) const {
    // Coordinates outside the image give a default colour instead of reading past the pixels.
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {};
    Uint32 pixel = 0;
    std::memcpy(&pixel, static_cast<const uint8_t*>(_surface->pixels) + y * _surface->pitch + x * 4, 4);
    Rgba8 c;
    SDL_GetRGBA(pixel, _surface->format, &c.R, &c.G, &c.B, &c.A);
    return c;
}

const uint32_t* Texture::ArgbPixels() const {
    return static_cast<const uint32_t*>(_surface->pixels);
}

// Row length in pixels, not bytes, to match the uint32_t pointer from ArgbPixels: a pitch of 256
// bytes gives 64. Step rows by this, not by the width.
int Texture::ArgbPitch() const {
    return _surface->pitch / 4;
}

// Returns this texture's copy for the device, uploading it on first use. The handle stays owned by
// the texture, so callers must not destroy it. Expired entries are removed during the search,
// which keeps the list from growing as devices come and go.
SDL_Texture* Texture::Bind(RenderDevice& device) const {
    const auto& token = device.LifeToken();
    for (size_t i = 0; i < _bindings.size();) {
        Binding& binding = _bindings[i];
        if (binding.Device.expired()) {
            // Its renderer is gone and took the copy with it.
            _bindings.erase(_bindings.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Neither owner ordering before the other means both share one control block, hence the
        // same device. This compares identity without locking the weak pointer.
        if (!binding.Device.owner_before(token) && !token.owner_before(binding.Device)) return binding.Handle;
        ++i;
    }
    SDL_Texture* handle = SDL_CreateTextureFromSurface(device.Handle(), _surface);
    if (handle) {
        SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
        // The filter is fixed at upload, from the device's setting at that moment.
        SDL_SetTextureScaleMode(handle, device.Filtering() == TextureFiltering::Linear
                                            ? SDL_ScaleModeLinear
                                            : SDL_ScaleModeNearest);
    }
    // A failed upload is remembered too, so it is not retried every frame.
    _bindings.push_back({token, handle});
    return handle;
}

}  // namespace Platform
