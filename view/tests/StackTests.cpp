#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/interface/ResourceLoader.h"
#include "platform/interface/UIImage.h"
#include "view/interface/ViewGroupPopupControl_Custom.h"
#include "view/tests/ViewFixture.h"

namespace {

using namespace Kiro;
using Kiro::Testing::Kind;
using Kiro::Testing::State;
using Kiro::Testing::TestShell;
using Kiro::Testing::ViewTest;
using Fade = View::ViewGroupPopupControl_Custom;

class StackTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        StoreTemplate("ViewViewGroup", R"({"name": "ViewViewGroup",
            "components": [{"type": "ViewViewGroup", "properties": {"popupBG": "PopupBG"}}],
            "children": [{"name": "PopupBG", "active": false,
                          "components": [{"type": "Canvas"}, {"type": "Image", "properties": {"color": [0, 0, 0, 1]}}]}]})");
        StartView();
        ASSERT_NE(Registry().PopupBG(), nullptr);
    }
    static int32_t Order(View::ViewGroupId id) { return Screen(id)->Canvas->SortingOrder(); }
    static Platform::UIImage& Dim() { return *Registry().PopupBG(); }
};

// Main screens stack as modules: each later module sorts above the earlier ones,
// which stay shown, and closing one hides it and sorts the ones above again.
TEST_F(StackTest, ModulesSortByTheirPlaceAndCloseFromAnyPlace) {
    const View::ViewGroupId title = Spawn(Kind::GameTitle);    // Main
    const View::ViewGroupId option = Spawn(Kind::GameOption);  // Main_1
    EXPECT_EQ(Order(title), 0);
    EXPECT_EQ(Order(option), 21);
    EXPECT_EQ(Modules().Count(), 2);
    EXPECT_EQ(Screen(title)->ViewGroupState(), State::Show);
    EXPECT_EQ(Modules().CurrentViewGroupModule()->Main.Get(), Screen(option));

    Registry().DestoryViewGroup(option);
    EXPECT_EQ(Screen(title)->ReferenceCount(), 1);
    EXPECT_EQ(Registry().FindViewGroup(option)->ReferenceCount(), 0);
    EXPECT_EQ(Registry().FindViewGroup(option)->ViewGroupState(), State::UnShow);
    EXPECT_EQ(Modules().Count(), 1);
    EXPECT_EQ(Order(title), 0);

    const View::ViewGroupId tutorial = Spawn(Kind::GameTutorial);  // Main_2
    EXPECT_EQ(Order(tutorial), 41);
    Registry().DestoryViewGroup(title);
    EXPECT_EQ(Screen(title)->ViewGroupState(), State::UnShow);
    EXPECT_EQ(Order(tutorial), 40);
    EXPECT_EQ(Modules().GetByIndex(0)->Main.Get(), Screen(tutorial));
    Registry().DestoryViewGroup(title);
    EXPECT_EQ(Modules().Count(), 1);

    EXPECT_EQ(Modules().GetByIndex(-1), nullptr);
    EXPECT_EQ(Modules().GetByIndex(1), nullptr);
    Registry().DestoryViewGroup(tutorial);
    EXPECT_EQ(Modules().CurrentViewGroupModule(), nullptr);
}

TEST_F(StackTest, OnlyAMainScreenOpensAModule) {
    TestShell* pause = Screen(Registry().Spawn()->Popup()->PausePopup());
    TakeDevErrors();
    Modules().BeginAddViewGroupModule(pause);
    EXPECT_TRUE(Modules().IsAdding());
    Modules().EndAddViewGroupModule();
    EXPECT_FALSE(Modules().IsAdding());
    EXPECT_EQ(Modules().Count(), 0);
    EXPECT_EQ(TakeDevErrors(), std::vector<std::string>{"Main ViewGroup Module이 될 수 있는 것은 오직 "
                                                        "ViewGroupCategory == Main인 것이다. 현재 값 Popup"});

    // Dependencies are taken only during an addition, and never popups.
    EXPECT_EQ(Modules().AcquireNewOrExistDependencyViewGroup(Kind::GameMain), nullptr);
    Modules().BeginAddViewGroupModule(Screen(Spawn(Kind::GameTitle)));
    Modules().AddDependencyViewGroup(pause);
    Modules().EndAddViewGroupModule();
    EXPECT_EQ(TakeDevErrors(),
              (std::vector<std::string>{
                  "AddDependency는 BeginAddViewGroupModule와 EndAddViewGroupModule 사이에 호출 되어야 "
                  "한다.",
                  "\"TestShell\"은 ViewGroupCategory == Popup이다 AddDependencyViewGroup 할 수 없다"}));
}

// A spawned popup sorts by its band at once and is shown at the end of the same
// frame; the dim background comes on in the next frame and rises to 0.8 in
// about 0.27 s of unscaled time, whatever the time scale.
TEST_F(StackTest, APopupShowsAtTheEndOfItsFrameOverARisingDim) {
    Platform::Frame().SetTimeScale(0.25f);
    View::ViewGroupId popup;
    ScheduleInFrame(
        [&] { popup = Registry().Spawn()->Popup()->GamePopup(K::View::PuzzlePopupEvent::E::ExitGame, 0); });
    Step();
    EXPECT_EQ(Order(popup), 200);
    EXPECT_EQ(Screen(popup)->ViewGroupState(), State::Show);
    EXPECT_FALSE(Dim().Owner().ActiveSelf());
    Step();
    EXPECT_TRUE(Dim().Owner().ActiveSelf());
    EXPECT_NEAR(Dim().GetColor().A, std::sin(std::numbers::pi * 1.1 / 60), 1e-5);
    int steps = 1;
    while (Dim().GetColor().A < 0.8f && steps < 100) {
        Step();
        ++steps;
    }
    EXPECT_EQ(steps, 17);
    EXPECT_EQ(Dim().GetColor().A, 0.8f);
    EXPECT_EQ(Dim().GetColor().R, 0.0f);

    Popups().DestoryFront();
    EXPECT_EQ(Screen(popup)->ViewGroupState(), State::UnShow);
    EXPECT_EQ(Popups().Count(), 0);
    EXPECT_EQ(Popups().GetFrontViewGroupId().Id(), 0);
    Step(16);
    EXPECT_TRUE(Dim().Owner().ActiveSelf());
    Step();
    EXPECT_FALSE(Dim().Owner().ActiveSelf());
    EXPECT_EQ(Dim().GetColor().A, 0.0f);
}

// One step of the fade. A step longer than the rest of a quarter turn ends at
// its end, so one long frame neither leaves the dim low on the way up nor
// turns it back on on the way down.
TEST_F(StackTest, FadeSteps) {
    struct Case {
        float Alpha;
        double Seconds;
        bool Rising;
        float After;
        bool Off;
    };
    const Case cases[] = {
        {0.0f, 0.1, true, static_cast<float>(std::sin(0.1 * std::numbers::pi * 1.1f)), false},
        {0.5f, 0.0, true, 0.5f, false},
        {0.0f, 1.0, true, 0.8f, false},  // sin(3.46) would be negative
        {0.0f, 0.7, true, 0.8f, false},  // sin(2.42) would be 0.66
        {0.8f, 0.3, false, 0.0f, true},
        {0.8f, 1.5, false, 0.0f, true},  // cos(5.83) would be positive again
        {0.8f, 0.1, false, static_cast<float>(std::cos(std::acos(0.8f) + 0.1 * std::numbers::pi * 1.1f)),
         false},
    };
    for (const Case& c : cases) {
        const Fade::FadeStep step = Fade::Fade(c.Alpha, c.Seconds, c.Rising);
        EXPECT_NEAR(step.Alpha, c.After, 1e-6) << c.Alpha << " " << c.Seconds;
        EXPECT_EQ(step.Off, c.Off) << c.Alpha << " " << c.Seconds;
    }
}

TEST_F(StackTest, APopupWithAnAfterShowWaitShowsWhenItsWaitEnds) {
    TestShell::AfterShowFrames[Kind::GameEnd] = 3;
    View::ViewGroupId end;
    ScheduleInFrame([&] { end = Registry().Spawn()->Popup()->GameEnd(true); });
    Step();
    EXPECT_EQ(Screen(end)->ViewGroupState(), State::UnShowToShow);
    EXPECT_TRUE(Screen(end)->CC_IsDisplayGameScreen());
    Step(2);
    EXPECT_EQ(Screen(end)->ViewGroupState(), State::UnShowToShow);
    Step();
    EXPECT_EQ(Screen(end)->ViewGroupState(), State::Show);
}

// Two popups spawned in one frame: only the front one is shown, the covered one
// stays on the stack unshown, and keeps the dim on after the front one closes.
TEST_F(StackTest, TwoPopupsInOneFrameShowOnlyTheFront) {
    View::ViewGroupId first, second;
    ScheduleInFrame([&] {
        first = Registry().Spawn()->Popup()->GamePopup(K::View::PuzzlePopupEvent::E::ExitGame, 0);
        second = Registry().Spawn()->Popup()->PausePopup();
    });
    Step();
    EXPECT_EQ(Screen(first)->ViewGroupState(), State::UnShow);
    EXPECT_EQ(Screen(second)->ViewGroupState(), State::Show);
    EXPECT_EQ(Popups().Count(), 2);
    EXPECT_EQ(Popups().GetByIndex(0), Screen(first));
    EXPECT_EQ(Popups().GetByIndex(1), nullptr);

    // The covered popup is in use: spawning its kind again makes another object.
    View::ViewGroupId third;
    ScheduleInFrame(
        [&] { third = Registry().Spawn()->Popup()->GamePopup(K::View::PuzzlePopupEvent::E::GameReview, 1); });
    Step();
    EXPECT_NE(Screen(third), Screen(first));
    EXPECT_EQ(Popups().Count(), 3);
    Popups().DestoryFront();
    Popups().DestoryFront();
    Step(30);
    EXPECT_EQ(Popups().Count(), 1);
    EXPECT_EQ(Popups().GetFrontViewGroupId(), first);
    EXPECT_EQ(Screen(first)->ViewGroupState(), State::UnShow);
    EXPECT_TRUE(Dim().Owner().ActiveSelf());
}

TEST_F(StackTest, APopupClosedInItsOwnFrameIsNeverShown) {
    View::ViewGroupId pause;
    ScheduleInFrame([&] {
        pause = Registry().Spawn()->Popup()->PausePopup();
        Popups().DestoryFront();
    });
    Step(2);
    EXPECT_EQ(Screen(pause)->ViewGroupState(), State::UnShow);
    EXPECT_EQ(Popups().Count(), 0);
    EXPECT_FALSE(Dim().Owner().ActiveSelf());
}

// A popup that waits before it hides leaves the stack, found by identity, when
// its wait ends, though the stack changed below and above it meanwhile; closing
// it again while it waits does nothing.
TEST_F(StackTest, APopupThatWaitsBeforeHidingIsRemovedOnceByIdentity) {
    TestShell::Flags[Kind::PausePopup] = View::ViewGroupOverride::WaitBeforeUnshow;
    TestShell::BeforeUnshowFrames[Kind::PausePopup] = 4;
    View::ViewGroupId below, pause, above;
    ScheduleInFrame([&] { below = Registry().Spawn()->Popup()->GameStart(); });
    Step(3);
    ScheduleInFrame([&] { pause = Registry().Spawn()->Popup()->PausePopup(); });
    Step();
    TakeJournal();
    Popups().DestoryFront();
    Popups().DestoryFront();
    ScheduleInFrame(
        [&] { above = Registry().Spawn()->Popup()->GamePopup(K::View::PuzzlePopupEvent::E::ExitGame, 0); });
    Step();
    Platform::Destroy(&Screen(below)->Owner());
    Step(5);
    EXPECT_EQ(Popups().Count(), 1);
    EXPECT_EQ(Popups().GetFrontViewGroupId(), above);
    EXPECT_EQ(Screen(pause)->ViewGroupState(), State::UnShow);
    std::vector<std::string> waits;
    for (const std::string& line : TakeJournal())
        if (line.find("WaitBeforeUnshow") != std::string::npos) waits.push_back(line);
    EXPECT_EQ(waits, std::vector<std::string>{"7 PausePopup__VG.WaitBeforeUnshow false"});

    Popups().DestoryAll();
    EXPECT_EQ(Popups().Count(), 0);
    EXPECT_EQ(Screen(above)->ViewGroupState(), State::UnShow);
}

}  // namespace

namespace {

using namespace Kiro;

// The registry's component template in the resource pack holds the dim
// background: a black image over the whole design canvas, off until a popup
// comes, drawn between the main screens and the popups.
class PackedDimTest : public Testing::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        Platform::ResourceLoader::Process().SetRoot(KIRO_PACK_ROOT);
    }
};

TEST_F(PackedDimTest, TheDimBackgroundComesFromThePack) {
    StartView();
    Platform::UIImage* dim = SS::View::ViewGroup->PopupBG();
    ASSERT_NE(dim, nullptr);
    EXPECT_FALSE(dim->Owner().ActiveSelf());
    EXPECT_EQ(dim->Owner().Parent(), &SS::View::ViewGroup->Owner());
    EXPECT_EQ(SS::View::ViewGroup->Owner().Parent(), SS::Inner::App::BehaviorRoot());
    const Platform::Color color = dim->GetColor();
    EXPECT_EQ(color.R + color.G + color.B, 0.0f);
    Platform::UICanvas* canvas = dim->Owner().GetComponent<Platform::UICanvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->SortingOrder(), SS::View::View_->GetSortintOrder(View::ViewDepth::BelowPopup, 0));
    Platform::Vector3 corners[4];
    dim->Transform().GetWorldCorners(corners);
    EXPECT_EQ(corners[0].X, 0.0f);
    EXPECT_EQ(corners[0].Y, 0.0f);
    EXPECT_EQ(corners[2].X, 630.0f);
    EXPECT_EQ(corners[2].Y, 1120.0f);
    EXPECT_TRUE(DevErrors().empty());
}

}  // namespace
