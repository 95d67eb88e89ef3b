#include "apps/runner/RunScope.h"

#include "apps/runner/AllLayers.h"
#include "platform/interface/AudioBackend.h"
#include "platform/interface/DeviceClock.h"
#include "platform/interface/PreferenceStore.h"
#include "platform/interface/ResourceLoader.h"
#include "platform/interface/Trace.h"

namespace Brewvale {

RunScope::RunScope(std::ostream* traceOut, Platform::IPreferenceStore* prefs, Platform::IDeviceClock* clock,
                   Platform::IAudioBackend* audio, const std::filesystem::path& resourceRoot, bool reportLinks) {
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

}  // namespace Brewvale
