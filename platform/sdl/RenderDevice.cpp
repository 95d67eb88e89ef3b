#include "platform/interface/RenderDevice.h"

#include <SDL.h>

namespace Platform {

RenderDevice::RenderDevice(SDL_Renderer* renderer, TextureFiltering filtering)
    : _renderer(renderer), _filtering(filtering), _life(std::make_shared<int>(0)) {}

RenderDevice::~RenderDevice() {
    // Expire the token first: textures that outlive the device must not free
    // the copies SDL is about to free with the renderer.
    _life.reset();
    if (_renderer) SDL_DestroyRenderer(_renderer);
}

}  // namespace Platform
