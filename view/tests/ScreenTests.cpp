/*
 * Checks how view screens are spawned, shown, hidden, reused and reported, by driving the
 * registry, the popup stack and the module control with test shells as the screens. ScreenTest
 * starts the view before each case, while EarlyScreenTest and the plain ViewTest cases begin
 * without it and start or load just what they need. Results are read from screen states, the hook
 * journal, logged development errors and the process trace; a Take call also empties what it
 * returns, so that the next assertion sees new entries. Step advances frames, so the number of
 * steps between a call and its assertion is part of what is tested.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/interface/AppProcess.h"
#include "base/interface/EnumSystem.h"
#include "platform/interface/ResourceLoader.h"
#include "platform/interface/Trace.h"
#include "platform/interface/UIText.h"
#include "view/interface/UILabelControl.h"
#include "view/tests/ViewFixture.h"

namespace {

using namespace Kiro;
using Kiro::Testing::Kind;
using Kiro::Testing::State;
using Kiro::Testing::TestShell;
using Kiro::Testing::ViewTest;

class ScreenTest : public ViewTest {
protected:
    // The fixture's own set-up comes first because StartView builds on it. Cases that derive from
    // ViewTest directly skip this start, which lets them act before the view exists.
    void SetUp() override {
        ViewTest::SetUp();
        StartView();
    }
    static Platform::Vector3 At(const View::IViewGroup& screen) { return screen.Transform().LocalPosition(); }
};

// A spawn makes the kind's object once, shows it at the camera's centre with z
// from its sorting order, and a later spawn of the hidden object reuses it with
// a new identifier; the old identifier no longer finds it.
TEST_F(ScreenTest, SpawnShowsAndReusesTheObjectWithANewIdentifier) {
    const View::ViewGroupId first = Spawn(Kind::GameTitle);
    // Identifiers count up from 1, which leaves 0 free to mean that there is no screen.
    EXPECT_EQ(first.Id(), 1);
    TestShell* title = Screen(first);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Owner().Name(), "GameTitle__VG");
    EXPECT_EQ(title->Owner().Parent(), SS::View::View_->ViewRoot());
    EXPECT_EQ(title->ViewGroupState(), State::Show);
    EXPECT_TRUE(title->Owner().ActiveSelf());
    EXPECT_TRUE(title->CC_IsDisplayGameScreen());
    EXPECT_EQ(At(*title).Z, -2.0f);  // sorting order 250 in the template
    // The sorting order is expressed through z alone: the canvas is expected to stay at 0 although
    // the template's order is 250.
    EXPECT_EQ(title->Canvas->SortingOrder(), 0);
    EXPECT_EQ(title->Spawns, 1);

    Registry().DestoryViewGroup(first);
    EXPECT_EQ(title->ViewGroupState(), State::UnShow);
    EXPECT_FALSE(title->Owner().ActiveSelf());
    // A hidden screen is moved to a parking place as well as deactivated. This one is place 6 of
    // the parking table: one column across gives 2315 + 2000 = 4315, and one row down gives 560 -
    // 3000 = -2440. The z from the last show is kept.
    EXPECT_EQ(At(*title).X, 4315.0f);
    EXPECT_EQ(At(*title).Y, -2440.0f);
    EXPECT_EQ(At(*title).Z, -2.0f);

    const View::ViewGroupId second = Spawn(Kind::GameTitle);
    EXPECT_EQ(second.Id(), 2);
    EXPECT_EQ(Screen(second), title);
    EXPECT_EQ(Registry().FindViewGroup(first), nullptr);
    EXPECT_FALSE(Registry().IsExistViewGroup(first));
    // The count stays at 1 although the registry has now spawned the kind twice, so the work a
    // shell counts here is not repeated for a reused object.
    EXPECT_EQ(title->Spawns, 1);
    EXPECT_EQ(CountObjects("GameTitle__VG"), 1u);
    EXPECT_EQ(title->ViewGroupState(), State::Show);
}

TEST_F(ScreenTest, AShownScreenIsNeverReused) {
    const View::ViewGroupId first = Spawn(Kind::GameMain);
    // The first screen is still in Show at this point, so there is no hidden object of the kind to
    // take and a second one has to be made.
    const View::ViewGroupId second = Spawn(Kind::GameMain);
    EXPECT_NE(Screen(first), Screen(second));
    EXPECT_EQ(CountObjects("GameMain__VG"), 2u);
    // With two screens of one kind the lookup by kind gives the earlier one. A kind that has no
    // screen gives identifier 0 instead of failing.
    EXPECT_EQ(Registry().ToViewGroupId(Kind::GameMain), first);
    EXPECT_EQ(Registry().ToViewGroupId(Kind::GameEnd).Id(), 0);
}

TEST_F(ScreenTest, AKindThatIsNoRowSpawnsNothing) {
    for (Kind kind : {Kind::None, static_cast<Kind>(0), static_cast<Kind>(6)}) {
        EXPECT_EQ(Spawn(kind).Id(), 0);
    }
    // The counter still stands at its first value, so a refused spawn uses up no identifier and
    // the next successful one would get 1. The empty view root shows that no object was left
    // behind either.
    EXPECT_EQ(View::ViewGroupId::IdCreator, 1);
    EXPECT_EQ(SS::View::View_->ViewRoot()->ChildCount(), 0u);
}

TEST_F(ScreenTest, ParkingPlacesOfTheNineKinds) {
    const Platform::Vector2 places[] = {{2315, 560},   {4315, 560},   {6315, 560},
                                        {8315, 560},   {10315, 560},  {2315, -2440},
                                        {4315, -2440}, {6315, -2440}, {8315, -2440}};
    for (int32_t index = 0; index < 9; ++index) {
        // Places fill rows of five, 2000 apart across and 3000 apart downwards, starting at (2315,
        // 560). Index 7 is column 2 of row 1, so it gives 2315 + 4000 = 6315 and 560 - 3000 =
        // -2440.
        const Platform::Vector2 at = View::IViewGroup::PositionOutOfCamera(index);
        EXPECT_EQ(at.X, places[index].X) << index;
        EXPECT_EQ(at.Y, places[index].Y) << index;
    }
}

TEST_F(ScreenTest, ShownZIsTheSortingOrderInWholeHundreds) {
    TestShell* title = Screen(Spawn(Kind::GameTitle));
    // The order is divided by 100, cut towards zero and negated, so a higher order lies at a lower
    // z. 199 gives 1 and then -1, 99 gives 0, and -150 gives -1 and then 1; rounding down would
    // have made that last one 2.
    const std::pair<int32_t, float> cases[] = {{250, -2}, {-150, 1}, {99, 0}, {-250, 2}, {199, -1}};
    for (const auto& [order, z] : cases) {
        title->SortingOrder = order;
        title->DisplayGameScreenInner();
        EXPECT_EQ(At(*title).Z, z) << order;
    }
}

// A show that does not start from UnShow is logged and still runs its hooks.
TEST_F(ScreenTest, ShowingAShownScreenIsLoggedAndShowsAgain) {
    TestShell* title = Screen(Spawn(Kind::GameTitle));
    // The spawn has already shown the screen once. Its journal entries and any errors are dropped
    // here so that the assertions below see the second show alone.
    TakeJournal();
    TakeDevErrors();
    title->CC_Display(false, true);
    EXPECT_EQ(TakeDevErrors(), std::vector<std::string>{
                                   "GameTitle__VG의 ViewGroupState == ReadyShow 이어야 한다. (현재 Show)"});
    EXPECT_EQ(TakeJournal(), std::vector<std::string>{"3 GameTitle__VG.BeforeShow false"});
    EXPECT_EQ(title->ViewGroupState(), State::Show);
    EXPECT_TRUE(title->IsShow());
}

// Hiding calls the immediate hook whatever the flags; showing calls BeforeShow only when flagged.
TEST_F(ScreenTest, HooksFollowTheFlags) {
    // The flags have to be set before the spawn, because the spawn itself performs the show whose
    // missing BeforeShow entry is checked.
    TestShell::Flags[Kind::GameOption] = View::ViewGroupOverride::Nothing;
    const View::ViewGroupId id = Spawn(Kind::GameOption);
    Registry().DestoryViewGroup(id);
    EXPECT_EQ(TakeJournal(),
              (std::vector<std::string>{"3 GameOption__VG.Init", "3 GameOption__VG.Unshow true"}));
}

// A screen closed during its after-show wait stays hidden, and so a later spawn reuses it.
TEST_F(ScreenTest, AScreenClosedDuringItsAfterShowWaitStaysHidden) {
    // The after-show hook is made to last five frames, which leaves a window in which the screen
    // is neither hidden nor fully shown.
    TestShell::AfterShowFrames[Kind::GameEnd] = 5;
    const View::ViewGroupId id = Registry().Spawn()->Popup()->GameEnd(true);
    TestShell* end = Screen(id);
    Step();
    EXPECT_EQ(end->ViewGroupState(), State::UnShowToShow);
    // The popup is closed in the middle of that wait and must be in UnShow at once, without
    // passing through Show.
    Popups().DestoryFront();
    EXPECT_EQ(end->ViewGroupState(), State::UnShow);
    // Six frames outlast the five-frame wait, so a leftover wait that still finished the show
    // would have put the state back to Show by now.
    Step(6);
    EXPECT_EQ(end->ViewGroupState(), State::UnShow);
    EXPECT_FALSE(end->Owner().ActiveSelf());
    EXPECT_EQ(Screen(Registry().Spawn()->Popup()->GameEnd(false)), end);
}

// The openers box their parameters with exactly their types.
TEST_F(ScreenTest, OpenersPassTheirParametersTyped) {
    // The first argument is spelled as int64_t because any_cast matches the stored type exactly: a
    // 637 boxed as a 32-bit integer would throw bad_any_cast below instead of being converted.
    TestShell* result = Screen(Registry().Spawn()->Main()->GameResult(int64_t{637}, 1200, true));
    // Openers fill four slots whatever number of arguments they take. The size is asserted first
    // because the following lines index the slots without a check, and a slot without an argument
    // holds an empty any.
    ASSERT_EQ(result->Parameters.size(), 4u);
    EXPECT_EQ(std::any_cast<int64_t>(result->Parameters[0]), 637);
    EXPECT_EQ(std::any_cast<int32_t>(result->Parameters[1]), 1200);
    EXPECT_EQ(std::any_cast<bool>(result->Parameters[2]), true);
    EXPECT_FALSE(result->Parameters[3].has_value());

    TestShell* popup =
        Screen(Registry().Spawn()->Popup()->GamePopup(K::View::PuzzlePopupEvent::E::ViewAdsAndGetHint, 3));
    EXPECT_EQ(std::any_cast<K::View::PuzzlePopupEvent::E>(popup->Parameters[0]),
              K::View::PuzzlePopupEvent::E::ViewAdsAndGetHint);
    EXPECT_EQ(std::any_cast<int32_t>(popup->Parameters[1]), 3);
    EXPECT_FALSE(popup->Parameters[2].has_value());
    EXPECT_EQ(std::any_cast<bool>(Screen(Registry().Spawn()->Popup()->GameEnd(true))->Parameters[0]), true);
    for (View::ViewGroupId id :
         {Registry().Spawn()->Main()->GameTitle(), Registry().Spawn()->Popup()->PausePopup()})
        for (const std::any& p : Screen(id)->Parameters) EXPECT_FALSE(p.has_value());
}

TEST_F(ScreenTest, TheRegistryClosesOnlyModulesMainScreens) {
    const View::ViewGroupId pause = Registry().Spawn()->Popup()->PausePopup();
    // Errors from the spawn are cleared so that the comparison below covers the refusal alone. The
    // expected message says that the screen is a popup and has to be removed through DestoryAll or
    // DestoryFront.
    TakeDevErrors();
    Registry().DestoryViewGroup(pause);
    EXPECT_EQ(
        TakeDevErrors(),
        std::vector<std::string>{"PausePopup__VG은 Popup이다. 제거하려면 SS.View.ViewGroup.Popup.DestoryAll, "
                                 "SS.View.ViewGroup.Popup.DestoryFront를 사용해야 한다."});
    // The refusal leaves the popup on the stack, so the popup control and the registry still agree
    // about it.
    EXPECT_EQ(Popups().Count(), 1);

    // A shown main screen that is no module's main screen stays shown.
    Modules().BeginAddViewGroupModule(nullptr);
    // Spawning between Begin with a null module and End keeps this screen from becoming the main
    // screen of a module.
    const View::ViewGroupId loose = Spawn(Kind::GameOption);
    Modules().EndAddViewGroupModule();
    // The screen is displayed explicitly so that it is surely in Show. The unchanged state after
    // the destroy call then shows that the registry left it alone.
    Screen(loose)->CC_Display(false, true);
    Registry().DestoryViewGroup(loose);
    EXPECT_EQ(Screen(loose)->ViewGroupState(), State::Show);
    // An identifier that names no screen must be accepted quietly; the case passes if this call
    // simply returns.
    Registry().DestoryViewGroup(View::ViewGroupId());
}

TEST_F(ScreenTest, WaitingForAStateEndsAtItOrAfterSixHundredFrames) {
    const View::ViewGroupId id = Spawn(Kind::GameTitle);
    App::AppProcess& process = *SS::App::Process;
    // Neither of these two waits is given a frame to run in. An unknown screen and a state that is
    // already reached must both end the wait while it is being started.
    auto missing = process.KiroStartCoroutine(Registry().WaitState(View::ViewGroupId(), State::Show));
    auto reached = process.KiroStartCoroutine(Registry().WaitState(id, State::Show));
    EXPECT_FALSE(Platform::Routines().IsRunning(missing->coroutine));
    EXPECT_FALSE(Platform::Routines().IsRunning(reached->coroutine));
    auto never = process.KiroStartCoroutine(Registry().WaitState(id, State::ShowToUnShow));
    // The limit is checked on both sides: after 599 frames the wait still runs, and frame 600 ends
    // it although ShowToUnShow was not reached.
    Step(599);
    EXPECT_TRUE(Platform::Routines().IsRunning(never->coroutine));
    Step();
    EXPECT_FALSE(Platform::Routines().IsRunning(never->coroutine));
}

// The run's trace tells each spawn with its kind and identifier, each show and
// hide with the screen's object, and each popup put on the stack.
TEST_F(ScreenTest, SpawnsShowsHidesAndPopupsAreTraced) {
    std::ostringstream trace;
    Platform::ProcessTrace().SetOutput(&trace);
    const View::ViewGroupId title = Spawn(Kind::GameTitle);
    // The popup is spawned from inside the next frame, so its entries carry frame number 4, while
    // the title spawned before the step carries 3. The hides that follow the step happen without a
    // further one and keep 4.
    ScheduleInFrame([] { Registry().Spawn()->Popup()->PausePopup(); });
    Step();
    Popups().DestoryFront();
    Registry().DestoryViewGroup(title);
    // The output is detached before the text is compared, because the trace holds a pointer to a
    // local stream that is gone when the test returns.
    Platform::ProcessTrace().SetOutput(nullptr);
    EXPECT_EQ(trace.str(),
              "3 view-spawn GameTitle 1\n3 view-show GameTitle__VG\n4 view-spawn PausePopup 2\n"
              "4 popup-add PausePopup__VG\n4 view-show PausePopup__VG\n4 view-hide PausePopup__VG\n"
              "4 view-hide GameTitle__VG\n");
}

// A screen whose template is copied before view start-up joins the registry
// when it starts; one copied before the app manager may update waits for it.
class EarlyScreenTest : public ViewTest {};

// Nothing is running when this test begins, so the order of the calls is the subject: make the
// screen, start the app, initialise the view, then display.
TEST_F(EarlyScreenTest, ScreensMadeEarlyJoinTheRegistryAndShowOnceReady) {
    Platform::GameObject* made = Platform::Scene::Active().Instantiate(
        "R/ViewGroup_MiniGame/ViewGroup/Prefabs_ViewGroup/PausePopup__VG");
    ASSERT_NE(made, nullptr);
    TestShell* pause = made->GetComponent<TestShell>();
    // Without a view to join, the new screen waits in the temporary store and its state stays
    // None. The view's initialisation below has to empty that store.
    EXPECT_EQ(SS::Inner::View::TempViewGroupStore.size(), 1u);
    EXPECT_EQ(pause->ViewGroupState(), State::None);
    StartApp();
    SS::Inner::Init::ViewInit::Init();
    EXPECT_TRUE(SS::Inner::View::TempViewGroupStore.empty());
    auto showing = SS::App::Process->KiroStartCoroutine(pause->CC_DisplayPopup());
    int frames = 0;
    // The loop stops at the first state other than None, so the Show expected after it must be
    // reached without a visible stop in between. The limit of ten frames turns a screen that does
    // not start into a failed assertion instead of an endless loop.
    while (pause->ViewGroupState() == State::None && frames < 10) {
        Step();
        ++frames;
    }
    EXPECT_EQ(pause->ViewGroupState(), State::Show);
    // More than one frame must have passed, which shows that the display request really waited for
    // the screen to become ready.
    EXPECT_GT(frames, 1);
    EXPECT_EQ(pause->Owner().Parent(), SS::View::View_->ViewRoot());
    EXPECT_TRUE(pause->CanUpdate());
    EXPECT_FALSE(Platform::Routines().IsRunning(showing->coroutine));
    // The registry knows it: a spawn of its kind reuses it.
    pause->CC_Undisplay(false, false);
    EXPECT_EQ(Screen(Registry().Spawn()->Popup()->PausePopup()), pause);
}

// A wait for a state that does not come logs every frame after the thousandth.
TEST_F(ScreenTest, AWaitForAStateThatDoesNotComeKeepsLogging) {
    TestShell* title = Screen(Spawn(Kind::GameTitle));
    TakeDevErrors();
    auto waiting = SS::App::Process->KiroStartCoroutine(title->CC_WaitState(State::ShowToUnShow));
    // Frames 1 to 999 pass silently, then frames 1000 and 1001 log one line each, which is why two
    // equal lines are expected.
    Step(999);
    EXPECT_TRUE(TakeDevErrors().empty());
    Step(2);
    const std::string line =
        "GameTitle__VG의 ViewGroupState가 ShowToUnShow이 되려고 너무 많이 기다리고 있다. 현재 = Show";
    EXPECT_EQ(TakeDevErrors(), (std::vector<std::string>{line, line}));
    // The wait has gone on past the 600 frames at which the registry's own wait gives up. Reaching
    // the state is what ends it here, and the logging stops with it.
    title->SetViewGroupState(State::ShowToUnShow);
    Step(2);
    EXPECT_FALSE(Platform::Routines().IsRunning(waiting->coroutine));
    EXPECT_TRUE(TakeDevErrors().empty());
}

// The framework components' halves of the wrong kind are reported by name.
TEST_F(ViewTest, AComponentsHalfOfTheWrongKindIsReported) {
    // The class has just the common object base and none of the interfaces the components ask for,
    // so registering it under a component's class name makes the lookup succeed and the interface
    // check fail.
    class Lacking final : public KiroSystem::Object {};
    KiroSystem::LoadedAssembly replacement("ComponentReplacement");
    auto lacking = [&](const App::SplitClass& split) {
        replacement.AddType<Lacking>(split.CustomClassName());
        return std::string(split.CustomClassName());
    };
    lacking(View::ViewView::Split);
    lacking(View::ViewViewGroup::Split);
    lacking(View::ViewGroupModuleControl::Split);
    lacking(View::ViewGroupPopupControl::Split);
    EXPECT_EQ(App::PassiveHalf<View::ViewView>().LoadCustomCode(nullptr, &replacement, nullptr), nullptr);
    EXPECT_EQ(View::ViewViewGroup_Passive().LoadCustomCode(nullptr, &replacement, nullptr), nullptr);
    EXPECT_EQ(App::PassiveHalf<View::ViewGroupModuleControl>().LoadCustomCode(nullptr, &replacement, nullptr),
              nullptr);
    EXPECT_EQ(App::PassiveHalf<View::ViewGroupPopupControl>().LoadCustomCode(nullptr, &replacement, nullptr),
              nullptr);
    // The messages are expected in the order of the four loads, and each names the class and the
    // interface that its component requires.
    EXPECT_EQ(
        DevErrors(),
        (std::vector<std::string>{
            "Kiro.View.ViewView_Custom은 IViewViewCustom, IDynamicCompileCode를 를 상속 받아야 한다.",
            "Kiro.View.ViewViewGroup_Custom은 IViewViewGroupCustom, IDynamicCompileCode를 를 상속 받아야 "
            "한다.",
            "Kiro.View.ViewGroupModuleControl_Custom은 IViewGroupModuleControlCustom, IDynamicCompileCode를 "
            "를 "
            "상속 받아야 한다.",
            "Kiro.View.ViewGroupPopupControl_Custom은 IViewGroupPopupControlCustom, IDynamicCompileCode를 를 "
            "상속 받아야 한다.",
        }));
}

// A screen's labels take the font of the current language when it is shown,
// once per change of language.
TEST_F(ViewTest, LabelsAreFontedOncePerLanguage) {
    using K::KiroSystem::Localization;
    using View::Contol::UILabelControl;
    // The fonts are loaded from resources, so the root has to be set before GetFont is called.
    Platform::ResourceLoader::Process().SetRoot(KIRO_PACK_ROOT);
    // The focused language is shared by the whole process, so it is put back at the end. The
    // assertion that can leave the test early stands before the first change of it.
    const K::KiroSystem::Localization previous = KiroSystem::EnumSystem::FocusLocalization;
    TestShell* screen = Platform::GameObject::Create("Screen")->AddComponent<TestShell>();
    Platform::GameObject* text = Platform::GameObject::Create("Score", &screen->Owner());
    Platform::UIText* widget = text->AddComponent<Platform::UIText>();
    // The empty second entry checks that a screen with an unfilled label slot can still be given
    // its fonts.
    screen->Labels = {text->AddComponent<UILabelControl>(), nullptr};
    const std::shared_ptr<Platform::Font> korean = UILabelControl::GetFont(Localization::KR);
    const std::shared_ptr<Platform::Font> others = UILabelControl::GetFont(Localization::US);
    ASSERT_TRUE(korean && others && korean != others);

    KiroSystem::EnumSystem::FocusLocalization = Localization::KR;
    screen->EnsureFont();
    EXPECT_EQ(widget->GetFont(), korean);
    // Another font is set by hand as a marker. If the next call applied the font again within the
    // same language, the marker would be overwritten with the Korean one.
    widget->SetFont(others);
    screen->EnsureFont();
    EXPECT_EQ(widget->GetFont(), others);
    EXPECT_EQ(screen->Localization(), Localization::KR);
    KiroSystem::EnumSystem::FocusLocalization = Localization::JP;
    // Japanese uses the same font object as US, so the widget is first set to the Korean font;
    // otherwise the expected font would be there already and prove nothing.
    widget->SetFont(korean);
    screen->EnsureFont();
    EXPECT_EQ(widget->GetFont(), others);
    KiroSystem::EnumSystem::FocusLocalization = previous;
}

// A hand-written half that lacks the screen's bases is reported by name.
TEST_F(ViewTest, AScreensHalfOfTheWrongKindIsReported) {
    class Lacking final : public KiroSystem::Object {};
    KiroSystem::LoadedAssembly replacement("ScreenReplacement");
    // The two registrations are opposites: this type names a screen base but its class is a plain
    // object, while the next is a proper screen half registered without a base. The first load
    // still returns an object and the second returns null, yet both are reported.
    replacement.AddType<Lacking>("Kiro.View.ViewGroup.PausePopup__VG_Custom")
        .AddBase("Kiro.View.ViewGroup.IPausePopup__VG_Custom");
    replacement.AddType<Testing::TestScreenHalf>("Kiro.View.ViewGroup.GameMain__VG_Custom");
    View::ViewGroup::ScreenPassive pausePassive("PausePopup");
    View::ViewGroup::ScreenPassive mainPassive("GameMain");
    EXPECT_NE(pausePassive.LoadCustomCode(nullptr, &replacement, nullptr), nullptr);
    EXPECT_EQ(mainPassive.LoadCustomCode(nullptr, &replacement, nullptr), nullptr);
    EXPECT_EQ(DevErrors(), (std::vector<std::string>{
                               "Kiro.View.ViewGroup.PausePopup__VG_Custom은 IPausePopup__VGCustom, "
                               "IDynamicCompileCode를 를 상속 받아야 한다.",
                               "Kiro.View.ViewGroup.GameMain__VG_Custom은 IGameMain__VGCustom, "
                               "IDynamicCompileCode를 를 상속 받아야 한다.",
                           }));
    // A fitting half is made fresh and given no Init.
    EXPECT_NE(
        dynamic_cast<Testing::TestScreenHalf*>(mainPassive.LoadCustomCode(nullptr, nullptr, nullptr).get()),
        nullptr);
    // Loading makes the half but does not initialise it; IsInit turns true with GameDataInit. The
    // same passive refused a half a moment ago, so a failed load does not block a later one.
    EXPECT_FALSE(mainPassive.IsInit());
    mainPassive.GameDataInit(nullptr);
    EXPECT_TRUE(mainPassive.IsInit());
}

}  // namespace
