#include "apps/runner/PreferenceFile.h"

#include <cstdlib>
#include <optional>

namespace Brewvale {

PreferenceFile::PreferenceFile(const RunnerOptions& options, bool headless) {
    // A headless run keeps its preferences in memory unless it is given a file
    // (--prefs or BREWVALE_PREFS): runs repeat, and the player's own file is left alone.
    const char* envPrefs = std::getenv("BREWVALE_PREFS");
    if (!headless || !options.PrefsPath.empty() || (envPrefs && *envPrefs))
        _path = Platform::ResolvePreferencesPath(
            options.PrefsPath.empty() ? std::nullopt : std::optional<std::string_view>(options.PrefsPath));
    if (!_path.empty()) _file = std::make_unique<Platform::FilePreferenceStore>(_path);
}

Platform::IPreferenceStore* PreferenceFile::Store() {
    return _file ? static_cast<Platform::IPreferenceStore*>(_file.get()) : &_memory;
}

}  // namespace Brewvale
