#include "apps/runner/RunGame.h"

#include <memory>
#include <ostream>
#include <span>
#include <string>

#include "apps/runner/PreferenceFile.h"
#include "apps/runner/RunScope.h"
#include "apps/runner/StartGame.h"
#include "platform/interface/DeviceClock.h"
#include "platform/interface/FrameDriver.h"
#include "platform/interface/GameObject.h"
#include "platform/interface/Input.h"
#include "platform/interface/PlatformLog.h"
#include "platform/interface/RandomSource.h"
#include "platform/interface/RectTransform.h"
#include "platform/interface/RenderSurface.h"
#include "platform/interface/SceneRenderer.h"
#include "platform/interface/Screenshot.h"
#include "platform/interface/SystemServices.h"
#include "platform/interface/Trace.h"

namespace Brewvale {
namespace {

// The centre of an object's rectangle in canvas coordinates.
Platform::Vector2 CentreOf(const Platform::GameObject& object) {
    Platform::Vector3 corners[4];
    object.Transform().GetWorldCorners(corners);
    return {(corners[0].X + corners[2].X) / 2, (corners[0].Y + corners[2].Y) / 2};
}

// Scripted input goes through the same queue as a window's, so it takes the real path.
void QueueScripted(const InputEvent& event, const std::string& scriptPath) {
    switch (event.Action) {
        case InputAction::Tap:
            Platform::Input::QueuePointer(Platform::PointerEventKind::Down, {event.X, event.Y});
            Platform::Input::QueuePointer(Platform::PointerEventKind::Up, {event.X, event.Y});
            break;
        case InputAction::Press: {
            Platform::GameObject* target = Platform::GameObject::Find(event.Name);
            if (!target) {
                Platform::Log(Platform::LogSeverity::Warning,
                              scriptPath + ":" + std::to_string(event.Line) + ": no active object named '" +
                                  event.Name + "' at frame " + std::to_string(event.Frame));
                // Queued before its frame begins, so it names the script's frame itself.
                if (Platform::ProcessTrace().Enabled())
                    Platform::ProcessTrace().Line(event.Frame, "press-missing", event.Name);
                break;
            }
            Platform::Vector2 at = CentreOf(*target);
            Platform::Input::QueuePointer(Platform::PointerEventKind::Down, at);
            Platform::Input::QueuePointer(Platform::PointerEventKind::Up, at);
            break;
        }
        case InputAction::KeyDown:
        case InputAction::KeyUp:
            Platform::Input::QueueKey(
                event.Key == InputKey::Space ? Platform::Key::Space : Platform::Key::Escape,
                event.Action == InputAction::KeyDown);
            break;
    }
}

// Saves each requested screenshot once its frame has been drawn: the canvas at its design size, drawn
// again from that frame's list, so that a window's shot is the same picture as a headless one.
class FrameShots {
public:
    explicit FrameShots(std::span<const ScreenshotRequest> requests) : _requests(requests) {}

    void AfterFrame(int64_t frame, std::ostream& err) {
        for (const ScreenshotRequest& shot : _requests) {
            if (shot.Frame != frame) continue;
            if (std::string error; Save(shot.Path, error)) {
                Platform::TraceEvent("screenshot", shot.Path);
            } else {
                err << "brewvale: screenshot of frame " << frame << " to " << shot.Path
                    << " failed: " << error << "\n";
                _failed = true;
            }
        }
    }

    // Reports the shots of frames the run did not reach; true when every shot was written.
    bool Finish(int64_t lastFrame, std::ostream& err) {
        for (const ScreenshotRequest& shot : _requests) {
            if (shot.Frame <= lastFrame) continue;
            err << "brewvale: no screenshot of frame " << shot.Frame << ": the run ended after frame "
                << lastFrame << "\n";
            _failed = true;
        }
        return !_failed;
    }

private:
    bool Save(const std::string& path, std::string& error) {
        if (!_canvas) {
            _canvas = Platform::RenderSurface::Create(Platform::DesignCanvasWidth,
                                                      Platform::DesignCanvasHeight, &error);
            if (!_canvas) return false;
        }
        Platform::SceneRenderer::Process().DrawLastFrame(*_canvas);
        return Platform::Screenshot::SavePng(*_canvas, path, &error);
    }

    std::span<const ScreenshotRequest> _requests;
    std::unique_ptr<Platform::RenderSurface> _canvas;  // made for the first shot
    bool _failed = false;
};

}  // namespace

RunOutcome RunGame(const RunPlan& plan, RunMode& mode, std::ostream& out, std::ostream& err) {
    const RunnerOptions& options = plan.Options;
    // Opened on the run's clock, so that the name a damaged file is moved to repeats like the rest of a run.
    Platform::IDeviceClock* systemClock = Platform::SetDeviceClock(&mode.Clock());
    PreferenceFile prefs(options, options.Headless);
    Platform::SetDeviceClock(systemClock);
    FrameShots shots(options.Screenshots);
    int64_t lastFrame = 0;
    {
        RunScope scope(options.Trace ? &out : nullptr, prefs.Store(), &mode.Clock(), &mode.Audio(),
                       plan.ResourceRoot, /*reportLinks=*/options.Headless);
        if (options.Seed || options.Headless) Platform::SetProcessSeed(options.Seed.value_or(kHeadlessSeed));
        Platform::SceneRenderer::Process().SetTarget(mode.Display());

        StartGame();
        Platform::FrameDriver& driver = Platform::FrameDriver::Process();
        const std::optional<int64_t> last = options.LastFrame();
        for (int64_t frame = 1; !last || frame <= *last; ++frame) {
            const std::optional<float> dt = mode.BeginFrame();
            if (!dt) break;
            if (plan.Script) {
                for (const InputEvent& event : plan.Script->EventsAt(frame))
                    QueueScripted(event, options.InputPath);
            }
            driver.RunFrame(*dt);
            lastFrame = frame;
            mode.EndFrame(*dt);
            shots.AfterFrame(frame, err);
            if (Platform::SystemServices().QuitRequested()) break;
        }
    }
    return {shots.Finish(lastFrame, err) ? 0 : RunnerOptionsParse::kFailedRunExitCode, lastFrame};
}

}  // namespace Brewvale
