#pragma once

#include <iosfwd>

#include "base/interface/Localization.h"
#include "platform/interface/Scene.h"
#include "platform/interface/SystemServices.h"

namespace Platform {
class IAudioBackend;
class IDeviceClock;
class IPreferenceStore;
}  // namespace Platform

namespace Brewvale {

// What a run of the game installs in the process-wide services, put back when
// the run ends, so that runs in one process (the tests) do not see each other.
class RunScope {
public:
    RunScope(std::ostream* traceOut, Platform::IPreferenceStore* prefs, Platform::IDeviceClock* clock,
             Platform::IAudioBackend* audio, bool reportLinks);
    ~RunScope();
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

private:
    Platform::Scene _scene;
    Platform::LocalSystemServices _system;
    Platform::Scene* _previousScene;
    Platform::IDeviceClock* _previousClock;
    Platform::IPreferenceStore* _previousPrefs;
    Platform::IAudioBackend* _previousAudio;
    Platform::ISystemServices* _previousSystem;
    Kiro::K::KiroSystem::Localization _previousLanguage;
};

}  // namespace Brewvale
