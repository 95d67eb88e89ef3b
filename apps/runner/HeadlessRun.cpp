#include "apps/runner/HeadlessRun.h"

#include <cstdlib>
#include <memory>
#include <ostream>

#include "app/interface/App.h"
#include "app/interface/AppAssemblies.h"
#include "app/interface/AppInit.h"
#include "app/interface/InnerApp.h"
#include "app/interface/KiroBehaviour.h"
#include "app/interface/KiroCoroutine.h"
#include "apps/runner/DemoScene.h"
#include "apps/runner/InputScript.h"
#include "base/interface/AssemblyRegistry.h"
#include "base/interface/EnumSystem.h"
#include "platform/interface/AudioBackend.h"
#include "platform/interface/DeviceClock.h"
#include "platform/interface/FakeAudioBackend.h"
#include "platform/interface/FrameClock.h"
#include "platform/interface/FrameDriver.h"
#include "platform/interface/GameObject.h"
#include "platform/interface/Input.h"
#include "platform/interface/PlatformLog.h"
#include "platform/interface/PreferenceStore.h"
#include "platform/interface/RandomSource.h"
#include "platform/interface/RectTransform.h"
#include "platform/interface/ResourceLoader.h"
#include "platform/interface/ResourceRoot.h"
#include "platform/interface/Routine.h"
#include "platform/interface/Scene.h"
#include "platform/interface/Services.h"
#include "platform/interface/Trace.h"

namespace Brewvale {
namespace {

// Headless runs start at a fixed instant, so their dates repeat too: 2026-01-01 00:00:00 UTC.
constexpr int64_t kHeadlessEpochTicks = 638712864000000000LL;
constexpr int64_t kDefaultHeadlessFrames = 600;

// Puts back what a run changed in the process-wide services, so runs in one
// process (the tests) do not see each other.
class RunScope {
public:
    RunScope(std::ostream* traceOut, Platform::IPreferenceStore* prefs)
        : _previousScene(Platform::Scene::SetActive(&_scene)),
          _previousClock(Platform::SetDeviceClock(&_clock)),
          _previousPrefs(Platform::SetPreferences(prefs)),
          _previousAudio(Platform::SetAudio(&_audio)),
          _previousSystem(Platform::SetSystemServices(&_system)) {
        Platform::Frame().Reset();
        Platform::Input::Reset();
        Platform::FrameDriver::Process().ResetFixedAccumulator();
        Platform::ProcessTrace().SetOutput(traceOut);
        // Links are reported, never opened, in a headless run.
        _system.SetLauncher([](const std::string& url) {
            Platform::TraceEvent("open-link", url);
            return true;
        });
    }
    ~RunScope() {
        Platform::Routines().StopEverything();
        _scene.DestroyAllImmediate();
        // The app layer's holders outlive the scene; the next run starts them afresh.
        Kiro::SS::App::ResetForTests();
        Kiro::SS::Inner::App::ResetForTests();
        Kiro::App::KiroCoroutine::ResetForTests();
        Kiro::App::KiroBehaviour::IdMaker = 1;
        Kiro::KiroSystem::EnumSystem::FocusLocalization = _previousLanguage;
        Platform::ProcessTrace().Flush();
        Platform::ProcessTrace().SetOutput(nullptr);
        Platform::SetSystemServices(_previousSystem);
        Platform::SetAudio(_previousAudio);
        Platform::SetPreferences(_previousPrefs);
        Platform::SetDeviceClock(_previousClock);
        Platform::Scene::SetActive(_previousScene);
        Platform::Input::Reset();
        Platform::ClearProcessSeed();
    }
    Platform::VirtualDeviceClock& Clock() { return _clock; }
    Platform::FakeAudioBackend& Audio() { return _audio; }

private:
    Platform::Scene _scene;
    Platform::VirtualDeviceClock _clock{kHeadlessEpochTicks, 0, 0};
    Platform::FakeAudioBackend _audio;
    Platform::LocalSystemServices _system;
    Platform::Scene* _previousScene;
    Platform::IDeviceClock* _previousClock;
    Platform::IPreferenceStore* _previousPrefs;
    Platform::IAudioBackend* _previousAudio;
    Platform::ISystemServices* _previousSystem;
    Kiro::K::KiroSystem::Localization _previousLanguage = Kiro::KiroSystem::EnumSystem::FocusLocalization;
};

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

    std::unique_ptr<Platform::FilePreferenceStore> fileStore;
    Platform::MemoryPreferenceStore memoryStore;
    // A headless run keeps its preferences in memory unless it is given a file
    // (--prefs or BREWVALE_PREFS): runs repeat, and the player's own file is left alone.
    const char* envPrefs = std::getenv("BREWVALE_PREFS");
    std::string prefsPath;
    if (!options.PrefsPath.empty() || (envPrefs && *envPrefs))
        prefsPath = Platform::ResolvePreferencesPath(
            options.PrefsPath.empty() ? std::nullopt : std::optional<std::string_view>(options.PrefsPath));
    if (!prefsPath.empty()) fileStore = std::make_unique<Platform::FilePreferenceStore>(prefsPath);
    Platform::IPreferenceStore* prefs =
        fileStore ? static_cast<Platform::IPreferenceStore*>(fileStore.get()) : &memoryStore;

    RunScope scope(options.Trace ? &out : nullptr, prefs);
    Platform::SetProcessSeed(options.Seed.value_or(0));
    const float dt = options.Dt.value_or(1.0f / 60.0f);
    const int64_t frames = options.Frames.value_or(kDefaultHeadlessFrames);

    // The executable's assemblies, registered explicitly (a second run adds nothing).
    Kiro::App::RegisterAppAssemblies(Kiro::KiroSystem::AssemblyRegistry::Process());
    // The first step of the game's start-up: the app layer, from the preference and
    // the locale of the environment.
    Kiro::SS::Inner::Init::AppInit::Init();
    BuildDemoScene();
    Platform::FrameDriver& driver = Platform::FrameDriver::Process();
    for (int64_t frame = 1; frame <= frames; ++frame) {
        if (script) {
            for (const InputEvent& event : script->EventsAt(frame)) QueueScripted(event);
        }
        driver.RunFrame(dt);
        scope.Audio().Update(dt);
        scope.Clock().Advance(dt);
        if (Platform::SystemServices().QuitRequested()) break;
    }
    Platform::TraceEvent("exit", 0);
    return 0;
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
    Platform::ResourceLoader::Process().SetRoot(Platform::ResolveResourceRoot(
        options.ResourcesPath.empty() ? std::nullopt : std::optional<std::string_view>(options.ResourcesPath)));
    if (options.Headless) return RunHeadless(options, out, err);
    out << "Brewvale is still being built: the window is not there yet.\n"
           "Run '"
        << program << " --headless --trace' to drive the demo scene frame by frame.\n";
    return 0;
}

}  // namespace Brewvale
