#include "apps/runner/PreferenceFile.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace Brewvale {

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

}  // namespace Brewvale
