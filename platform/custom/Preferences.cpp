#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "platform/interface/PreferenceStore.h"

namespace Platform {
namespace {

MemoryPreferenceStore s_defaultPreferences;
IPreferenceStore* s_preferences = &s_defaultPreferences;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string HomeDirectory() {
    std::string home = Environment("HOME");
    if (!home.empty()) return home;
    // A service started without HOME still has an entry in the user database.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* result = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result &&
        result->pw_dir) {
        return result->pw_dir;
    }
    return {};
}

}  // namespace

IPreferenceStore& Preferences() {
    return *s_preferences;
}

IPreferenceStore* SetPreferences(IPreferenceStore* store) {
    IPreferenceStore* previous = s_preferences;
    s_preferences = store ? store : &s_defaultPreferences;
    return previous;
}

std::string ResolvePreferencesPath(std::optional<std::string_view> optionPath) {
    constexpr std::string_view kRelative = "/brewvale/preferences.json";
    if (optionPath && !optionPath->empty()) return std::string(*optionPath);
    if (std::string path = Environment("BREWVALE_PREFS"); !path.empty()) return path;
    // A relative data directory is meant to be ignored, not resolved against
    // whatever the working directory happens to be.
    if (std::string data = Environment("XDG_DATA_HOME"); !data.empty() && data.front() == '/') {
        return data + std::string(kRelative);
    }
    std::string home = HomeDirectory();
    if (home.empty()) return {};
    return home + "/.local/share" + std::string(kRelative);
}

}  // namespace Platform
