/*
 * Checks how the analytics manager sets its service up, which user identifier it uses and how
 * events are passed on, with a simulated service and an in-process store. The manager asks for
 * readiness once it is initialised and the answer comes some frames later, so most tests start the
 * managers and step four frames before looking. A good answer leads to the set-up and to an
 * identifier written to the store; a bad one leaves both untouched. Events take a separate path
 * and reach the service in either case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/interface/Disk.h"
#include "base/interface/Random.h"
#include "base/interface/System.h"
#include "game/interface/FirebaseAnalytics.h"
#include "game/interface/FirebaseAnalytics_Custom.h"
#include "game/tests/GameFixture.h"
#include "platform/interface/DeviceClock.h"
#include "platform/interface/RandomSource.h"

namespace Kiro::Testing {
namespace {

using Game::FirebaseAnalytics;
using Game::FirebaseAnalytics_Custom;
using Platform::AnalyticsStatus;

// Adds to the common game fixture the start, the recorded lines and the stored identifier that
// these tests compare.
class AnalyticsTest : public GameTest {
protected:
    // Starts the managers and runs frames until the readiness check has answered.
    void StartAndSettle() {
        StartManagers();
        // The first frame initialises the manager, which then asks; the remaining ones give the
        // answer time to arrive.
        Step(4);
    }
    std::vector<std::string> Lines() { return {Analytics().Lines().begin(), Analytics().Lines().end()}; }
    // The fallback text is returned only when the key is absent, which lets a test tell "nothing
    // written" from a stored value.
    static std::string StoredId() { return KiroSystem::IO::Disk::GetString("FireBaseUserId", "<none>"); }
};

// Accepts the form of a generated identifier: exactly 20 capital letters or digits. The length
// test is needed as well, because an empty text contains no forbidden character either.
bool IsIdentifier(const std::string& id) {
    return id.size() == 20 &&
           id.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") == std::string::npos;
}

TEST_F(AnalyticsTest, EachStatusSetsTheServiceUpOrLogsItsNameOnceAndEventsPassEitherWay) {
    struct Case {
        AnalyticsStatus Status;
        const char* Error;  // null: set up
    };
    const Case cases[] = {
        {AnalyticsStatus::Available, nullptr},
        {AnalyticsStatus::UnavailableMissing,
         "^^^ Could not resolve all Firebase dependencies: UnavailableMissing"},
        {AnalyticsStatus::UnavailableUpdating,
         "^^^ Could not resolve all Firebase dependencies: UnavailableUpdating"},
        {AnalyticsStatus::UnavailableOther,
         "^^^ Could not resolve all Firebase dependencies: UnavailableOther"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Platform::AnalyticsStatusName(c.Status)));
        Restart();
        // Set before the managers start, as the question is asked in the first frame.
        Analytics().SetReadiness(c.Status);
        Analytics().SetCollectionEnabled(false);  // the set-up switches it on
        StartAndSettle();
        ASSERT_TRUE(SS::Game::Analytics);
        auto* half = dynamic_cast<FirebaseAnalytics_Custom*>(SS::Game::Analytics->Custom());
        ASSERT_NE(half, nullptr);
        // The half keeps the answer itself, good or bad.
        EXPECT_EQ(half->DependencyStatus(), c.Status);

        if (c.Error == nullptr) {
            EXPECT_TRUE(DevLines(LogLevel::Error).empty());
            EXPECT_TRUE(Analytics().CollectionEnabled());
            EXPECT_EQ(Analytics().UserProperties(),
                      (std::map<std::string, std::string, std::less<>>{{"sign_up_method", "Google"}}));
            EXPECT_TRUE(IsIdentifier(Analytics().UserId())) << Analytics().UserId();
            EXPECT_EQ(StoredId(), Analytics().UserId());
            // Thirty minutes in seconds; the failed cases below still read 0, so the value shows
            // that the set-up ran.
            EXPECT_EQ(Analytics().SessionTimeoutSeconds(), 1800);
        } else {
            EXPECT_EQ(DevLines(LogLevel::Error), std::vector<std::string>{c.Error});
            EXPECT_FALSE(Analytics().CollectionEnabled());
            EXPECT_TRUE(Analytics().UserProperties().empty());
            EXPECT_EQ(Analytics().UserId(), "");
            EXPECT_EQ(StoredId(), "<none>");
            EXPECT_EQ(Analytics().SessionTimeoutSeconds(), 0);
            Analytics().SetCollectionEnabled(
                true);  // the service's own choice; the event is passed on anyway
        }
        SS::Game::Analytics->Event("GameResult");
        // Exactly one line also shows that the set-up sends no event of its own.
        ASSERT_EQ(Lines().size(), 1u);
        EXPECT_EQ(Lines()[0].find("\"event\":\"GameResult\"") != std::string::npos, true) << Lines()[0];
        // The line names a user only after a successful set-up, since only then was an identifier
        // given to the service.
        EXPECT_EQ(Lines()[0].find("\"user\"") != std::string::npos, c.Error == nullptr) << Lines()[0];
    }
}

TEST_F(AnalyticsTest, TheIdentifierIsMadeOnceAndAStoredOneIsUsedWhateverItsLength) {
    const std::string stored[] = {"", "X", "ABCDEFGHIJKLMNOPQRST",
                                  "a stored identifier longer than twenty, kept", "  blanks and ünïcode  "};
    for (const std::string& before : stored) {
        SCOPED_TRACE(before);
        Restart();
        // Skipped for the case without an identifier, so the key stays absent and the manager has
        // to make one. The others are used as they are, whatever their length or characters.
        if (!before.empty()) KiroSystem::IO::Disk::SetString("FireBaseUserId", before);
        StartAndSettle();
        const std::string used = Analytics().UserId();
        if (before.empty()) {
            EXPECT_TRUE(IsIdentifier(used)) << used;
        } else {
            EXPECT_EQ(used, before);
        }
        EXPECT_EQ(StoredId(), used);

        // The next start in the same store reuses it.
        Scene.DestroyAllImmediate();
        // Simulates a new start: scene and process state go, the store stays. The game layer is
        // reset before the application layer beneath it.
        Game::ResetProcessState();
        App::ResetProcessState();
        StartAndSettle();
        EXPECT_EQ(Analytics().UserId(), used);
        EXPECT_EQ(StoredId(), used);
    }
}

TEST_F(AnalyticsTest, ANewIdentifierRepeatsWithASetSeedAndIsFreshWithoutOne) {
    Platform::SetProcessSeed(7);
    Platform::RandomSource sameSeed(7);
    // A separate generator with the same seed gives the expected text without drawing from the one
    // the identifier may use.
    const std::string fromSeed = SS::System::Random().RandomString(20, sameSeed);
    EXPECT_EQ(FirebaseAnalytics_Custom::MakeUserId(), fromSeed);

    // Without a set seed, two devices started equally long ago share the clock-seeded generator, but not
    // their identifiers.
    std::vector<std::string> made;
    for (int device = 0; device < 2; ++device) {
        KiroSystem::ResetProcessState();
        Platform::ClearProcessSeed();
        // Both rounds get a clock with identical values, so a generator seeded from the clock
        // alone would give both devices the same text.
        Platform::VirtualDeviceClock clock(0, 0, 1234);
        Platform::IDeviceClock* previous = Platform::SetDeviceClock(&clock);
        made.push_back(FirebaseAnalytics_Custom::MakeUserId());
        EXPECT_TRUE(IsIdentifier(made.back())) << made.back();
        // Drawn from the shared generator: the identifier must not be what that generator gives.
        EXPECT_NE(made.back(), SS::System::Random().RandomString(20));
        // The clock is local to this round, so the previous one has to be put back before it goes
        // out of scope.
        Platform::SetDeviceClock(previous);
    }
    EXPECT_NE(made[0], made[1]);
}

// Compares whole lines, so a changed number, a lost escape or a misplaced user would show. The
// early event carries frame 0 and no user.
TEST_F(AnalyticsTest, EveryEventOverloadReachesTheServiceUnchangedAlsoBeforeItIsReady) {
    StartManagers();
    FirebaseAnalytics& analytics = *SS::Game::Analytics;
    analytics.Event("ViewAdsShow");  // before the manager initialised and before the check answered
    Step(4);
    // Larger than 32 bits can hold, so a narrowing on the way would change the number.
    analytics.Event("UseAdsItem", "count", int64_t{5000000000});
    analytics.Event("UseAdsItem", "count", int32_t{-3});
    analytics.Event("UseAdsItem", "name", std::string_view("Say \"hi\""));
    analytics.Event("UseAdsItem", "ratio", 0.25);
    // The identifier is random, so it is read back after the set-up and built into the expected
    // lines.
    const std::string user = "\"user\":\"" + Analytics().UserId() + "\"";
    const std::vector<std::string> expected = {
        R"({"frame":0,"event":"ViewAdsShow"})",
        R"({"frame":4,"event":"UseAdsItem",)" + user + R"(,"params":{"count":5000000000}})",
        R"({"frame":4,"event":"UseAdsItem",)" + user + R"(,"params":{"count":-3}})",
        R"({"frame":4,"event":"UseAdsItem",)" + user + R"(,"params":{"name":"Say \"hi\""}})",
        R"({"frame":4,"event":"UseAdsItem",)" + user + R"(,"params":{"ratio":0.25}})",
    };
    EXPECT_EQ(Lines(), expected);
}

TEST_F(AnalyticsTest, AReadinessAnswerAfterTheManagerIsGoneChangesNothing) {
    StartManagers();
    Step(1);  // the manager initialises and asks
    ASSERT_TRUE(SS::Game::Analytics);
    // Makes sure the question has been asked; otherwise the checks below would pass without an
    // answer on the way.
    ASSERT_TRUE(SS::Game::Analytics->IsKiroBehaviorInitialized());
    Platform::Destroy(&SS::Game::Analytics->Owner());
    // As many frames as a normal start is given to settle, so the answer falls due with the
    // manager gone.
    Step(4);
    EXPECT_FALSE(SS::Game::Analytics);
    EXPECT_EQ(Analytics().UserId(), "");
    // Nothing may be stored either, or the next start would reuse an identifier from a manager
    // that never finished its set-up.
    EXPECT_EQ(StoredId(), "<none>");
}

}  // namespace
}  // namespace Kiro::Testing
