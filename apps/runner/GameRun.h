#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>

#include "apps/runner/RunnerOptions.h"
#include "platform/interface/PreferenceStore.h"
#include "platform/interface/Scene.h"
#include "platform/interface/SystemServices.h"

namespace Platform {
class IAudioBackend;
class IDeviceClock;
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

// The run's preference store: the file the options or the environment name (in
// a window also the user's default file), else one in memory.
class PreferenceFile {
public:
    PreferenceFile(const RunnerOptions& options, bool headless);
    Platform::IPreferenceStore* Store();

private:
    std::unique_ptr<Platform::FilePreferenceStore> _file;
    Platform::MemoryPreferenceStore _memory;
};

// The folder holding the resource pack: the option, else the environment and the usual places.
std::filesystem::path ResourceRootOf(const RunnerOptions& options);

// Starts the game in the active scene (until the game exists: the app layer and the demo scene).
void StartGame();

// The game in a desktop window; 1 with a clear message when no window can be opened.
int RunWindow(const RunnerOptions& options, std::ostream& out, std::ostream& err);

}  // namespace Brewvale
