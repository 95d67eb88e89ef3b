#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/interface/GameServiceKiroMgr.h"
#include "game/interface/GameServiceKiroMgr_Custom.h"
#include "game/tests/GameFixture.h"
#include "platform/interface/Trace.h"
#include "platform/tests/TempFolder.h"

namespace Kiro::Testing {
namespace {

using Game::GameServiceKiroMgr;
using Game::GameServiceKiroMgr_Custom;

class GameServicesTest : public GameTest {
protected:
    void Start() {
        StartManagers();
        Step(2);
    }
    // Dereferences the holder, so it may be used only after Start() and while the manager lives.
    GameServiceKiroMgr& Manager() { return *SS::Game::Service; }
    // The cast is to a reference: a half of another class throws std::bad_cast instead of giving
    // null.
    GameServiceKiroMgr_Custom& Half() {
        return dynamic_cast<GameServiceKiroMgr_Custom&>(*Manager().Custom());
    }
    // Drops the frame numbers, so the expected lines need none, and empties the trace, so the next
    // call gives only what came after.
    std::vector<std::string> TakeTrace() { return GameTest::TakeTrace("services-", false); }
};

// Runs in turn, each reported after the sign-in and completed a frame later: what reaches the leaderboard
// and the best score the manager holds after each.
TEST_F(GameServicesTest, AScoreIsReportedOnlyWhenItBeatsTheBestReportedSinceStart) {
    struct Case {
        const char* What;
        bool ReportsFail;
        std::vector<int> Scores;
        std::vector<std::string> Reported;
        std::vector<int> BestAfter;
    };
    // In the first row 800 is below the accepted 1200, so it leaves no trace line and the best
    // stays 1200 until 1500 arrives. In the last row 1200 failed, the best is still 0, and so 800
    // is sent too.
    const Case cases[] = {
        {"1200, 800, 1500",
         false,
         {1200, 800, 1500},
         {"services-report 1200 ok Highest Score", "services-report 1500 ok Highest Score"},
         {1200, 1200, 1500}},
        {"0 is never reported", false, {0, 0}, {}, {0, 0}},
        {"negative scores neither", false, {-5}, {}, {0}},
        {"a failed report does not count as sent",
         true,
         {1200, 800},
         {"services-report 1200 failed Highest Score", "services-report 800 failed Highest Score"},
         {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Restart();
        Services().SetReportsFail(c.ReportsFail);
        Start();
        Manager().InitService();
        // Throws away the sign-in line, leaving only the reports for the comparison.
        TakeTrace();
        std::vector<int> best;
        for (int score : c.Scores) {
            Manager().ReportScore(score);
            Step(1);
            best.push_back(Half().UserScore());
        }
        EXPECT_EQ(TakeTrace(), c.Reported);
        EXPECT_EQ(best, c.BestAfter);
    }
}

TEST_F(GameServicesTest, AfterAFailedReportTheNextHigherScoreIsReportedAndKept) {
    Start();
    Manager().InitService();
    Services().SetReportsFail(true);
    Manager().ReportScore(1500);
    // Lets the first report complete as failed before the switch is turned back.
    Step(1);
    Services().SetReportsFail(false);
    Manager().ReportScore(900);
    Step(1);
    // 900 is lower than the failed 1500 but higher than the best, which is still 0, so it is sent
    // and kept.
    EXPECT_EQ(Services().BestScore("Highest Score"), 900);
    EXPECT_EQ(Half().UserScore(), 900);
}

TEST_F(GameServicesTest, WithoutASignInNothingIsReportedShownOrUnlockedAndEachCallSignsInAgain) {
    Services().SetSignInSucceeds(false);
    Start();
    Manager().InitService();
    Manager().ReportScore(1200);
    Manager().UnlockAchievement("Beginner Brewvale");
    Manager().ShowLeaderboardUI();
    Manager().ShowLeaderboardUI("Highest Score");
    Manager().ShowAchievementsUI();
    Step(2);
    // Six lines for six calls: InitService and the five after it each try one sign-in.
    EXPECT_EQ(TakeTrace(), std::vector<std::string>(6, "services-init failed"));
    EXPECT_EQ(Services().BestScore("Highest Score"), std::nullopt);
    EXPECT_FALSE(Services().IsUnlocked("Beginner Brewvale"));
    EXPECT_EQ(Half().UserScore(), 0);

    // A skipped score is not kept for later, but the next call may find the service back.
    Services().SetSignInSucceeds(true);
    Manager().ReportScore(1000);  // signs in instead
    Manager().ReportScore(1000);
    Manager().UnlockAchievement("Beginner Brewvale");
    Manager().ShowLeaderboardUI();
    Manager().ShowLeaderboardUI("Highest Score");
    Step(1);
    // The report was called before the unlock and the boards but is traced last, because its line
    // is written on completion, a frame later. The board shown without a name is traced as a star.
    EXPECT_EQ(TakeTrace(),
              (std::vector<std::string>{"services-init ok", "services-unlock Beginner Brewvale",
                                        "services-leaderboard *", "services-leaderboard Highest Score",
                                        "services-report 1000 ok Highest Score"}));
    EXPECT_TRUE(Services().IsUnlocked("Beginner Brewvale"));
    EXPECT_EQ(Services().LeaderboardShows(), 2);
}

TEST_F(GameServicesTest, TheBestScoreStartsAt0EveryStartAndTheSignInHandlerIsNeverSubscribed) {
    Services().SetReportsFail(false);
    Start();
    Manager().InitService();
    Manager().ReportScore(1500);
    Step(1);
    ASSERT_EQ(Services().BestScore("Highest Score"), 1500);

    // The next start keeps the service's own best score but not the manager's.
    Scene.DestroyAllImmediate();
    Game::ResetProcessState();
    App::ResetProcessState();
    Start();
    Manager().InitService();
    Step(2);
    EXPECT_EQ(Half().UserScore(), 0);
    TakeTrace();
    Manager().ReportScore(700);
    Step(1);
    // 700 is below the service's 1500 but above the manager's 0, so it is sent; the manager's best
    // is then 700, which the loop below builds on.
    EXPECT_EQ(TakeTrace(), std::vector<std::string>{"services-report 700 ok Highest Score"});

    // Subscribed by hand, the handler takes the service's own score at the sign-in; unsubscribed, nothing.
    PlatformTesting::TempFolder folder;
    folder.Write("services.json", R"({"leaderboards":{"Highest Score":2500},"achievements":[]})");
    // The unsubscribed pass must come first: it expects the 700 left from above, and the
    // subscribed pass overwrites that with 2500.
    for (bool subscribed : {false, true}) {
        SCOPED_TRACE(subscribed);
        Platform::LocalGameServices other;
        other.SetStorePath((folder.Path() / "services.json").string());
        // The former service is put back at the end of each pass, before the local one goes out of
        // scope; otherwise the process would keep a pointer to a dead object.
        Platform::IGameServices* previous = Platform::SetGameServices(&other);
        Half().OnEnable();
        if (!subscribed) Half().OnDisable();
        other.Initialize();
        Step(2);
        EXPECT_EQ(Half().UserScore(), subscribed ? 2500 : 700);
        Platform::SetGameServices(previous);
    }
}

TEST_F(GameServicesTest, ACompletionAfterTheManagerIsGoneReachesNothing) {
    Start();
    Manager().InitService();
    Manager().ReportScore(1200);
    // The report is still under way here; its completion falls into the steps below, when the
    // manager is gone.
    Platform::Destroy(&Manager().Owner());
    Step(2);
    EXPECT_FALSE(SS::Game::Service);
    EXPECT_EQ(TakeTrace(),
              (std::vector<std::string>{"services-init ok", "services-report 1200 ok Highest Score"}));
    EXPECT_TRUE(DevLines(LogLevel::Error).empty());
}

}  // namespace
}  // namespace Kiro::Testing
