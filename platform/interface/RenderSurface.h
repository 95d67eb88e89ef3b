#pragma once

#include <memory>
#include <string>

#include "platform/interface/DesignCanvas.h"
#include "platform/interface/RenderPass.h"
#include "platform/interface/RenderTarget.h"

struct SDL_Surface;

namespace Platform {

// The headless target: SDL's software renderer drawing into a surface in
// memory. Needs no display and no SDL_Init; the same list gives the same bytes
// on every run.
class RenderSurface final : public IRenderTarget {
public:
    // Null, with the reason in *error, when SDL cannot make the surface or renderer.
    static std::unique_ptr<RenderSurface> Create(int width = DesignCanvasWidth,
                                                 int height = DesignCanvasHeight,
                                                 std::string* error = nullptr);
    ~RenderSurface() override;

    int OutputWidth() const override { return _width; }
    int OutputHeight() const override { return _height; }
    RenderDevice& Device() override { return *_device; }
    void Render(const DrawList& list, const OrthographicCamera& camera = {}) override;
    void Present() override {}
    bool ReadPixels(Image& out, std::string* error = nullptr) override;
    void SetBackgroundColor(Color color) override { _pass.Background = color; }
    void SetBarColor(Color color) override { _pass.Bars = color; }
    const RenderStats& LastStats() const override { return _pass.Stats(); }

private:
    RenderSurface(SDL_Surface* surface, std::unique_ptr<RenderDevice> device);

    SDL_Surface* _surface;
    std::unique_ptr<RenderDevice> _device;
    RenderPass _pass;
    int _width;
    int _height;
};

}  // namespace Platform
