/*
 * These tests run a stack of screen scopes through pushes and pops, and check which screens are
 * shown, what is counted and what is reported. A test makes screens from templates, registers them
 * in the stack's memory, and prepares entries for the next scope; a push then turns those entries
 * into the current scope. Pushes and waiting pops are routines, so they advance with the frames
 * the fixture steps, while the NoWait forms finish within the call. The stack under test is a
 * member of the fixture, but the screen position factors are static and are put back after each
 * test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/interface/Exceptions.h"
#include "platform/interface/JsonResource.h"
#include "platform/interface/ResourceLoader.h"
#include "platform/interface/Scene.h"
#include "view/interface/IView.h"
#include "view/tests/ViewFixture.h"

namespace {

using namespace Kiro;
using Kiro::Testing::Kind;
using Kiro::Testing::State;
using Kiro::Testing::TestShell;
using Kiro::Testing::ViewTest;
using Loading = K::View::LoadingViewType::E;

// Gives the tests a stack of their own, separate from the view the fixture starts.
class TestView final : public View::IView {
public:
    TestView() : IView(nullptr) {}
};

class ScopeStackTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        StartView();
    }
    // AddPosition and MulPosition are static and would carry over into the next test. They are
    // reset before the base class tears the rest down.
    void TearDown() override {
        View::IView::AddPosition = {0, 0};
        View::IView::MulPosition = {0, 0};
        ViewTest::TearDown();
    }
    // A screen of the kind, made from its template and kept in the stack's memory.
    TestShell* Make(Kind kind) {
        // For GameTitle the path ends in "GameTitle__VG", and the journal and object-count checks
        // rely on that same name.
        Platform::GameObject* made =
            Platform::Scene::Active().Instantiate("R/ViewGroup_MiniGame/ViewGroup/Prefabs_ViewGroup/" +
                                                  std::string(ViewGroup_Extention::ToString(kind)) + "__VG");
        TestShell* screen = made->GetComponent<TestShell>();
        Stack.AddViewGroupInMemory(screen);
        return screen;
    }
    // Adds the screen to the scope the next push will use; nothing is shown yet. The entry is
    // returned because removal works on the entry, not on the screen.
    std::shared_ptr<View::ViewScope> Prepare(TestShell* screen, std::string text = {}) {
        auto entry = std::make_shared<View::ViewScope>(std::move(text));
        entry->ViewGroup = screen;
        Stack.AddCurrentShowViewGroups(entry);
        return entry;
    }
    // Runs a routine of the stack to its end.
    void Run(Platform::Routine routine, int mostFrames = 400) {
        // The limit of 400 frames lies above the 200 a push may wait for an unready screen, so
        // reaching it means the routine is stuck. The ASSERT leaves this helper but not the
        // calling test.
        Platform::RoutineHandle handle = Platform::Routines().Start(std::move(routine));
        for (int i = 0; i < mostFrames && Platform::Routines().IsRunning(handle); ++i) Step();
        ASSERT_FALSE(Platform::Routines().IsRunning(handle));
    }
    // Puts a resource in the loader's cache that nothing else holds.
    std::weak_ptr<Platform::JsonResource> CacheALooseResource() {
        Resources.Write("R/Loose.json", "{}");
        // The strong pointer from Load ends with this statement as it turns into a weak one. The
        // cache is then the sole holder, and expired() tells whether the cache has let go.
        return Platform::ResourceLoader::Process().Load<Platform::JsonResource>("R/Loose");
    }

    TestView Stack;
};

TEST_F(ScopeStackTest, EntriesOfTheNextScopeFillFreedSlotsFirst) {
    TestShell* title = Make(Kind::GameTitle);
    TestShell* option = Make(Kind::GameOption);
    auto first = Prepare(title);
    auto second = Prepare(option);
    Stack.RemoveCurrentShowViewGroups(first);
    auto third = Prepare(Make(Kind::GameMain));
    // Nothing has been pushed, so the scope being prepared is at level 0. Removing first empties
    // slot 0, and third takes that slot ahead of second instead of being appended.
    const auto& entries = Stack.s_ViewGroupScopesList.at(0).CurrentShowViewGroups;
    EXPECT_EQ(entries, (std::vector<std::shared_ptr<View::ViewScope>>{third, second}));

    // No entry holds title any more, so removing this one finds nothing. That is reported with the
    // kind's name and does not throw.
    auto stranger = std::make_shared<View::ViewScope>();
    stranger->ViewGroup = title;
    Stack.RemoveCurrentShowViewGroups(stranger);
    EXPECT_EQ(DevErrors(),
              std::vector<std::string>{"ViewGroup GameTitle을 s_ViewGroupScopes 에서 찾지 못했다"});
}

// A push hides the screens of the scope below that the new scope does not hold
// and shows the new ones; a screen of a kind both hold stays shown. A pop
// reveals the scope below the same way.
TEST_F(ScopeStackTest, PushAndPopShowAndHideByKind) {
    // Level 0 holds title and main, level 1 holds title and option. Only title is in both, so the
    // second push must hide main, show option and leave title alone.
    TestShell* title = Make(Kind::GameTitle);
    TestShell* main = Make(Kind::GameMain);
    TestShell* option = Make(Kind::GameOption);
    Prepare(title);
    Prepare(main);
    Run(Stack.PushStackViewGroups(Loading::None, nullptr));
    EXPECT_EQ(title->ViewGroupState(), State::Show);
    EXPECT_EQ(main->ViewGroupState(), State::Show);

    Prepare(title);
    Prepare(option);
    bool before = false;
    // Empties the journal of the first push, where title really was shown. A BeforeShow line for
    // title found after the second push would mean it was shown again.
    TakeJournal();
    // The callback runs once the screens of the old scope are hidden, which is why main can
    // already be seen as UnShow inside it.
    Run(Stack.PushStackViewGroups(Loading::None, [&] { before = main->ViewGroupState() == State::UnShow; }));
    EXPECT_TRUE(before);
    EXPECT_EQ(title->ViewGroupState(), State::Show);
    EXPECT_EQ(option->ViewGroupState(), State::Show);
    for (const std::string& line : TakeJournal())
        EXPECT_EQ(line.find("GameTitle__VG.BeforeShow"), std::string::npos);
    // The index counts from zero, so the second push brings it to 1.
    EXPECT_EQ(Stack.s_CreentViewGroupsScopeIndex, 1);

    // A pop comes in two halves, and Begin has to finish before End is run.
    Run(Stack.BeginPopStackViewGroups(Loading::None, 0));
    Run(Stack.EndPopStackViewGroups());
    EXPECT_EQ(option->ViewGroupState(), State::UnShow);
    EXPECT_EQ(main->ViewGroupState(), State::Show);
    EXPECT_EQ(title->ViewGroupState(), State::Show);
    // Two pushes and one pop make three; the End half adds nothing.
    EXPECT_EQ(Stack.ViewStackChangeCount(), 3);
    // A popped level keeps its entries.
    EXPECT_EQ(Stack.s_ViewGroupScopesList.size(), 2u);
}

TEST_F(ScopeStackTest, AnUnreadyScreenIsWaitedForTwoHundredFramesAtMost) {
    TestShell* title = Make(Kind::GameTitle);
    title->SetViewGroupState(State::InnerProcess);
    Prepare(title);
    // Started by hand rather than through Run, because the exact frame on which it ends matters.
    // After 199 frames it still waits, and the 200th ends it. The screen keeps its InnerProcess
    // state: the push gives up and does not force it to show.
    Platform::RoutineHandle push =
        Platform::Routines().Start(Stack.PushStackViewGroups(Loading::None, nullptr));
    Step(199);
    EXPECT_TRUE(Platform::Routines().IsRunning(push));
    Step();
    EXPECT_FALSE(Platform::Routines().IsRunning(push));
    EXPECT_EQ(title->ViewGroupState(), State::InnerProcess);
}

// A pop with a skip count turns the next pops within 5 s of each other into pops
// with the default loading kind, which free what nothing holds.
TEST_F(ScopeStackTest, SkippedPopsUnloadUnusedResources) {
    // Five levels leave room for the four pops below.
    for (int level = 0; level < 5; ++level) {
        Prepare(Make(Kind::GameTitle));
        Run(Stack.PushStackViewGroups(Loading::None, nullptr));
    }
    // All four pops ask for Loading::None. The one with skip count 2 unloads, and so do the two
    // after it, though they pass 0. The fourth finds the count used up and leaves the cached
    // resource in place.
    const std::pair<int32_t, bool> pops[] = {{2, true}, {0, true}, {0, true}, {0, false}};
    for (const auto& [skip, unloads] : pops) {
        std::weak_ptr<Platform::JsonResource> loose = CacheALooseResource();
        Run(Stack.BeginPopStackViewGroups(Loading::None, skip));
        EXPECT_EQ(loose.expired(), unloads) << skip;
    }
    Stack.SetSkipStack(2);
    // 301 frames of 1/60 s make about 5.02 s, just past the 5 s limit, and the remaining count
    // drops to 0.
    Step(301, 1.0f / 60.0f);  // a little over 5 s
    EXPECT_EQ(Stack.SkipStack(), 0);
    // A negative count is taken as 0.
    Stack.SetSkipStack(-3);
    EXPECT_EQ(Stack.SkipStack(), 0);
}

TEST_F(ScopeStackTest, APushWithoutItsScopeFailsAfterCountingIt) {
    // Nothing was prepared, so there is no scope to move to. The routine is advanced by hand so
    // that the exception reaches the test. It comes from the first Advance, not from the call that
    // makes the routine, and by then the index and the change count have already moved.
    Platform::Routine push = Stack.PushStackViewGroups(Loading::None, nullptr);
    EXPECT_THROW(push.Advance(), ArgumentOutOfRangeException);
    EXPECT_EQ(Stack.s_CreentViewGroupsScopeIndex, 0);
    EXPECT_EQ(Stack.ViewStackChangeCount(), 1);
    // Clears what the failed push counted, so the pop starts from an empty stack and has no scope
    // to work on.
    Stack.Reset();
    Platform::Routine pop = Stack.BeginPopStackViewGroups(Loading::None, 0);
    EXPECT_THROW(pop.Advance(), ArgumentOutOfRangeException);
}

TEST_F(ScopeStackTest, PopsWithoutRoutinesReportWhatNeedsOne) {
    // Marks option as a screen that wants to wait before it is hidden, which a pop without a
    // routine cannot do.
    TestShell::Flags[Kind::GameOption] = View::ViewGroupOverride::WaitBeforeUnshow;
    TestShell* title = Make(Kind::GameTitle);
    TestShell* option = Make(Kind::GameOption);
    Prepare(title);
    Run(Stack.PushStackViewGroups(Loading::None, nullptr));
    Prepare(option);
    Run(Stack.PushStackViewGroups(Loading::None, nullptr));
    EXPECT_EQ(title->ViewGroupState(), State::UnShow);
    int popups = 0;
    Stack.UnDisplayAllPopup = [&] { ++popups; };
    // Two things here call for a routine: the default loading kind and the waiting screen. The
    // same message is therefore expected twice. Option stays shown, title below it is revealed all
    // the same, and the popups are dismissed once.
    Stack.BeginPopStackViewGroupsNoWait(Loading::Default);
    EXPECT_EQ(option->ViewGroupState(), State::Show);
    EXPECT_EQ(title->ViewGroupState(), State::Show);
    EXPECT_EQ(popups, 1);
    // With a loading view set, the End half has something to wait for as well and adds its own
    // message.
    Stack.s_LoadingView = option;
    Stack.EndPopStackViewGroupsNoWait();
    const std::string wait =
        "BeginPopStackViewGroupsStartNoWait 대신 BeginPopStackViewGroupsStart를 사용 해야 한다.";
    EXPECT_EQ(DevErrors(),
              (std::vector<std::string>{wait, wait,
                                        "EndPopStackViewGroupsNoWait 대신 EndPopStackViewGroups 사용 "
                                        "해야 한다."}));
}

TEST_F(ScopeStackTest, InMemoryScreensByKindAndState) {
    TestShell* first = Make(Kind::GameMain);
    TestShell* second = Make(Kind::GameMain);
    Make(Kind::GameTitle);
    // Shows second directly, without a push, so that the two GameMain screens differ in state.
    second->CC_Display(false, true);
    // State::None works as a filter that accepts every state. The index counts matching screens:
    // second is number 0 among the shown ones and number 1 among all GameMain screens.
    EXPECT_EQ(Stack.ViewGroupCount(Kind::GameMain, State::None), 2);
    EXPECT_EQ(Stack.GetViewGroup(0, Kind::GameMain, State::Show), second);
    EXPECT_EQ(Stack.GetViewGroup(1, Kind::GameMain, State::None), second);
    bool isCreated = true;
    // An existing screen is handed back with isCreated false. For GameEnd, which has none in
    // memory, the result is null and the flag is true.
    EXPECT_EQ(Stack.SpawnViewGroupInMemory(Kind::GameMain, 0, isCreated), first);
    EXPECT_FALSE(isCreated);
    EXPECT_EQ(Stack.SpawnViewGroupInMemory(Kind::GameEnd, 0, isCreated), nullptr);
    EXPECT_TRUE(isCreated);
    Stack.DestoryViewGroup(first);
    // The destroyed screen no longer counts and its object is gone, but the list keeps its length
    // of 3, so its size is not the number of live screens.
    EXPECT_EQ(Stack.ViewGroupCount(Kind::GameMain, State::None), 1);
    EXPECT_EQ(Stack.s_InMemoryViewGroups.size(), 3u);
    EXPECT_EQ(CountObjects("GameMain__VG"), 1u);

    // The multiplier starts at zero, so every position maps to 0 until it is set. With a factor of
    // 2 and no offset, 50 becomes 100.
    EXPECT_EQ(Stack.ScreenPosToGamePos(Platform::Vector2{40, 50}).X, 0.0f);
    View::IView::MulPosition = {2, 2};
    EXPECT_EQ(Stack.ScreenPosToGamePos(Platform::Vector3{40, 50, 3}).Y, 100.0f);
    // Repeated calls return the same root, and it is not shared with the global view.
    Platform::GameObject* root = Stack.ViewRoot();
    EXPECT_EQ(Stack.ViewRoot(), root);
    EXPECT_NE(root, SS::View::View_->ViewRoot());
}

}  // namespace
