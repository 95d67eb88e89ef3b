#include "apps/runner/RunScope.h"

#include "app/interface/App.h"
#include "app/interface/InnerApp.h"
#include "app/interface/KiroBehaviour.h"
#include "app/interface/KiroCoroutine.h"
#include "base/interface/EnumSystem.h"
#include "platform/interface/AudioBackend.h"
#include "platform/interface/DeviceClock.h"
#include "platform/interface/FrameClock.h"
#include "platform/interface/FrameDriver.h"
#include "platform/interface/Input.h"
#include "platform/interface/LanguageFonts.h"
#include "platform/interface/PreferenceStore.h"
#include "platform/interface/RandomSource.h"
#include "platform/interface/Routine.h"
#include "platform/interface/SceneRenderer.h"
#include "platform/interface/Trace.h"
#include "view/interface/ViewAssemblies.h"

namespace Brewvale {

RunScope::RunScope(std::ostream* traceOut, Platform::IPreferenceStore* prefs, Platform::IDeviceClock* clock,
                   Platform::IAudioBackend* audio, bool reportLinks)
    : _previousScene(Platform::Scene::SetActive(&_scene)),
      _previousClock(Platform::SetDeviceClock(clock)),
      _previousPrefs(Platform::SetPreferences(prefs)),
      _previousAudio(Platform::SetAudio(audio)),
      _previousSystem(Platform::SetSystemServices(&_system)),
      _previousLanguage(Kiro::KiroSystem::EnumSystem::FocusLocalization) {
    Platform::Frame().Reset();
    Platform::Input::Reset();
    Platform::FrameDriver::Process().ResetFixedAccumulator();
    Platform::ProcessTrace().SetOutput(traceOut);
    // Links are reported, never opened, in a headless run.
    if (reportLinks)
        _system.SetLauncher([](const std::string& url) {
            Platform::TraceEvent("open-link", url);
            return true;
        });
}

RunScope::~RunScope() {
    Platform::Routines().StopEverything();
    _scene.DestroyAllImmediate();
    // The app layer's holders outlive the scene; the next run starts them afresh.
    Kiro::SS::App::ResetForTests();
    Kiro::SS::Inner::App::ResetForTests();
    Kiro::App::KiroCoroutine::ResetForTests();
    Kiro::App::KiroBehaviour::IdMaker = 1;
    Kiro::View::ResetProcessState();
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
    Platform::SceneRenderer::Process().SetTarget(nullptr);
    Platform::LanguageFonts::Reset();
}

}  // namespace Brewvale
