/*
 * Opens a window and plays a planned run in it through the RunMode interface that RunGame takes.
 * At the start of a frame the mode pumps SDL events, turning pointer and key events into queued
 * platform input, and then returns the frame's time step. At the end of a frame it passes that
 * step on to the audio backend. If the window cannot be opened, the run ends before a mode or an
 * audio backend exists.
 */
#include "apps/runner/WindowRun.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

#include "platform/interface/DeviceClock.h"
#include "platform/interface/Input.h"
#include "platform/interface/OpenALAudioBackend.h"
#include "platform/interface/Window.h"

namespace Brewvale {
namespace {

// A frame that took longer than this (a stall, a window drag) counts as this
// long, so the game does not jump.
constexpr float kLongestFrame = 0.1f;

// Window pixels are converted to canvas coordinates before they are queued. Event types without a
// case here are dropped.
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
            // SDL repeats key-down while a key is held; skipping the repeats queues one press per
            // hold.
            if (event.key.repeat) break;
            const bool down = event.type == SDL_KEYDOWN;
            if (event.key.keysym.sym == SDLK_SPACE) Platform::Input::QueueKey(Platform::Key::Space, down);
            // SDLK_AC_BACK is SDL's code for a back key, which acts as Escape here.
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
                Platform::Input::QueueKey(Platform::Key::Escape, down);
            break;
        }
        default:
            break;
    }
}

class WindowMode final : public RunMode {
public:
    WindowMode(Platform::Window& window, std::optional<float> dt) : _window(window), _dt(dt) {}

    Platform::IDeviceClock& Clock() override { return _clock; }
    Platform::IAudioBackend& Audio() override { return _audio; }
    Platform::IRenderTarget* Display() override { return &_window; }
    std::optional<float> BeginFrame() override {
        // A false from PumpEvents gives nullopt instead of a time step, and no time is measured.
        if (!_window.PumpEvents([this](const SDL_Event& event) { QueueWindowInput(_window, event); }))
            return std::nullopt;
        const uint64_t now = SDL_GetPerformanceCounter();
        // The first frame counts from its own start, not from the game's start-up.
        const uint64_t elapsed = _last == 0 ? 0 : now - _last;
        _last = now;
        // A fixed step replaces the measured time and is not capped by kLongestFrame.
        if (_dt) return _dt;
        // With a counter of 1,000,000 ticks a second, 250,000 elapsed ticks are 0.25 s, cut to
        // 0.1.
        return std::min(kLongestFrame, static_cast<float>(static_cast<double>(elapsed) / _frequency));
    }
    void EndFrame(float dt) override { _audio.Update(dt); }

private:
    // Not owned: the window must outlive the mode, as it does in RunWindow, where it is declared
    // first.
    Platform::Window& _window;
    std::optional<float> _dt;
    Platform::RealDeviceClock _clock;
    Platform::OpenALAudioBackend _audio;
    const double _frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // Zero means that no frame has begun yet.
    uint64_t _last = 0;
};

}  // namespace

RunOutcome RunWindow(const RunPlan& plan, std::ostream& out, std::ostream& err) {
    std::string error;
    std::unique_ptr<Platform::Window> window = Platform::Window::Open(Platform::WindowOptions{}, error);
    if (!window) {
        err << "brewvale: " << error << "\n"
            << "brewvale: to play without a display, run it with --headless (see --help).\n";
        return {RunnerOptionsParse::kFailedRunExitCode, 0};
    }
    WindowMode mode(*window, plan.Options.Dt);
    return RunGame(plan, mode, out, err);
}

}  // namespace Brewvale
