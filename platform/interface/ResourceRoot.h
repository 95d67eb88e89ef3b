#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace Platform {

// The environment variable that names the resource pack folder.
inline constexpr const char* ResourceRootVariable = "BREWVALE_RESOURCES";

// Everything the lookup consults, gathered up front so that tests can stage it.
struct ResourceRootSources {
    std::optional<std::filesystem::path> Override;     // the command-line value
    std::optional<std::filesystem::path> Environment;  // the value of BREWVALE_RESOURCES
    std::filesystem::path ExecutableDirectory;         // empty when unknown
    std::filesystem::path BuiltIn;                     // the pack of the build tree; empty when none
};

// A folder holding a resource pack: a folder with "R/" inside.
bool HoldsResourcePack(const std::filesystem::path& folder);

// The folders to try, in order: the override, the environment value,
// <exe dir>/resources, <exe dir>/../share/brewvale/resources, the built-in one.
// Absent or empty sources are left out.
std::vector<std::filesystem::path> ResourceRootCandidates(const ResourceRootSources& sources);

// The first candidate that is a folder holding "R/"; a missing or empty folder
// is skipped (with a warning when the user named it). When none qualifies the
// last candidate is returned anyway, after a warning, so the game still starts
// and every resource simply comes out missing; an empty path when there is no
// candidate at all.
std::filesystem::path ResolveResourceRoot(const ResourceRootSources& sources);

// The same for this process: the given override (the command-line option),
// BREWVALE_RESOURCES, the folders beside /proc/self/exe and the pack of the
// build tree this program was built in.
std::filesystem::path ResolveResourceRoot(std::optional<std::string_view> overridePath = std::nullopt);

// Folder of the running executable (from /proc/self/exe); empty when unknown.
std::filesystem::path ExecutableDirectory();

// The resource pack of the build tree, fixed when this program was built; empty
// when it was built without one.
std::filesystem::path BuiltInResourceRoot();

}  // namespace Platform
