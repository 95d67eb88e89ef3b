#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/interface/RenderPass.h"
#include "platform/interface/RenderTarget.h"

struct SDL_Window;
union SDL_Event;

namespace Platform {

struct WindowOptions {
    std::string Title = "Brewvale";
    // Window size in screen units; the canvas is letterboxed into whatever size it has.
    int Width = 450;
    int Height = 800;
    bool Resizable = true;
    bool VSync = true;
    // Skip the accelerated renderer even when there is one.
    bool ForceSoftware = false;
};

// A desktop window showing the design canvas, letterboxed, with SDL's
// accelerated renderer when there is one and its software renderer otherwise.
class Window final : public IRenderTarget {
public:
    // Null with a message for the user in `error` when no window can be opened,
    // also when there is no display: SDL would otherwise fall back to its
    // invisible "offscreen" driver. Setting SDL_VIDEODRIVER picks a driver
    // explicitly (the "dummy" and "offscreen" drivers included).
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window() override;

    int OutputWidth() const override;
    int OutputHeight() const override;
    RenderDevice& Device() override { return *_device; }
    void Render(const DrawList& list, const OrthographicCamera& camera = {}) override;
    void Present() override;
    bool ReadPixels(Image& out, std::string* error = nullptr) override;
    void SetBackgroundColor(Color color) override { _pass.Background = color; }
    void SetBarColor(Color color) override { _pass.Bars = color; }
    const RenderStats& LastStats() const override { return _pass.Stats(); }

    // Handles the pending events: a close request is remembered, every event is
    // also given to the listener (input). Returns false once a close was requested.
    bool PumpEvents(const std::function<void(const SDL_Event&)>& listener = {});
    bool CloseRequested() const { return _closeRequested; }

    // A point in window coordinates (mouse events) on the design canvas.
    Vector2 WindowToCanvas(float x, float y) const;
    void SetSize(int width, int height);

    const std::string& RendererName() const { return _rendererName; }
    bool IsAccelerated() const { return _accelerated; }
    const std::string& VideoDriver() const { return _videoDriver; }
    SDL_Window* Handle() const { return _window; }

private:
    Window() = default;

    SDL_Window* _window = nullptr;
    std::unique_ptr<RenderDevice> _device;
    RenderPass _pass;
    std::string _rendererName;
    std::string _videoDriver;
    bool _accelerated = false;
    bool _closeRequested = false;
};

}  // namespace Platform
