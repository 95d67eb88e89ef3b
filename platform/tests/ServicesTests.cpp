/*
 * Tests the local versions of the advertisement, analytics, game and system services, and the
 * process-wide holders through which they are reached. The services that answer later take the
 * fixture's routine runner, so a callback arrives only when a test calls Step, and frame numbers
 * can be checked exactly. Log lines above Info collect in Warnings, and files go to a fresh folder
 * per case. Several tests end a service's scope before checking, because what it leaves behind, on
 * disk or in the runner, is the point of the test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/interface/Analytics.h"
#include "platform/interface/DeviceClock.h"
#include "platform/interface/FrameClock.h"
#include "platform/interface/GameServices.h"
#include "platform/interface/PlatformLog.h"
#include "platform/interface/ProcessState.h"
#include "platform/interface/RewardedAds.h"
#include "platform/interface/SystemServices.h"
#include "platform/tests/NonRegularPaths.h"
#include "platform/tests/TempFolder.h"

using namespace Platform;
namespace fs = std::filesystem;
using PlatformTesting::ReadBytes;

namespace {

// A private runner on the process frame clock, a quiet log and a scratch folder.
class ServicesTest : public ::testing::Test {
protected:
    // Starts from reset process state, so frame numbers count from a known point. The log writer
    // captures this fixture and therefore must not outlive it. The folder pattern is an array
    // because mkdtemp writes the chosen name over the X characters.
    void SetUp() override {
        ResetProcessState();
        _previousWriter = SetLogWriter([this](LogSeverity severity, std::string_view message) {
            if (severity != LogSeverity::Info) Warnings.emplace_back(message);
        });
        char pattern[] = "/tmp/kiro-services-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        Dir = pattern;
    }
    // The old writer goes back first, so nothing logged by the reset below reaches this fixture's
    // list.
    void TearDown() override {
        SetLogWriter(std::move(_previousWriter));
        fs::remove_all(Dir);
        ResetProcessState();
    }
    // One frame: the clock advances before routines resume, so a callback run from here sees the
    // new frame number. End-of-frame routines come last, after the waiting ones.
    void Step() {
        Frame().BeginFrame(1.0f / 60);
        Runner.ResumeWaiting();
        Runner.ResumeEndOfFrame();
    }

    // Services built in a test body refer to this runner. As a fixture member it outlives them
    // all.
    RoutineRunner Runner;
    // Holds every message that is not Info, errors included, so a count of one means a single
    // complaint of any kind.
    std::vector<std::string> Warnings;
    fs::path Dir;

private:
    LogWriter _previousWriter;
};

// One reported event and the frame it arrived in. The defaulted comparison lets whole vectors be
// checked at once, so a missing, extra or reordered event fails too.
struct Outcome {
    std::string Kind;
    int Network;
    std::string Placement;
    int64_t Frame;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// Subscribes to both outcomes and notes the frame at the moment of the call, not of the
// subscription. The vector is held by pointer and must stay alive for as long as the service can
// report.
void Record(IRewardedAds& ads, std::vector<Outcome>* seen) {
    ads.SubscribeCompleted([seen](int network, const std::string& placement) {
        seen->push_back({"completed", network, placement, Frame().FrameCount()});
    });
    ads.SubscribeSkipped([seen](int network, const std::string& placement) {
        seen->push_back({"skipped", network, placement, Frame().FrameCount()});
    });
}

// -- rewarded advertisements
// ------------------------------------------------------------------------------------

TEST_F(ServicesTest, ByDefaultNoAdvertisementIsEverReady) {
    IRewardedAds& ads = RewardedAds();
    // Consent is given first, so a missing consent cannot be the reason why nothing becomes ready.
    ads.GrantConsent(true);
    for (std::string_view placement : std::initializer_list<std::string_view>{
             "Level_Complete", "Game_Over", "Achievements", kDefaultAdPlacement}) {
        ads.Load(placement);
        for (int network = 0; network < 3; ++network) {
            ads.Load(network, placement);
            EXPECT_FALSE(ads.IsReady(network, placement)) << network << ' ' << placement;
        }
    }
}

TEST_F(ServicesTest, AConfiguredAdvertisementReportsItsOutcomeLaterWithNetworkAndPlacement) {
    struct Case {
        AdOutcome outcome;
        int delayFrames;
        std::vector<Outcome> expected;  // shown in frame 1
    };
    // The show happens in frame 1, so the expected frame is 1 plus the delay: a delay of 3 reports
    // in frame 4. Never means that no event arrives at all.
    const Case cases[] = {
        {AdOutcome::Completed, 1, {{"completed", 2, "Achievements", 2}}},
        {AdOutcome::Skipped, 3, {{"skipped", 2, "Achievements", 4}}},
        {AdOutcome::Never, 1, {}},
    };
    for (const Case& c : cases) {
        // Each case runs six frames. Without the reset the second case would show its
        // advertisement in frame 7 and the expected numbers would not hold.
        Frame().Reset();
        LocalRewardedAds ads(Runner);
        std::vector<Outcome> seen;
        Record(ads, &seen);
        ads.SetFills(2, true);
        ads.SetOutcome(c.outcome);
        ads.SetOutcomeDelayFrames(c.delayFrames);

        ads.Load(0, "Achievements");  // the first network does not fill
        EXPECT_FALSE(ads.IsReady(0, "Achievements"));
        ads.Load("Achievements");  // the service picks the network that fills
        ASSERT_TRUE(ads.IsReady(2, "Achievements"));
        // Loading fills one placement only, and the others stay unready.
        EXPECT_FALSE(ads.IsReady(2, "Game_Over"));

        Step();
        ads.Show(2, "Achievements");
        EXPECT_TRUE(seen.empty()) << "never inside the show";
        EXPECT_FALSE(ads.IsReady(2, "Achievements")) << "a shown advertisement is used up";
        // Runs on to frame 6, past the latest expected report in frame 4, so a second report of
        // the same show would be caught as well.
        for (int i = 0; i < 5; ++i) Step();
        EXPECT_EQ(seen, c.expected);
        EXPECT_EQ(ads.ShowCount(), 1);
    }
}

TEST_F(ServicesTest, ShowingWithoutAReadyAdvertisementReportsNothing) {
    LocalRewardedAds ads(Runner);
    std::vector<Outcome> seen;
    Record(ads, &seen);
    // Ready on network 1 but shown on network 0: the service does not fall back to the other
    // network. It logs one warning and leaves the ready advertisement unused.
    ads.SetReady(1, "Game_Over", true);
    ads.Show(0, "Game_Over");
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(Warnings.size(), 1u);
    EXPECT_TRUE(ads.IsReady(1, "Game_Over"));
}

TEST_F(ServicesTest, AnOutcomeStillPendingWhenTheServiceGoesIsDropped) {
    std::vector<Outcome> seen;
    {
        // The inner scope destroys the service while its outcome is still waiting in the runner.
        // The next frame must neither deliver it nor leave a routine running.
        LocalRewardedAds ads(Runner);
        Record(ads, &seen);
        ads.SetReady(0, "Game_Over", true);
        ads.Show(0, "Game_Over");
    }
    Step();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(Runner.RunningCount(), 0u);
}

// -- analytics
// --------------------------------------------------------------------------------------------------

TEST_F(ServicesTest, AnalyticsWritesOneJsonLinePerEvent) {
    LocalAnalytics analytics(Runner);
    const fs::path file = Dir / "events.jsonl";
    analytics.SetOutputPath(file.string());
    // Two frames pass before the first event, which is where the 2 in every expected line comes
    // from.
    Step();
    Step();
    analytics.LogEvent("GameResult");
    // The user id applies from here on: the event logged before it has no user field, and the
    // later ones all do.
    analytics.SetUserId("AB12CD34EF56GH78IJ90");
    analytics.LogEvent("Level", {"count", int64_t{3}});
    // The quote and the line break must be escaped in the output, since a raw line break would
    // split one event over two lines of the file.
    const AnalyticsParameter several[] = {{"ratio", 0.5}, {"name", std::string("Say \"hi\"\n")}};
    analytics.LogEvent("Mixed", several);
    // Events logged while collection is off are discarded, so "Dropped" appears neither in memory
    // nor in the file.
    analytics.SetCollectionEnabled(false);
    analytics.LogEvent("Dropped");

    const std::vector<std::string> expected = {
        R"({"frame":2,"event":"GameResult"})",
        R"({"frame":2,"event":"Level","user":"AB12CD34EF56GH78IJ90","params":{"count":3}})",
        R"({"frame":2,"event":"Mixed","user":"AB12CD34EF56GH78IJ90","params":{"ratio":0.5,"name":"Say \"hi\"\n"}})",
    };
    EXPECT_EQ(std::vector<std::string>(analytics.Lines().begin(), analytics.Lines().end()), expected);
    EXPECT_EQ(ReadBytes(file), expected[0] + "\n" + expected[1] + "\n" + expected[2] + "\n");
}

TEST_F(ServicesTest, AnalyticsReadinessContinuesAFrameLaterAndEarlyEventsAreKept) {
    LocalAnalytics analytics(Runner);
    analytics.SetReadiness(AnalyticsStatus::UnavailableUpdating);
    std::vector<std::string> statuses;
    // The answer is passed to the callback in the next frame and not inside this call. The event
    // logged in between is kept although the status is not available.
    analytics.CheckReadiness([&](AnalyticsStatus s) { statuses.emplace_back(AnalyticsStatusName(s)); });
    analytics.LogEvent("ViewAdsShow");
    EXPECT_TRUE(statuses.empty());
    Step();
    EXPECT_EQ(statuses, std::vector<std::string>{"UnavailableUpdating"});
    EXPECT_EQ(analytics.Lines().size(), 1u);

    // The loop ends at index kKeptLines + 4. The expected E260 therefore ties this test to a
    // kKeptLines of 256, and changing that constant means changing the text below. With the
    // earlier event 262 were logged, so six are gone.
    for (size_t i = 0; i < LocalAnalytics::kKeptLines + 5; ++i) analytics.LogEvent("E" + std::to_string(i));
    EXPECT_EQ(analytics.Lines().size(), LocalAnalytics::kKeptLines);
    EXPECT_EQ(analytics.Lines().back(), R"({"frame":1,"event":"E260"})");
}

// -- game services
// ----------------------------------------------------------------------------------------------

TEST_F(ServicesTest, LeaderboardKeepsTheBestScoreAndPersistsIt) {
    const fs::path file = Dir / "services.json";
    std::vector<bool> completions;
    // All four reports share this callback, so the order of the answers can be checked as well as
    // their values.
    auto done = [&](bool ok) { completions.push_back(ok); };
    {
        LocalGameServices services(Runner);
        services.SetStorePath(file.string());
        // Reported before sign-in, this score is answered with false, and like the others not
        // until a later frame.
        services.ReportScore("Highest Score", 900, done);  // before sign-in
        services.UnlockAchievement("Beginner Brewvale");
        services.Initialize();
        ASSERT_TRUE(services.IsInitialized());
        services.ReportScore("Highest Score", 1200, done);
        // A score below the best still completes with true. It just does not lower the 1200
        // already held.
        services.ReportScore("Highest Score", 800, done);
        EXPECT_TRUE(completions.empty()) << "completions come later";
        Step();
        services.ReportScore("Highest Score", 1500, done);
        // Unlocking again adds no second entry: the file checked below lists the achievement once.
        services.UnlockAchievement("Beginner Brewvale");
        Step();
        EXPECT_EQ(completions, (std::vector<bool>{false, true, true, true}));
        EXPECT_EQ(services.BestScore("Highest Score"), 1500);
        EXPECT_EQ(services.BestScore("Other"), std::nullopt);
    }
    EXPECT_EQ(ReadBytes(file),
              R"({"leaderboards":{"Highest Score":1500},"achievements":["Beginner Brewvale"]})"
              "\n");
    // A new instance has nothing in memory, so the achievement and the 1500 can only come from the
    // file.
    LocalGameServices reopened(Runner);
    reopened.SetStorePath(file.string());
    reopened.Initialize();
    EXPECT_TRUE(reopened.IsUnlocked("Beginner Brewvale"));
    std::optional<int64_t> loaded;
    reopened.LoadPlayerScore("Highest Score",
                             [&](const std::string&, std::optional<int64_t> s) { loaded = s; });
    Step();
    EXPECT_EQ(loaded, 1500);
}

TEST_F(ServicesTest, AnUnreadableStoreIsMovedAsideNotLost) {
    // 2026-01-01 00:00:00 UTC names the moved files.
    VirtualDeviceClock clock{639028224000000000LL};
    IDeviceClock* previousClock = SetDeviceClock(&clock);
    const fs::path file = Dir / "services.json";
    // Two kinds of damage: text that is not JSON at all, and valid JSON whose score is a string
    // instead of a number.
    for (const char* damaged :
         {"{not json", R"({"leaderboards":{"Highest Score":"high"},"achievements":[]})"}) {
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before the service looks at it.
        std::ofstream(file) << damaged;
        LocalGameServices services(Runner);
        services.SetStorePath(file.string());
        // Initialize is not called here. Setting the path and asking for a score is enough to find
        // the damage and move the file aside.
        EXPECT_EQ(services.BestScore("Highest Score"), std::nullopt);
    }
    // The clock is a local variable, so the earlier one must be back before this test returns. The
    // checks above are EXPECTs, which do not leave the test early.
    SetDeviceClock(previousClock);
    EXPECT_EQ(ReadBytes(Dir / "services.json.damaged-20260101T000000Z"), "{not json");
    // The clock did not move between the two passes, so the second file needs the "-2" to keep the
    // first from being overwritten.
    EXPECT_EQ(ReadBytes(Dir / "services.json.damaged-20260101T000000Z-2"),
              R"({"leaderboards":{"Highest Score":"high"},"achievements":[]})");
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(Warnings.size(), 2u);
}

TEST_F(ServicesTest, AStorePathThatIsNotAFileIsLeftAsItWas) {
    for (const PlatformTesting::NonRegularPath& other : PlatformTesting::MakeNonRegularPaths(Dir)) {
        SCOPED_TRACE(other.Case);
        // Each case expects exactly one warning, so those of the case before must go.
        Warnings.clear();
        const std::string before = PlatformTesting::Snapshot(Dir);
        {
            LocalGameServices services(Runner);
            services.SetStorePath(other.Path.string());
            services.Initialize();
            services.ReportScore("Highest Score", 1500, nullptr);
            services.UnlockAchievement("Beginner Brewvale");
            // Scores and achievements still work in memory when the store path cannot be used.
            EXPECT_EQ(services.BestScore("Highest Score"), 1500);
            EXPECT_TRUE(services.IsUnlocked("Beginner Brewvale"));
        }
        // Counted after the service is gone. Several operations touched the store, yet the path is
        // reported once and not for each of them.
        ASSERT_EQ(Warnings.size(), 1u);
        EXPECT_NE(Warnings[0].find(other.Path.string() + " is "), std::string::npos) << Warnings[0];
        EXPECT_EQ(PlatformTesting::Snapshot(Dir), before);
    }
}

TEST_F(ServicesTest, SignInThatFailsLeavesEverythingOff) {
    LocalGameServices services(Runner);
    services.SetSignInSucceeds(false);
    int logins = 0;
    services.SubscribeLoginSucceeded([&] { ++logins; });
    services.Initialize();
    // Both calls are made while signed out. They are dropped and not queued, as the show count of
    // 1 after the later sign-in confirms.
    services.ShowLeaderboards("");
    services.UnlockAchievement("Beginner Brewvale");
    Step();
    EXPECT_FALSE(services.IsInitialized());
    EXPECT_EQ(services.LeaderboardShows(), 0);
    EXPECT_FALSE(services.IsUnlocked("Beginner Brewvale"));

    services.SetSignInSucceeds(true);
    // A failed sign-in is not final. Initialize may be called again, and subscribers hear of the
    // one success only.
    services.Initialize();
    services.ShowLeaderboards("");
    Step();
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(services.LeaderboardShows(), 1);
}

// -- device actions
// ---------------------------------------------------------------------------------------------

TEST_F(ServicesTest, OnlyPlainWebAndMailLinksReachTheLauncher) {
    struct Case {
        const char* url;
        bool opens;
    };
    // The scheme is matched without regard to case and needs something after it. Spaces and line
    // breaks are refused anywhere, also in front, and "--help" has no scheme, so it cannot reach
    // the launcher as an option.
    const Case cases[] = {
        {"https://example.org/brewvale", true},
        {"HTTP://example.org", true},
        {"mailto:someone@example.org?subject=Brewvale", true},
        {"https://example.org/?q=$(reboot);x", true},  // harmless as a single argument
        {"https://", false},
        {"mailto:", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"--help", false},
        {"https://example.org/a b", false},
        {"https://example.org/\nrm -rf", false},
        {" https://example.org", false},
        {"", false},
    };
    LocalSystemServices system;
    std::vector<std::string> launched;
    // Takes the place of the real launcher, so the test opens nothing and can see what would have
    // been passed on.
    system.SetLauncher([&](const std::string& url) {
        launched.push_back(url);
        return true;
    });
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        EXPECT_EQ(IsOpenableUrl(c.url), c.opens) << c.url;
        EXPECT_EQ(system.OpenUrl(c.url), c.opens) << c.url;
        if (c.opens) expected.emplace_back(c.url);
    }
    // Comparing the whole list shows that refused addresses never reached the launcher and that
    // accepted ones arrived unchanged, each once and in order.
    EXPECT_EQ(launched, expected);
}

TEST_F(ServicesTest, XdgOpenGetsTheUrlAsItsOnlyArgument) {
    // A stand-in xdg-open first on the PATH records what it was given.
    const fs::path bin = Dir / "bin";
    const fs::path seen = Dir / "seen.txt";
    fs::create_directories(bin);
    // The script writes its argument count, a bar and its first argument, so a URL passed whole
    // gives "1|" and the URL.
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << seen.string()
                                    << "'\n";
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);

    // A shell would expand $(...), split at the semicolon and the ampersand and strip the quotes.
    // The text arrives intact only if no shell handles it on the way.
    const std::string url = "https://example.org/?q=$(touch%20x);echo&b='c'";
    const bool started = LocalSystemServices::LaunchWithXdgOpen(url);
    // Waits in steps of 10 ms, 2 seconds at most, and stops as soon as the file has content.
    for (int i = 0; i < 200 && ReadBytes(seen).empty(); ++i) usleep(10000);  // it runs detached
    EXPECT_TRUE(started);
    EXPECT_EQ(ReadBytes(seen), "1|" + url);

    // With a PATH of one folder that does not exist, no xdg-open can be found, and the launch must
    // report that by returning false.
    setenv("PATH", (Dir / "nothing-here").c_str(), 1);
    EXPECT_FALSE(LocalSystemServices::LaunchWithXdgOpen(url)) << "a missing xdg-open is reported";
    setenv("PATH", oldPath.c_str(), 1);
}

TEST_F(ServicesTest, QuitIsAFlagAndVibrationIsCounted) {
    LocalSystemServices system;
    EXPECT_FALSE(system.QuitRequested());
    // Sets a flag and nothing more, otherwise the test process would end here.
    system.Quit();
    EXPECT_TRUE(system.QuitRequested());
    system.Vibrate();
    system.Vibrate();
    EXPECT_EQ(system.VibrateCount(), 2);
}

// -- the process's holders
// --------------------------------------------------------------------------------------

TEST_F(ServicesTest, AnInstalledServiceReplacesTheStandInUntilRestored) {
    LocalRewardedAds fake(Runner);
    fake.SetReady(0, "Game_Over", true);
    // Installing returns the service that was active before, and passing null brings the default
    // back. The fake is local to this test, so it has to be taken out again before the test
    // returns.
    IRewardedAds* standIn = SetRewardedAds(&fake);
    EXPECT_TRUE(RewardedAds().IsReady(0, "Game_Over"));
    EXPECT_EQ(SetRewardedAds(nullptr), &fake);
    EXPECT_EQ(&RewardedAds(), standIn);
    EXPECT_FALSE(RewardedAds().IsReady(0, "Game_Over"));

    LocalSystemServices system;
    ISystemServices* previous = SetSystemServices(&system);
    SystemServices().Quit();
    EXPECT_TRUE(system.QuitRequested());
    SetSystemServices(previous);
    // The quit request went to the installed service alone, so the one now back in place has no
    // flag set.
    EXPECT_FALSE(SystemServices().QuitRequested());
}

}  // namespace
