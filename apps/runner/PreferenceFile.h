#pragma once

#include <memory>

#include "apps/runner/RunnerOptions.h"
#include "platform/interface/PreferenceStore.h"

namespace Brewvale {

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

}  // namespace Brewvale
