#include <SDL.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "apps/runner/GameRun.h"
#include "platform/interface/DeviceClock.h"
#include "platform/interface/FrameDriver.h"
#include "platform/interface/Input.h"
#include "platform/interface/OpenALAudioBackend.h"
#include "platform/interface/RandomSource.h"
#include "platform/interface/SceneRenderer.h"
#include "platform/interface/SystemServices.h"
#include "platform/interface/Window.h"

namespace Brewvale {
namespace {

// A frame that took longer than this (a stall, a window drag) counts as this
// long, so the game does not jump.
constexpr float kLongestFrame = 0.1f;

void QueueWindowInput(const Platform::Window& window, const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) break;
            Platform::Vector2 at =
                window.WindowToCanvas(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            Platform::Input::QueuePointer(event.type == SDL_MOUSEBUTTONDOWN ? Platform::PointerEventKind::Down
                                                                             : Platform::PointerEventKind::Up,
                                          {at.X, at.Y});
            break;
        }
        case SDL_MOUSEMOTION: {
            Platform::Vector2 at =
                window.WindowToCanvas(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            Platform::Input::QueuePointer(Platform::PointerEventKind::Move, {at.X, at.Y});
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (event.key.repeat) break;
            const bool down = event.type == SDL_KEYDOWN;
            if (event.key.keysym.sym == SDLK_SPACE) Platform::Input::QueueKey(Platform::Key::Space, down);
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
                Platform::Input::QueueKey(Platform::Key::Escape, down);
            break;
        }
        default:
            break;
    }
}

}  // namespace

int RunWindow(const RunnerOptions& options, std::ostream& out, std::ostream& err) {
    std::string error;
    std::unique_ptr<Platform::Window> window = Platform::Window::Open(Platform::WindowOptions{}, error);
    if (!window) {
        err << "brewvale: " << error << "\n"
            << "brewvale: to play without a display, run it with --headless (see --help).\n";
        return 1;
    }
    (void)out;

    PreferenceFile prefs(options, /*headless=*/false);
    Platform::RealDeviceClock clock;
    Platform::OpenALAudioBackend audio;
    RunScope scope(nullptr, prefs.Store(), &clock, &audio, ResourceRootOf(options), /*reportLinks=*/false);
    if (options.Seed) Platform::SetProcessSeed(*options.Seed);
    Platform::SceneRenderer::Process().SetTarget(window.get());

    StartGame();
    Platform::FrameDriver& driver = Platform::FrameDriver::Process();
    uint64_t last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    for (int64_t frame = 1; !options.Frames || frame <= *options.Frames; ++frame) {
        if (!window->PumpEvents([&](const SDL_Event& event) { QueueWindowInput(*window, event); })) break;
        uint64_t now = SDL_GetPerformanceCounter();
        float dt = options.Dt.value_or(std::min(kLongestFrame, static_cast<float>((now - last) / frequency)));
        last = now;
        driver.RunFrame(dt);
        audio.Update(dt);
        if (Platform::SystemServices().QuitRequested()) break;
    }
    return 0;
}

}  // namespace Brewvale
