/*
 * Renders draw lists into a memory surface and copies the result out as an image. Create builds
 * the surface first and the renderer on top of it, then hands both to the object. Render runs the
 * pass over the whole surface and ReadPixels fetches what was drawn, so call it after Render.
 * Errors come back through an optional string.
 */
#include "platform/interface/RenderSurface.h"

#include <SDL.h>

namespace Platform {
namespace {

bool ReadRendererPixels(SDL_Renderer* renderer, int width, int height, Image& out, std::string* error) {
    Image image(width, height);
    // RGBA32 means the bytes lie in the order R, G, B, A on any platform. Rows are packed at width
    // * 4 bytes, so a 10 pixel wide image has a pitch of 40. On failure out keeps its old content.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.Bytes().data(), width * 4) !=
        0) {
        if (error) *error = std::string("cannot read the frame: ") + SDL_GetError();
        return false;
    }
    out = std::move(image);
    return true;
}

}  // namespace

std::unique_ptr<RenderSurface> RenderSurface::Create(int width, int height, std::string* error) {
    auto fail = [&](const char* what) -> std::unique_ptr<RenderSurface> {
        if (error) *error = std::string(what) + SDL_GetError();
        return nullptr;
    };
    if (width <= 0 || height <= 0) {
        if (error) *error = "render surface size must be positive";
        return nullptr;
    }
    // The software renderer draws on a plain surface: no video subsystem, no display.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return fail("cannot create the render surface: ");
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        // Nothing owns the surface until the constructor below has run, so this path must free it
        // by hand.
        SDL_FreeSurface(surface);
        return fail("cannot create the software renderer: ");
    }
    // Nearest sampling: exact texels at scale 1, and the fastest software path.
    auto device = std::make_unique<RenderDevice>(renderer, TextureFiltering::Nearest);
    return std::unique_ptr<RenderSurface>(new RenderSurface(surface, std::move(device)));
}

RenderSurface::RenderSurface(SDL_Surface* surface, std::unique_ptr<RenderDevice> device)
    : _surface(surface), _device(std::move(device)), _width(surface->w), _height(surface->h) {
    _pass.SetSoftwareSurface(_surface);
}

RenderSurface::~RenderSurface() {
    _device.reset();  // the renderer draws on the surface; it goes first
    SDL_FreeSurface(_surface);
}

void RenderSurface::Render(const DrawList& list, const OrthographicCamera& camera) {
    _pass.Render(*_device, _width, _height, list, camera);
    // SDL may queue draw commands; flushing makes them reach the surface's pixels before Render
    // returns.
    SDL_RenderFlush(_device->Handle());
}

bool RenderSurface::ReadPixels(Image& out, std::string* error) {
    return ReadRendererPixels(_device->Handle(), _width, _height, out, error);
}

}  // namespace Platform
