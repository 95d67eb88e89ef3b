// What the command line makes of the outside services' stand-ins, in a window and headless.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/runner/RunnerOptions.h"
#include "apps/runner/StandIns.h"
#include "platform/interface/FrameClock.h"
#include "platform/interface/ProcessState.h"
#include "platform/interface/Routine.h"
#include "platform/tests/TempFolder.h"

namespace {

using namespace Brewvale;

// A function that returns a value cannot use ASSERT_TRUE, so a bad command line is recorded as a
// failure and the defaults stand in for it, which avoids reading an empty optional.
RunnerOptions Parsed(std::vector<std::string_view> args) {
    RunnerOptionsParse parsed = ParseRunnerOptions(args);
    EXPECT_TRUE(parsed.Options) << parsed.Error;
    return parsed.Options.value_or(RunnerOptions{});
}

// Moves on by one frame of a sixtieth of a second. The frame begins before the waiting routines
// resume, so a callback they make sees the new frame number.
void Step() {
    Platform::Frame().BeginFrame(1.0f / 60);
    Platform::Routines().ResumeWaiting();
}

TEST(ServiceStandIns, TheCommandLineSetsUpEachServiceInBothModes) {
    PlatformTesting::TempFolder folder;
    const std::string dir = folder.Path().string();
    const std::string prefs = dir + "/prefs/preferences.json";
    struct Case {
        const char* What;
        std::vector<std::string_view> Args;
        std::vector<int> Filling;
        // A show started in frame 1 that lasts 3 frames ends in frame 4, hence "skipped 4". With
        // the default of 1 frame it is "completed 2", and a show that never ends leaves the list
        // empty.
        std::vector<std::string> Outcomes;  // of a show of the first filling network, "<kind> <frame>"
        const char* Status;
        bool SignsIn;
        bool Reports;
        std::vector<std::string> Files;  // under the folder, after an event and an unlock
    };
    const std::string analytics = dir + "/a.jsonl";
    const std::string services = dir + "/s.json";
    const Case cases[] = {
        {"headless defaults: nothing ready, files in memory",
         {"--headless"},
         {},
         {},
         "Available",
         true,
         true,
         {}},
        {"a window keeps its files beside the preferences",
         {},
         {},
         {},
         "Available",
         true,
         true,
         {"prefs/analytics.jsonl", "prefs/services.json"}},
        {"headless with everything named",
         {"--headless", "--ads", "1,2:skipped:3", "--analytics", analytics, "--analytics-status", "missing",
          "--services", services, "--services-fail", "report"},
         {1, 2},
         {"skipped 4"},
         "UnavailableMissing",
         true,
         false,
         {"a.jsonl", "s.json"}},
        {"a window with its own files, a failing sign-in and shows that never end",
         {"--ads", "0:never", "--analytics", analytics, "--services", services, "--services-fail", "signin"},
         {0},
         {},
         "Available",
         false,
         false,
         {"a.jsonl"}},
        {"headless completed after one frame",
         {"--headless", "--ads", "2"},
         {2},
         {"completed 2"},
         "Available",
         true,
         true,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // The files are compared as a complete list, so whatever the case before left behind has
        // to go first.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path() / "prefs");
        // The outcomes name frame numbers, so each case has to begin with fresh process-wide
        // state.
        Platform::ResetProcessState();
        {
            // Headless runs get no preference path. In a window the path decides where the files
            // go when the command line names none.
            ServiceStandIns standIns(Parsed(c.Args), Parsed(c.Args).Headless ? "" : prefs);
            standIns.Install();
            Platform::IRewardedAds& ads = Platform::RewardedAds();
            std::vector<int> filling;
            for (int network = 0; network < 3; ++network) {
                ads.Load(network, "Achievements");
                if (ads.IsReady(network, "Achievements")) filling.push_back(network);
            }
            EXPECT_EQ(filling, c.Filling);
            std::vector<std::string> outcomes;
            // Both outcomes are subscribed to before the show, so that neither can be missed. The
            // callbacks hold references to locals of this block.
            ads.SubscribeCompleted([&](int, const std::string&) {
                outcomes.push_back("completed " + std::to_string(Platform::Frame().FrameCount()));
            });
            ads.SubscribeSkipped([&](int, const std::string&) {
                outcomes.push_back("skipped " + std::to_string(Platform::Frame().FrameCount()));
            });
            // One step before the show puts it in frame 1, the base of the expected outcome
            // frames.
            Step();
            if (!filling.empty()) ads.Show(filling.front(), "Achievements");

            std::string status;
            Platform::Analytics().CheckReadiness(
                [&](Platform::AnalyticsStatus s) { status = Platform::AnalyticsStatusName(s); });
            Platform::Analytics().LogEvent("GameResult");

            Platform::IGameServices& game = Platform::GameServices();
            game.Initialize();
            std::vector<bool> reports;
            game.ReportScore("Highest Score", 1200, [&](bool ok) { reports.push_back(ok); });
            game.UnlockAchievement("Beginner Brewvale");
            // Five more frames outlast the longest show, which takes three, and would also reveal
            // an ending where none is expected.
            for (int i = 0; i < 5; ++i) Step();

            EXPECT_EQ(outcomes, c.Outcomes);
            EXPECT_EQ(status, c.Status);
            EXPECT_EQ(game.IsInitialized(), c.SignsIn);
            // Comparing with a list of one value checks both the answer and that it came exactly
            // once. A failed sign-in also makes the report fail.
            EXPECT_EQ(reports, std::vector<bool>{c.Reports});
        }
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
            if (entry.is_regular_file())
                files.push_back(std::filesystem::relative(entry.path(), folder.Path()).string());
        // Directory iteration has no defined order, so the names are sorted to match the expected
        // lists.
        std::sort(files.begin(), files.end());
        EXPECT_EQ(files, c.Files);
        Platform::ResetProcessState();
    }
}

}  // namespace
