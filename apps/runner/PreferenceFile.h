#pragma once

#include <memory>
#include <string>

#include "apps/runner/RunnerOptions.h"
#include "platform/interface/PreferenceStore.h"

namespace Brewvale {

// The run's preference store: the file the options or the environment name (in
// a window also the user's default file), else one in memory.
class PreferenceFile {
public:
    PreferenceFile(const RunnerOptions& options, bool headless);
    Platform::IPreferenceStore* Store();
    // The file's path; empty when the preferences are kept in memory.
    const std::string& Path() const { return _path; }

private:
    std::string _path;
    std::unique_ptr<Platform::FilePreferenceStore> _file;
    Platform::MemoryPreferenceStore _memory;
};

}  // namespace Brewvale
