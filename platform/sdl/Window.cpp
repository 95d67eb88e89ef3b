/*
 * Opens an SDL window, gives it a renderer, draws lists of shapes into it and passes its events
 * on. Open does the fallible work and returns either a complete window or null with an error. From
 * then on, drawing, reading back and mapping the mouse go through _device, which Open fills last.
 * The output size is asked of the renderer at each use, so nothing has to be updated after a
 * resize.
 */
#include "platform/interface/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace Platform {
namespace {

// A null driver name counts as visible, so Open goes on instead of failing here.
bool IsInvisibleDriver(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    // A variable that is set but empty counts as no choice.
    const bool explicitDriver = requested && *requested;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open a window: the video system did not start (") + SDL_GetError() +
                "). Is a display available (DISPLAY or WAYLAND_DISPLAY)? Headless mode needs none.";
        return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    // Without a display SDL quietly picks a driver that shows nothing; a window
    // nobody can see is a failure unless the caller asked for that driver.
    if (!explicitDriver && IsInvisibleDriver(driver)) {
        error = std::string(
                    "cannot open a window: no display is available (DISPLAY and WAYLAND_DISPLAY are "
                    "unset or unreachable; only the invisible \"") +
                driver + "\" video driver started). Run headless, or set SDL_VIDEODRIVER to choose a driver.";
        // No Window exists yet whose destructor would stop the subsystem, so this path does it by
        // hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }

    // From here the destructor balances SDL_InitSubSystem, so the later error returns need no
    // cleanup of their own.
    std::unique_ptr<Window> window(new Window());
    window->_videoDriver = driver ? driver : "";
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.Resizable) flags |= SDL_WINDOW_RESIZABLE;
    // Width and height fall back separately: 0 x 600 opens as 450 x 600.
    window->_window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.Width > 0 ? options.Width : 450,
                                       options.Height > 0 ? options.Height : 800, flags);
    if (!window->_window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;  // the destructor stops the video subsystem
    }
    SDL_SetWindowMinimumSize(window->_window, 90, 160);

    SDL_Renderer* renderer = nullptr;
    if (!options.ForceSoftware) {
        renderer = SDL_CreateRenderer(
            window->_window, -1, SDL_RENDERER_ACCELERATED | (options.VSync ? SDL_RENDERER_PRESENTVSYNC : 0));
    }
    // Reached with null when software was forced or when no accelerated renderer could be made.
    if (!renderer) renderer = SDL_CreateRenderer(window->_window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        error = std::string("cannot create a renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    // Zeroed first, so a failed query leaves an empty name and an unaccelerated window.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    window->_rendererName = info.name ? info.name : "";
    window->_accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    window->_device = std::make_unique<RenderDevice>(renderer, TextureFiltering::Linear);
    return window;
}

Window::~Window() {
    // The order matters: the device goes before the window its renderer draws to, and the video
    // subsystem stops last. After a failed Open either may still be null.
    _device.reset();
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::OutputWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_device->Handle(), &w, &h);
    return w;
}

int Window::OutputHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_device->Handle(), &w, &h);
    return h;
}

void Window::Render(const DrawList& list, const OrthographicCamera& camera) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_device->Handle(), &w, &h);
    _pass.Render(*_device, w, h, list, camera);
}

void Window::Present() {
    SDL_RenderPresent(_device->Handle());
}

// Call it before Present, since SDL does not promise the back buffer's content afterwards. On
// failure out keeps its old image; a zero-sized output succeeds with an empty one.
bool Window::ReadPixels(Image& out, std::string* error) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_device->Handle(), &w, &h);
    Image image(w, h);
    if (w > 0 && h > 0 &&
        SDL_RenderReadPixels(_device->Handle(), nullptr, SDL_PIXELFORMAT_RGBA32, image.Bytes().data(),
                             w * 4) != 0) {
        if (error) *error = std::string("cannot read the frame: ") + SDL_GetError();
        return false;
    }
    out = std::move(image);
    return true;
}

// Drains the whole queue even after a close request, and the listener sees the closing events too.
// _closeRequested is not reset here, so later calls keep returning false.
bool Window::PumpEvents(const std::function<void(const SDL_Event&)>& listener) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT ||
            (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE &&
             event.window.windowID == SDL_GetWindowID(_window))) {
            _closeRequested = true;
        }
        if (listener) listener(event);
    }
    return !_closeRequested;
}

// In a window 400 units wide with 800 pixels, x = 100 becomes pixel 200 before the letterbox maps
// it to the canvas. A zero-sized window scales by 1 to avoid dividing by zero.
Vector2 Window::WindowToCanvas(float x, float y) const {
    int windowW = 0, windowH = 0, pixelW = 0, pixelH = 0;
    SDL_GetWindowSize(_window, &windowW, &windowH);
    SDL_GetRendererOutputSize(_device->Handle(), &pixelW, &pixelH);
    // Mouse positions come in window units, which differ from pixels on high-density screens.
    const float sx = windowW > 0 ? static_cast<float>(pixelW) / static_cast<float>(windowW) : 1.0f;
    const float sy = windowH > 0 ? static_cast<float>(pixelH) / static_cast<float>(windowH) : 1.0f;
    return RenderLetterbox::Compute(pixelW, pixelH).PixelToCanvas({x * sx, y * sy});
}

void Window::SetSize(int width, int height) {
    SDL_SetWindowSize(_window, width, height);
}

}  // namespace Platform
