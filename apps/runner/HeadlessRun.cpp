#include "apps/runner/HeadlessRun.h"

#include "apps/runner/GameRun.h"

#include <cstdlib>
#include <memory>
#include <ostream>

#include "app/interface/AppInit.h"
#include "apps/runner/AllLayers.h"
#include "apps/runner/DemoScene.h"
#include "apps/runner/InputScript.h"
#include "apps/runner/VisibleDemo.h"
#include "platform/interface/AudioBackend.h"
#include "platform/interface/DesignCanvas.h"
#include "platform/interface/DeviceClock.h"
#include "platform/interface/FakeAudioBackend.h"
#include "platform/interface/FrameDriver.h"
#include "platform/interface/GameObject.h"
#include "platform/interface/Input.h"
#include "platform/interface/PlatformLog.h"
#include "platform/interface/PreferenceStore.h"
#include "platform/interface/RandomSource.h"
#include "platform/interface/RectTransform.h"
#include "platform/interface/RenderSurface.h"
#include "platform/interface/ResourceLoader.h"
#include "platform/interface/ResourceRoot.h"
#include "platform/interface/Scene.h"
#include "platform/interface/SceneRenderer.h"
#include "platform/interface/Screenshot.h"
#include "platform/interface/SystemServices.h"
#include "platform/interface/Trace.h"

namespace Brewvale {
namespace {

// Headless runs start at a fixed instant, so their dates repeat too: 2026-01-01 00:00:00 UTC.
constexpr int64_t kHeadlessEpochTicks = 638712864000000000LL;
constexpr int64_t kDefaultHeadlessFrames = 600;

}  // namespace

RunScope::RunScope(std::ostream* traceOut, Platform::IPreferenceStore* prefs, Platform::IDeviceClock* clock,
                   Platform::IAudioBackend* audio, const std::filesystem::path& resourceRoot,
                   bool reportLinks) {
    ResetAllProcessState();
    Platform::ResourceLoader::Process().SetRoot(resourceRoot);
    Platform::Scene::SetActive(&_scene);
    Platform::SetDeviceClock(clock);
    Platform::SetPreferences(prefs);
    Platform::SetAudio(audio);
    Platform::SetSystemServices(&_system);
    Platform::ProcessTrace().SetOutput(traceOut);
    // Links are reported, never opened, in a headless run.
    if (reportLinks)
        _system.SetLauncher([](const std::string& url) {
            Platform::TraceEvent("open-link", url);
            return true;
        });
}

RunScope::~RunScope() {
    // The scene goes while the app layer's holders still stand; the next run starts everything afresh.
    _scene.DestroyAllImmediate();
    ResetAllProcessState();
}

namespace {

// The centre of an object's rectangle in canvas coordinates.
Platform::Vector2 CentreOf(const Platform::GameObject& object) {
    Platform::Vector3 corners[4];
    object.Transform().GetWorldCorners(corners);
    return {(corners[0].X + corners[2].X) / 2, (corners[0].Y + corners[2].Y) / 2};
}

// Scripted input goes through the same queue as a window's, so it takes the real path.
void QueueScripted(const InputEvent& event) {
    switch (event.Action) {
        case InputAction::Tap:
            Platform::Input::QueuePointer(Platform::PointerEventKind::Down, {event.X, event.Y});
            Platform::Input::QueuePointer(Platform::PointerEventKind::Up, {event.X, event.Y});
            break;
        case InputAction::Press: {
            Platform::GameObject* target = Platform::GameObject::Find(event.Name);
            if (!target) {
                Platform::Log(Platform::LogSeverity::Warning, "input line " + std::to_string(event.Line) +
                                                                  ": no active object named '" + event.Name +
                                                                  "'");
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

}  // namespace

PreferenceFile::PreferenceFile(const RunnerOptions& options, bool headless) {
    // A headless run keeps its preferences in memory unless it is given a file
    // (--prefs or BREWVALE_PREFS): runs repeat, and the player's own file is left alone.
    const char* envPrefs = std::getenv("BREWVALE_PREFS");
    std::string path;
    if (!headless || !options.PrefsPath.empty() || (envPrefs && *envPrefs))
        path = Platform::ResolvePreferencesPath(
            options.PrefsPath.empty() ? std::nullopt : std::optional<std::string_view>(options.PrefsPath));
    if (!path.empty()) _file = std::make_unique<Platform::FilePreferenceStore>(path);
}

Platform::IPreferenceStore* PreferenceFile::Store() {
    return _file ? static_cast<Platform::IPreferenceStore*>(_file.get()) : &_memory;
}

std::filesystem::path ResourceRootOf(const RunnerOptions& options) {
    return Platform::ResolveResourceRoot(options.ResourcesPath.empty()
                                             ? std::nullopt
                                             : std::optional<std::string_view>(options.ResourcesPath));
}

void StartGame() {
    RegisterAllAssemblies();
    // The first step of the game's start-up: the app layer, from the preference and
    // the locale of the environment.
    Kiro::SS::Inner::Init::AppInit::Init();
    Platform::GameObject* canvas = BuildDemoScene();
    AddVisibleDemo(*canvas);
}

int RunHeadless(const RunnerOptions& options, std::ostream& out, std::ostream& err) {
    std::optional<InputScript> script;
    if (!options.InputPath.empty()) {
        InputScriptParse parsed = InputScript::Load(options.InputPath);
        if (!parsed.Script) {
            err << "brewvale: input script " << options.InputPath << ":\n" << parsed.Error << "\n";
            return RunnerOptionsParse::kUsageExitCode;
        }
        script = std::move(parsed.Script);
    }

    PreferenceFile prefs(options, /*headless=*/true);
    Platform::VirtualDeviceClock clock{kHeadlessEpochTicks, 0, 0};
    Platform::FakeAudioBackend audio;
    RunScope scope(options.Trace ? &out : nullptr, prefs.Store(), &clock, &audio, ResourceRootOf(options),
                   /*reportLinks=*/true);
    Platform::SetProcessSeed(options.Seed.value_or(0));
    const float dt = options.Dt.value_or(1.0f / 60.0f);
    const int64_t frames = options.Frames.value_or(kDefaultHeadlessFrames);

    // Frames are drawn only when a screenshot is asked for.
    std::unique_ptr<Platform::RenderSurface> surface;
    if (!options.Screenshots.empty()) {
        std::string error;
        surface = Platform::RenderSurface::Create(Platform::DesignCanvasWidth, Platform::DesignCanvasHeight, &error);
        if (!surface) {
            err << "brewvale: cannot make the headless drawing surface: " << error << "\n";
            return 1;
        }
        Platform::SceneRenderer::Process().SetTarget(surface.get());
    }

    StartGame();
    Platform::FrameDriver& driver = Platform::FrameDriver::Process();
    int failedShots = 0;
    for (int64_t frame = 1; frame <= frames; ++frame) {
        if (script) {
            for (const InputEvent& event : script->EventsAt(frame)) QueueScripted(event);
        }
        driver.RunFrame(dt);
        audio.Update(dt);
        clock.Advance(dt);
        for (const ScreenshotRequest& shot : options.Screenshots) {
            if (shot.Frame != frame) continue;
            std::string error;
            if (Platform::Screenshot::SavePng(*surface, shot.Path, &error)) {
                Platform::TraceEvent("screenshot", shot.Path);
            } else {
                err << "brewvale: screenshot of frame " << frame << " to " << shot.Path << " failed: " << error
                    << "\n";
                ++failedShots;
            }
        }
        if (Platform::SystemServices().QuitRequested()) break;
    }
    for (const ScreenshotRequest& shot : options.Screenshots) {
        if (shot.Frame > frames) {
            err << "brewvale: no screenshot of frame " << shot.Frame << ": the run has " << frames << " frames\n";
            ++failedShots;
        }
    }
    Platform::TraceEvent("exit", 0);
    return failedShots == 0 ? 0 : 1;
}

int Main(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    RunnerOptionsParse parsed = ParseRunnerOptions(argc, argv);
    const char* program = argc > 0 ? argv[0] : "brewvale";
    if (!parsed.Options) {
        err << "brewvale: " << parsed.Error << "\n"
            << "Try '" << program << " --help'.\n";
        return RunnerOptionsParse::kUsageExitCode;
    }
    const RunnerOptions& options = *parsed.Options;
    if (options.Help) {
        out << RunnerUsage(program);
        return 0;
    }
    if (options.Headless) return RunHeadless(options, out, err);
    return RunWindow(options, out, err);
}

}  // namespace Brewvale
