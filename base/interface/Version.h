#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Kiro::KiroSystem {

// A three-part version number: main 0..99, sub and debug 0..999 when built from
// parts. Its display number packs the parts as main x 1000000 + sub x 1000 + debug.
class Version {
public:
    int32_t MainVersion = 0;
    int32_t SubVersion = 0;
    int32_t DebugVersion = 0;

    Version() = default;
    // Each part clamped to its range.
    Version(int32_t main, int32_t sub, int32_t debug);
    // Unpacks a display number as it is, without clamping.
    explicit Version(int32_t displayNumber);

    // The display number with addMainVersion added to main.
    int32_t DisplayByNumber(int32_t addMainVersion) const;
    // "main.sub.debug", sub and debug with at least three digits: 1.002.003.
    std::string DisplayByText(int32_t addMainVersion) const;
    // "main_sub_debug" with the same digits: 1_002_003.
    std::string DisplayByAssetBundle() const;
    // Main followed directly by sub with at least three digits: 1002.
    std::string DisplayDyTextOnlyMainAndSub(int32_t addMainVersion) const;

    // Reads "main_sub_debug" (blanks around the whole text allowed). On success
    // the parts are clamped like the constructor's; on failure version is 0.000.001.
    // Never throws.
    static bool TryParseFromLambdaConfig(std::string_view text, Version& version);
    // A null text is a failure.
    static bool TryParseFromLambdaConfig(const char* text, Version& version);

    friend bool operator==(const Version&, const Version&) = default;
};

}  // namespace Kiro::KiroSystem
