#pragma once

#include <memory>

struct SDL_Renderer;

namespace Platform {

enum class TextureFiltering { Nearest, Linear };

// One SDL renderer and the life token that textures check before they touch
// the renderer's copies of themselves. SDL frees a renderer's textures with the
// renderer, so a texture that outlives it must forget those copies, not free them.
class RenderDevice {
public:
    // Takes ownership of the renderer.
    RenderDevice(SDL_Renderer* renderer, TextureFiltering filtering);
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    SDL_Renderer* Handle() const { return _renderer; }
    TextureFiltering Filtering() const { return _filtering; }
    // Expires when the device is destroyed; textures hold weak references to it.
    const std::shared_ptr<const void>& LifeToken() const { return _life; }

private:
    SDL_Renderer* _renderer;
    TextureFiltering _filtering;
    std::shared_ptr<const void> _life;
};

}  // namespace Platform
