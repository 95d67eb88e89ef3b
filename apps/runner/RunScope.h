#pragma once

#include <filesystem>
#include <iosfwd>

#include "platform/interface/Scene.h"
#include "platform/interface/SystemServices.h"

namespace Platform {
class IAudioBackend;
class IDeviceClock;
class IPreferenceStore;
}  // namespace Platform

namespace Brewvale {

// What a run of the game installs in the process-wide services. Every layer's
// process state is reset when the run starts and when it ends, so that runs in
// one process (the tests) do not see each other.
class RunScope {
public:
    RunScope(std::ostream* traceOut, Platform::IPreferenceStore* prefs, Platform::IDeviceClock* clock,
             Platform::IAudioBackend* audio, const std::filesystem::path& resourceRoot, bool reportLinks);
    ~RunScope();
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

private:
    Platform::Scene _scene;
    Platform::LocalSystemServices _system;
};

}  // namespace Brewvale
