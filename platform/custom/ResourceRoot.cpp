/*
 * Chooses the folder of the resource pack by trying candidates in order: the override, the
 * environment variable, two places relative to the executable, then the built-in folder. One
 * overload gathers these sources from the running process and hands them to the other, which
 * decides from its argument. The first candidate that holds a folder named R wins.
 */
#include "platform/interface/ResourceRoot.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/interface/PlatformLog.h"

// The build names its pack folder here; a build without one leaves it empty.
#ifndef KIRO_RESOURCE_ROOT
#define KIRO_RESOURCE_ROOT ""
#endif

namespace Platform {

namespace fs = std::filesystem;

namespace {

// An empty value counts as not given, so an empty environment variable adds no candidate and draws
// no warning.
std::optional<fs::path> NonEmpty(const std::optional<fs::path>& value) {
    if (!value || value->empty()) return std::nullopt;
    return value;
}

// Absolute, so that a later change of the working folder cannot move the pack.
fs::path Settled(const fs::path& folder) {
    // If no absolute path can be formed, the folder is used as given. Normalising works on the
    // text alone, turning "/usr/bin/../share" into "/usr/share".
    std::error_code error;
    fs::path absolute = fs::absolute(folder, error);
    return (error ? folder : absolute).lexically_normal();
}

}  // namespace

bool HoldsResourcePack(const fs::path& folder) {
    // The error code is not read: a folder that cannot be examined simply counts as holding no
    // pack.
    std::error_code error;
    return fs::is_directory(folder, error) && fs::is_directory(folder / "R", error);
}

std::vector<fs::path> ResourceRootCandidates(const ResourceRootSources& sources) {
    std::vector<fs::path> candidates;
    if (auto given = NonEmpty(sources.Override)) candidates.push_back(*given);
    if (auto given = NonEmpty(sources.Environment)) candidates.push_back(*given);
    if (!sources.ExecutableDirectory.empty()) {
        candidates.push_back(sources.ExecutableDirectory / "resources");
        candidates.push_back(sources.ExecutableDirectory / ".." / "share" / "brewvale" / "resources");
    }
    if (!sources.BuiltIn.empty()) candidates.push_back(sources.BuiltIn);
    return candidates;
}

fs::path ResolveResourceRoot(const ResourceRootSources& sources) {
    // The user named these; saying nothing when they are ignored would leave
    // them wondering why their folder has no effect.
    auto warnIfMissing = [](const std::optional<fs::path>& given, const char* origin) {
        if (auto value = NonEmpty(given); value && !HoldsResourcePack(*value))
            Log(LogSeverity::Warning, "Resource folder " + value->string() + " (" + origin +
                                          ") holds no R/ folder; looking further.");
    };
    // Both checks run before the search, so a bad environment folder is reported even when the
    // override is good.
    warnIfMissing(sources.Override, "command line");
    warnIfMissing(sources.Environment, ResourceRootVariable);

    auto candidates = ResourceRootCandidates(sources);
    for (const auto& candidate : candidates)
        if (HoldsResourcePack(candidate)) return Settled(candidate);
    if (candidates.empty()) {
        Log(LogSeverity::Warning, "No resource pack folder is known; every resource will be missing.");
        return {};
    }
    Log(LogSeverity::Warning, "No resource pack found (last tried " + candidates.back().string() +
                                  "); every resource will be missing.");
    // The last candidate is returned all the same, so a non-empty result does not prove that a
    // pack exists.
    return Settled(candidates.back());
}

fs::path ResolveResourceRoot(std::optional<std::string_view> overridePath) {
    ResourceRootSources sources;
    if (overridePath) sources.Override = fs::path(std::string(*overridePath));
    if (const char* value = std::getenv(ResourceRootVariable)) sources.Environment = fs::path(value);
    sources.ExecutableDirectory = ExecutableDirectory();
    sources.BuiltIn = BuiltInResourceRoot();
    return ResolveResourceRoot(sources);
}

fs::path ExecutableDirectory() {
    std::error_code error;
    // On Linux this link leads to the running executable. If it cannot be read, the empty result
    // makes ResourceRootCandidates leave out both places relative to it.
    fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return executable.parent_path();
}

fs::path BuiltInResourceRoot() {
    return fs::path(KIRO_RESOURCE_ROOT);
}

}  // namespace Platform
