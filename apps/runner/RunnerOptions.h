#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/interface/Analytics.h"
#include "platform/interface/RewardedAds.h"

namespace Brewvale {

// A screenshot to take once the given frame has been drawn.
struct ScreenshotRequest {
    int64_t Frame = 0;
    std::string Path;
    friend bool operator==(const ScreenshotRequest&, const ScreenshotRequest&) = default;
};

// What the rewarded-advertisement stand-in does (--ads): the networks whose loads fill, the outcome of every
// show and the frames until that outcome arrives.
struct AdsSetting {
    std::vector<int> Networks;  // ascending, each once
    Platform::AdOutcome Outcome = Platform::AdOutcome::Completed;
    int Frames = 1;
    friend bool operator==(const AdsSetting&, const AdsSetting&) = default;
};

// What a headless run uses when the command line does not say.
inline constexpr int64_t kHeadlessFrames = 600;
inline constexpr uint64_t kHeadlessSeed = 0;
inline constexpr float kHeadlessDt = 1.0f / 60.0f;

// The command line of the game and its headless runner. Frames count from 1, the first frame of the run.
// Every option means the same in a window as headless; only the defaults differ.
struct RunnerOptions {
    bool Headless = false;
    std::optional<int64_t> Frames;  // stop after this many frames; unset: run until the game quits
    std::optional<float> Dt;        // fixed frame time in seconds; unset: 1/60 headless, measured in a window
    std::optional<uint64_t> Seed;   // unset: seeded from the device
    std::string PrefsPath;          // empty: the default preference file
    std::string InputPath;          // empty: no input script
    std::string ResourcesPath;      // empty: BREWVALE_RESOURCES, beside the executable, the install tree
    bool Trace = false;
    std::vector<ScreenshotRequest> Screenshots;
    std::optional<AdsSetting> Ads;  // unset: no advertisement is ever ready
    std::string AnalyticsPath;      // empty: in memory headless, beside the preference file in a window
    std::optional<Platform::AnalyticsStatus> AnalyticsStatus;  // unset: available
    std::string ServicesPath;  // empty: in memory headless, beside the preference file in a window
    bool ServicesFailSignIn = false;
    bool ServicesFailReport = false;
    bool Help = false;
    friend bool operator==(const RunnerOptions&, const RunnerOptions&) = default;

    // The last frame of the run; unset for a window without --frames, which runs until it is closed.
    std::optional<int64_t> LastFrame() const {
        if (Frames || !Headless) return Frames;
        return kHeadlessFrames;
    }
};

struct RunnerOptionsParse {
    // The exit code for a command line that cannot be used.
    static constexpr int kUsageExitCode = 2;
    // The exit code for a run that failed: no window could be opened, a screenshot was not written.
    static constexpr int kFailedRunExitCode = 1;

    std::optional<RunnerOptions> Options;  // unset when the command line is wrong
    std::string Error;                     // one line saying what is wrong
};

// Reads the arguments after the program name. Values follow their option as the next argument or after '='
// (`--frames 600`, `--frames=600`). `--help` (or `-h`) anywhere wins over everything else.
RunnerOptionsParse ParseRunnerOptions(std::span<const std::string_view> args);
RunnerOptionsParse ParseRunnerOptions(int argc, const char* const* argv);

std::string RunnerUsage(std::string_view program);

}  // namespace Brewvale
