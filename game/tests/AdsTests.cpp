/*
 * Drives the advertisement manager and its three networks through a simulated advertisement
 * service and checks what callers, logs, analytics and the service's trace saw, frame by frame. A
 * case usually starts the managers, puts the turn on a network, makes placements ready, asks for a
 * show and steps frames until the outcome has arrived. Callbacks append to one shared list of
 * answers, so the tests compare who was answered, with which result and in which frame. Networks
 * are numbered in turn order: 0 is Google, 1 FaceBook, 2 Unity. The expected frame numbers are
 * absolute, so an added or removed step during the set-up shifts them.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/interface/InnerApp.h"
#include "game/interface/AdsFaceBook_Custom.h"
#include "game/interface/AdsGoogle_Custom.h"
#include "game/interface/AdsKiroMgr.h"
#include "game/interface/AdsKiroMgr_Custom.h"
#include "game/interface/AdsUnity_Custom.h"
#include "game/tests/GameFixture.h"
#include "platform/interface/FrameDriver.h"
#include "platform/interface/Trace.h"

namespace Kiro::Testing {
namespace {

using Game::AdsKiroMgr;
using Game::AdsKiroMgr_Custom;
using Kind = K::View::PuzzleAdsType::E;
using Network = K::App::RewardAdsPlatform::E;
using Platform::AdOutcome;

// One answer a caller of a show was given.
struct Answer {
    std::string Caller;
    // The numeric result a callback receives: 0 success, 1 skipped, 2 failed, 3 not loaded, 4
    // unknown.
    int32_t Result;
    // The frame in which the callback ran, not the one in which the show was asked for; the
    // difference tells an answer inside the call from a later one.
    int64_t Frame;
    friend bool operator==(const Answer&, const Answer&) = default;
};

// Lets a failed comparison print readable answers: the caller "hint" told 3 in frame 5 prints as
// hint:3@5.
std::ostream& operator<<(std::ostream& out, const Answer& a) {
    return out << a.Caller << ":" << a.Result << "@" << a.Frame;
}

// Runs the advertisement cases on the common game fixture. The members in the public part are
// there for the steps of a case table, which are plain functions outside the class and reach the
// fixture only through a reference.
class AdsTest : public GameTest {
public:
    // What a case's extra step uses.
    using GameTest::Ads;
    AdsKiroMgr& Manager() { return *SS::Game::AdsMgr; }
    // Makes a callback that records its call under the given name. The name is copied into it, but
    // the fixture is held by pointer, so the callback must not run after the fixture is gone.
    Game::RewardAdsCallback Caller(const std::string& name) {
        return [this, name](int32_t result) { Answers.push_back({name, result, FrameNow()}); };
    }

protected:
    // The managers made and initialised.
    void Start() {
        // Two frames are stepped after creation, so a test continues in frame 2. The trace is
        // emptied last, which keeps the loads made at creation out of later comparisons.
        StartManagers();
        Step(2);
        Trace.str("");
    }
    // Looks the half up on each call, since the component can be given another one. The cast to a
    // reference throws when the current half is of another type.
    AdsKiroMgr_Custom& Half() { return dynamic_cast<AdsKiroMgr_Custom&>(*Manager().Custom()); }

    // Puts the turn on that network, leaving nothing ready.
    void FocusOn(int network) {
        // The turn has no setter, so it is moved by its own rule: with a single network ready, the
        // readiness question finds that one from any turn and leaves the turn there. No other
        // network may be ready for this placement beforehand, or the search could stop at it
        // first. A failed assertion here ends only this helper, not the calling test.
        Ads().SetReady(network, "Achievements", true);
        ASSERT_TRUE(Manager().IsLoaded(Kind::ViewIllust));
        Ads().SetReady(network, "Achievements", false);
        ASSERT_EQ(static_cast<int>(Half().FocusRewardAdsPlatform()), network);
    }
    // The events of the analytics lines, in order.
    std::vector<std::string> Events() {
        std::vector<std::string> events;
        for (const std::string& line : Analytics().Lines()) {
            // The 9 is the length of the searched text, "event":" with its quotes and colon, so
            // the position lands on the first letter of the event's name. The name then runs to
            // the next quote.
            const size_t at = line.find("\"event\":\"") + 9;
            events.push_back(line.substr(at, line.find('"', at) - at));
        }
        return events;
    }

    std::vector<Answer> Answers;
};

TEST_F(AdsTest, CreationGrantsConsentSubscribesAndLoadsEveryKind) {
    // No frame is stepped after this, so the checks below see what creation alone did; the loads
    // are accordingly traced in frame 0.
    StartManagers();
    EXPECT_TRUE(Ads().ConsentGranted());
    EXPECT_EQ(Ads().SubscriberCount(), 2u);
    EXPECT_EQ(TraceLines("ads-"),
              (std::vector<std::string>{"0 ads-load any Level_Complete", "0 ads-load any Game_Over",
                                        "0 ads-load any Achievements"}));
    EXPECT_EQ(Half().FocusRewardAdsPlatform(), Network::Google);
}

TEST_F(AdsTest, EachKindHasItsPlacementAndAnyOtherValueTheDefault) {
    // The last two values lie just outside the kinds 0 to 2, one on each side, and have to fall
    // back to the default placement.
    const std::pair<int, std::string_view> cases[] = {{0, "Level_Complete"},
                                                      {1, "Game_Over"},
                                                      {2, "Achievements"},
                                                      {-1, "DefaultRewarded"},
                                                      {3, "DefaultRewarded"}};
    Start();
    for (const auto& [kind, placement] : cases) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(AdsKiroMgr_Custom::PlacementOf(static_cast<Kind>(kind)), placement);
        EXPECT_FALSE(Manager().IsLoaded(static_cast<Kind>(kind)));
        // Readiness is given on network 1 alone, so the question is answered by searching the
        // networks and not by looking at the first one only. It is withdrawn again before the next
        // kind, because both out-of-range values share one placement and the second must start
        // with nothing ready.
        Ads().SetReady(1, placement, true);
        EXPECT_TRUE(Manager().IsLoaded(static_cast<Kind>(kind)));
        Ads().SetReady(1, placement, false);
    }
}

// Covers all eight sets of ready networks from each of the three turns, 24 combinations in one run
// of the managers.
TEST_F(AdsTest, ReadinessLooksFromTheTurnOnAndMovesTheTurnToTheFirstReadyNetwork) {
    struct Case {
        std::set<int> Ready;
        int TurnAfter[3];  // from turn 0, 1 and 2
    };
    // The search goes upwards from the turn and wraps round. With networks 0 and 1 ready, turn 2
    // finds itself not ready, wraps and stops at 0; with 0 and 2 ready, turn 1 moves on to 2. With
    // nothing ready the turn stays where it was.
    const Case cases[] = {
        {{}, {0, 1, 2}},     {{0}, {0, 0, 0}},    {{1}, {1, 1, 1}},    {{2}, {2, 2, 2}},
        {{0, 1}, {0, 1, 0}}, {{0, 2}, {0, 2, 2}}, {{1, 2}, {1, 1, 2}}, {{0, 1, 2}, {0, 1, 2}},
    };
    Start();
    for (const Case& c : cases) {
        for (int turn = 0; turn < 3; ++turn) {
            SCOPED_TRACE("turn " + std::to_string(turn) + ", ready " + std::to_string(c.Ready.size()));
            // Sets the starting turn anew for each combination, since the readiness question of
            // the previous one may have moved it.
            FocusOn(turn);
            for (int network : c.Ready) Ads().SetReady(network, "Achievements", true);
            EXPECT_EQ(Manager().IsLoaded(Kind::ViewIllust), !c.Ready.empty());
            EXPECT_EQ(static_cast<int>(Half().FocusRewardAdsPlatform()), c.TurnAfter[turn]);
            // Withdraws the readiness again, because placing the next turn relies on no other
            // network being ready.
            for (int network : c.Ready) Ads().SetReady(network, "Achievements", false);
        }
    }
}

// Every way a show of the hint's advertisement can end: what the callers heard and when, the analytics
// events, the log, the service's trace and where the turn is afterwards. The show is asked for in frame 3.
TEST_F(AdsTest, EachResultPathAnswersItsCallerWithItsEventsAndLog) {
    struct Case {
        const char* What;
        // The network whose turn it is when the show is asked for.
        int Turn;
        std::set<int> Ready;
        AdOutcome Outcome;
        int Delay;               // frames from a show to its outcome
        // A plain function pointer, so the lambdas in the table capture nothing and get the
        // fixture as their argument. Null when the case has no further step.
        void (*More)(AdsTest&);  // after the show, in the same frame
        std::vector<Answer> Answers;
        std::vector<std::string> Events;
        std::vector<std::string> Log;
        std::vector<std::string> Trace;
        Network TurnAfter;
    };
    // A show passes the turn to the network after the one shown, so a show on Google leaves
    // FaceBook's turn and one on Unity wraps to Google. On FaceBook's turn the manager first waits
    // for a load, which delays the show from frame 3 to 5. The overlapping case combines both: the
    // first show runs on 0 in frame 3, the second waits and runs on 2 in frame 5. The outcome of
    // the first, in frame 8, answers the second caller, and the outcome in frame 10 finds no
    // callback left.
    const Case cases[] = {
        {"nothing ready: NotLoaded inside the call",
         0,
         {},
         AdOutcome::Completed,
         1,
         nullptr,
         {{"hint", 3, 3}},
         {},
         {},
         {"3 ads-result NotLoaded"},
         Network::Google},
        {"nothing ready on the second network's turn: after its load's signal, never in the frame of the "
         "call",
         1,
         {},
         AdOutcome::Completed,
         1,
         nullptr,
         {{"hint", 3, 5}},
         {},
         {},
         {"5 ads-result NotLoaded"},
         Network::FaceBook},
        {"completed",
         0,
         {0},
         AdOutcome::Completed,
         1,
         nullptr,
         {{"hint", 0, 4}},
         {"ViewAdsShow", "ViewAdsComplete"},
         {"Complete View Ads: Google"},
         {"3 ads-show 0 Achievements", "4 ads-outcome completed 0 Achievements", "4 ads-result Success",
          "4 ads-load 0 Achievements"},
         Network::FaceBook},
        {"skipped on the third network",
         0,
         {2},
         AdOutcome::Skipped,
         1,
         nullptr,
         {{"hint", 1, 4}},
         {"ViewAdsShow", "ViewAdsSkip"},
         {"Skipped View Ads: Unity"},
         {"3 ads-show 2 Achievements", "4 ads-outcome skipped 2 Achievements", "4 ads-result Skipped",
          "4 ads-load 2 Achievements"},
         Network::Google},
        {"completed on the second network's turn, after its load",
         1,
         {1},
         AdOutcome::Completed,
         1,
         nullptr,
         {{"hint", 0, 6}},
         {"ViewAdsShow", "ViewAdsComplete"},
         {"Complete View Ads: FaceBook"},
         {"5 ads-show 1 Achievements", "6 ads-outcome completed 1 Achievements", "6 ads-result Success",
          "6 ads-load 1 Achievements"},
         Network::Unity},
        {"never: the caller goes on waiting",
         0,
         {0},
         AdOutcome::Never,
         1,
         nullptr,
         {},
         {"ViewAdsShow"},
         {},
         {"3 ads-show 0 Achievements"},
         Network::FaceBook},
        {"two outcomes: the caller hears the first only; both are logged, counted and reloaded",
         0,
         {0, 1},
         AdOutcome::Completed,
         1,
         [](AdsTest& t) { t.Ads().Show(1, "Achievements"); },
         {{"hint", 0, 4}},
         {"ViewAdsShow", "ViewAdsComplete", "ViewAdsComplete"},
         {"Complete View Ads: Google", "Complete View Ads: FaceBook"},
         {"3 ads-show 0 Achievements", "3 ads-show 1 Achievements", "4 ads-outcome completed 0 Achievements",
          "4 ads-result Success", "4 ads-load 0 Achievements", "4 ads-outcome completed 1 Achievements",
          "4 ads-load 1 Achievements"},
         Network::FaceBook},
        {"a second show while one is on screen takes the callback over; the first caller hears nothing",
         0,
         {0, 2},
         AdOutcome::Completed,
         5,
         [](AdsTest& t) { t.Manager().Show(Kind::ViewIllust, t.Caller("second")); },
         {{"second", 0, 8}},
         {"ViewAdsShow", "ViewAdsShow", "ViewAdsComplete", "ViewAdsComplete"},
         {"Complete View Ads: Google", "Complete View Ads: Unity"},
         {"3 ads-show 0 Achievements", "5 ads-show 2 Achievements", "8 ads-outcome completed 0 Achievements",
          "8 ads-result Success", "8 ads-load 0 Achievements", "10 ads-outcome completed 2 Achievements",
          "10 ads-load 2 Achievements"},
         Network::Google},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Restart();
        // The fixture object lives through the whole loop, so the answers of the previous case
        // have to be removed by hand.
        Answers.clear();
        Start();
        // Comes before the readiness of the case is set, since it needs the other networks unready
        // and withdraws the readiness of its own.
        FocusOn(c.Turn);
        for (int network : c.Ready) Ads().SetReady(network, "Achievements", true);
        Ads().SetOutcome(c.Outcome);
        Ads().SetOutcomeDelayFrames(c.Delay);
        Step(1);
        // Guards the frame numbers in the table, all of which count from a show in frame 3.
        ASSERT_EQ(FrameNow(), 3);
        Trace.str("");
        Manager().Show(Kind::ViewIllust, Caller("hint"));
        if (c.More) c.More(*this);
        // Runs up to frame 11, one past the latest entry in the table, the second outcome in frame
        // 10.
        Step(8);
        EXPECT_EQ(Answers, c.Answers);
        EXPECT_EQ(Events(), c.Events);
        EXPECT_EQ(DevLines(LogLevel::Info), c.Log);
        std::vector<std::string> trace = TraceLines("ads-");
        EXPECT_EQ(trace, c.Trace);
        EXPECT_EQ(Half().FocusRewardAdsPlatform(), c.TurnAfter);
        // Only an outcome that never comes leaves the half waiting; a show that found nothing
        // ready must have ended the wait too.
        EXPECT_EQ(Half().IsWaitingForOutcome(), c.Outcome == AdOutcome::Never);
    }
}

// A network half that notes its reloads, put in place of the real one as a build of new code would be.
std::vector<std::string>& Reloads() {
    // Shared by the three noting halves and alive for the whole process, so the test that uses it
    // empties it before and after.
    static std::vector<std::string> reloads;
    return reloads;
}

template <class X, class ICustom, class IInner>
class NotingNetwork : public App::CustomHalf<X, ICustom, IInner> {
public:
    bool IsLoaded(Kind) override { return false; }
    void Show(Kind, Game::RewardAdsCallback) override {}
    void ReloadAllAds() override { Reloads().emplace_back(X::Split.ShortName()); }
    std::string SourcePathCustom() const override { return "noting"; }
};
using NotingGoogle = NotingNetwork<Game::AdsGoogle, Game::IAdsGoogle_Custom, Game::IAdsGoogleInner_Custom>;
using NotingUnity = NotingNetwork<Game::AdsUnity, Game::IAdsUnity_Custom, Game::IAdsUnityInner_Custom>;
// This network's interface also asks for a load with a completion, which the shared template does
// not have. The completion is called at once, so nobody is left waiting for it.
class NotingFaceBook final
    : public NotingNetwork<Game::AdsFaceBook, Game::IAdsFaceBook_Custom, Game::IAdsFaceBookInner_Custom> {
public:
    void LoadAd(Kind, std::function<void()> complete) override { complete(); }
};

TEST_F(AdsTest, EveryResumeOfTheApplicationReloadsTheNetworksInOrder) {
    Start();
    KiroSystem::LoadedAssembly& replacement =
        KiroSystem::AssemblyRegistry::Process().LoadOnce("NotingNetworks");
    // The assembly registry belongs to the process and keeps what was added, so a repeated run of
    // this test finds the types in place and must not add them again. They carry the names of the
    // real halves, under which the components look for their code.
    if (replacement.FindType("Kiro.Game.AdsGoogle_Custom") == nullptr) {
        NotingGoogle::DescribeMembers(replacement.AddType<NotingGoogle>("Kiro.Game.AdsGoogle_Custom"));
        NotingUnity::DescribeMembers(replacement.AddType<NotingUnity>("Kiro.Game.AdsUnity_Custom"));
        NotingFaceBook::DescribeMembers(replacement.AddType<NotingFaceBook>("Kiro.Game.AdsFaceBook_Custom"));
    }
    for (const char* name : {"AdsGoogle", "AdsUnity", "AdsFaceBook"}) {
        Platform::GameObject* network = Platform::GameObject::Find(name);
        ASSERT_NE(network, nullptr) << name;
        // Fetches the component through its common base and casts it across to the loading
        // interface, so one loop serves three different component types. Loading from the
        // replacement swaps the live half without recreating the object.
        dynamic_cast<App::ILoadCustomCode*>(network->GetComponent<App::KiroBehaviour>())
            ->LoadCustomCode(&replacement);
    }
    // Drops whatever was noted while the halves were put in place, so that only the resumes below
    // count.
    Reloads().clear();
    Platform::FrameDriver& driver = Platform::FrameDriver::Process();
    driver.SetApplicationPaused(true);
    // Pausing alone reloads nothing.
    EXPECT_TRUE(Reloads().empty());
    driver.SetApplicationPaused(false);
    driver.SetApplicationPaused(true);
    driver.SetApplicationPaused(false);
    // Two resumes give the three names twice, in turn order: Google, FaceBook, Unity.
    EXPECT_EQ(Reloads(), (std::vector<std::string>{"AdsGoogle", "AdsFaceBook", "AdsUnity", "AdsGoogle",
                                                   "AdsFaceBook", "AdsUnity"}));
    EXPECT_TRUE(DevLines(LogLevel::Error).empty());
    Reloads().clear();
}

TEST_F(AdsTest, NoOutcomeOrLoadSignalReachesAManagerThatIsGone) {
    // The two turns leave different things pending: on turn 0 the show has begun and its outcome
    // is due, on turn 1 the manager still waits for the load.
    const std::pair<const char*, int> cases[] = {{"an outcome on the way", 0},
                                                 {"the second network's load", 1}};
    for (const auto& [what, turn] : cases) {
        SCOPED_TRACE(what);
        Restart();
        Answers.clear();
        Start();
        FocusOn(turn);
        Ads().SetReady(turn, "Achievements", true);
        Manager().Show(Kind::ViewIllust, Caller("hint"));
        // Destroys the scene object that carries the manager in the same frame as the show, before
        // either signal can arrive.
        Platform::Destroy(&Manager().Owner());
        Step(6);
        EXPECT_FALSE(SS::Game::AdsMgr);
        // Both subscriptions made at creation must be given back, or the service would go on
        // calling for a manager that no longer exists.
        EXPECT_EQ(Ads().SubscriberCount(), 0u);
        EXPECT_TRUE(Answers.empty());
        EXPECT_TRUE(DevLines(LogLevel::Info).empty());
        EXPECT_TRUE(DevLines(LogLevel::Error).empty());
    }
}

TEST_F(AdsTest, TheNetworkHalvesDoWhatLittleTheyDoHere) {
    Start();
    auto& facebook = dynamic_cast<Game::AdsFaceBook_Custom&>(
        *Platform::GameObject::Find("AdsFaceBook")->GetComponent<Game::AdsFaceBook>()->Custom());
    int completions = 0;
    facebook.LoadAd(Kind::ViewIllust, [&] { ++completions; });
    // The completion has already run when the load returns; no frame is stepped in between.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(facebook.IsLoaded(Kind::ViewIllust));
    facebook.Show(Kind::ViewIllust, Caller("facebook"));

    // The routine nothing starts in this game: ten frames on, the waiting callback gets its state's result.
    using State = Game::AdsFaceBook_Custom::State;
    const std::pair<State, int32_t> states[] = {{State::Ready, 4},
                                                {State::CloseWithFail, 2},
                                                {State::CloseWithSkip, 1},
                                                {State::CloseWithSuccess, 0}};
    for (const auto& [state, result] : states) {
        // State and callback are both set before the routine starts, and each round gives a new
        // callback. The rounds follow one another ten frames apart, hence the answers in frames
        // 12, 22, 32 and 42.
        facebook.SetState(state);
        facebook.SetShowResult(Caller("callback " + std::to_string(result)));
        Platform::Routines().Start(facebook.AdsViewCallBack());
        Step(10);
    }

    Game::AdsUnity* unity = Platform::GameObject::Find("AdsUnity")->GetComponent<Game::AdsUnity>();
    // The third network never answers this show, which is why no "unity" entry appears in the
    // expected list.
    unity->Show(Kind::ViewIllust, Caller("unity"));
    EXPECT_FALSE(unity->IsLoaded(Kind::ViewIllust));

    // The first network waits for a load that never comes and gives up after three seconds; a second show
    // meanwhile is answered Unknown at once.
    Game::AdsGoogle* google = Platform::GameObject::Find("AdsGoogle")->GetComponent<Game::AdsGoogle>();
    // Both shows below are asked for in this frame, 42 after the four rounds above.
    const int64_t asked = FrameNow();
    google->Show(Kind::ViewIllust, Caller("google"));
    google->Show(Kind::ViewIllust, Caller("google again"));
    // Ten frames more than the three seconds need, so a second, unwanted answer would also be
    // caught.
    Step(190);
    // Listed in the order of answering: the second show is refused within its call and so stands
    // before the first, which gives up later.
    const std::vector<Answer>
        expected = {{"facebook", 4, 2},        {"callback 4", 4, 12}, {"callback 2", 2, 22},
                    {"callback 1", 1, 32},     {"callback 0", 0, 42}, {"google again", 4, asked},
                    {"google", 3, asked + 180}};  // 180 frames of a float 1/60 s pass 3 s
    EXPECT_EQ(Answers, expected);
}

}  // namespace
}  // namespace Kiro::Testing
