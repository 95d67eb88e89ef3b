/*
 * Checks the start-up of the view layer and the services it leaves behind: camera framing, the
 * mapping from screen pixels to design units, the holders and their scene objects, sorting orders
 * and touch queries. A case that depends on the screen size installs a fake pixel source before
 * start-up, because the camera and mapping are set up there. Most cases go through StartView,
 * while the camera case calls ViewInit::Init itself, so that it can repeat the start for several
 * screens within one case.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/interface/Input.h"
#include "view/interface/ProcessState.h"
#include "view/interface/ViewSpriteEffect.h"
#include "view/interface/ViewView_Custom.h"
#include "view/tests/ViewFixture.h"

namespace {

using namespace Kiro;
using Kiro::Testing::ViewTest;

class ViewStartTest : public ViewTest {
protected:
    // The pixel source is process-wide, so it is cleared here to keep one case's screen size from
    // reaching the next.
    void TearDown() override {
        View::SetScreenPixelsSource(nullptr);
        ViewTest::TearDown();
    }
    // Width and height are captured by value, since the source is called long after this function
    // has returned.
    void UseScreen(int32_t width, int32_t height) {
        View::SetScreenPixelsSource([width, height] { return View::ScreenPixels{width, height}; });
    }
    // A cast to a reference: if the custom half is of another type it throws std::bad_cast, which
    // fails the case instead of handing out a null pointer.
    static View::ViewView_Custom& RootHalf() {
        return dynamic_cast<View::ViewView_Custom&>(*SS::View::View_->Custom());
    }
};

// The camera frames the design canvas, centred, and the mapping takes screen
// pixels to design units, for a screen of the design's shape, a taller and a
// wider one, and a minimised window (0 x 0), which counts as the design size.
TEST_F(ViewStartTest, CameraAndMappingFollowTheScreensShape) {
    // The canvas is 630 x 1120. For 1440 x 3200 the width decides: 630 / 1440 = 0.4375, the height
    // becomes 1400 units, half of it is the camera size 700, the 280 spare units are split into an
    // offset of -140, and 1120 / 1400 gives the scale 0.8. For 1536 x 2048 the height decides:
    // 1120 / 2048 = 0.546875, the width becomes 840 units, and the offset is -(840 - 630) / 2 =
    // -105.
    struct Case {
        int32_t Width, Height;
        bool Wider;
        float ScreenScale, Size;
        Platform::Vector2 Mul, Add;
    };
    const Case cases[] = {
        {720, 1280, false, 1.0f, 560.0f, {0.875f, 0.875f}, {0, 0}},
        {1440, 3200, false, 0.8f, 700.0f, {0.4375f, 0.4375f}, {0, -140}},
        {1536, 2048, true, 0.0f, 560.0f, {0.546875f, 0.546875f}, {-105, 0}},
        {0, 0, false, 1.0f, 560.0f, {1, 1}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Width) + " x " + std::to_string(c.Height));
        // Clears what the previous round's start left in the process, so that Init computes
        // everything again for the new size.
        View::ResetProcessState();
        Platform::SceneCamera& camera = *Platform::SceneCamera::Main();
        // Starts the camera away from its target, so that the checks below prove that X and Y are
        // set to the canvas centre (315, 560) while Z keeps its -10.
        camera.Transform().SetLocalPosition({1, 2, -10});
        UseScreen(c.Width, c.Height);
        SS::Inner::Init::ViewInit::Init();

        const View::InfoSystem& info = *SS::View::Info;
        EXPECT_EQ(info.IsVerticalBigRate, c.Wider);
        EXPECT_NEAR(info.ScreenScale, c.ScreenScale, 1e-6);
        EXPECT_NEAR(camera.OrthographicSize(), c.Size, 1e-3);
        // Follows the camera size: 560 gives about 93.33 and 700 about 116.67.
        EXPECT_NEAR(info.EffectScale, c.Size / 6.0f, 1e-3);
        EXPECT_EQ(info.EffectScaleVector3.Z, info.EffectScale);
        const Platform::Vector3 at = camera.Transform().LocalPosition();
        EXPECT_EQ(at.X, 315.0f);
        EXPECT_EQ(at.Y, 560.0f);
        EXPECT_EQ(at.Z, -10.0f);

        View::ViewView_Custom& half = RootHalf();
        EXPECT_NEAR(half.MulPosition.X, c.Mul.X, 1e-6);
        EXPECT_NEAR(half.MulPosition.Y, c.Mul.Y, 1e-6);
        EXPECT_NEAR(half.AddPosition.X, c.Add.X, 1e-3);
        EXPECT_NEAR(half.AddPosition.Y, c.Add.Y, 1e-3);
        const View::ScreenPixels screen = View::CurrentScreenPixels();
        // The middle of the screen must land on the middle of the canvas. For 1440 x 3200 that is
        // 720 * 0.4375 = 315 and 1600 * 0.4375 - 140 = 560. The 0 x 0 row passes only if
        // CurrentScreenPixels reports the design size, as a centre of (0, 0) would map to (0, 0).
        const Platform::Vector2 centre = half.ScreenPosToGamePos(
            Platform::Vector2{static_cast<float>(screen.Width) / 2, static_cast<float>(screen.Height) / 2});
        EXPECT_NEAR(centre.X, 315.0f, 1e-3);
        EXPECT_NEAR(centre.Y, 560.0f, 1e-3);
        // The three-component form maps X and Y and hands Z through unchanged.
        EXPECT_EQ(half.ScreenPosToGamePos(Platform::Vector3{0, 0, 7}).Z, 7.0f);
        // Start-up reuses services it finds in the scene, so both objects are removed at once to
        // make the next round build new ones.
        Platform::DestroyImmediate(Platform::GameObject::Find("ViewViewGroup"));
        Platform::DestroyImmediate(Platform::GameObject::Find("ViewView"));
    }
}

TEST_F(ViewStartTest, TallScreenMapsItsCornersOutsideTheCanvas) {
    UseScreen(1440, 3200);
    StartView();
    const Platform::Vector2 low = RootHalf().ScreenPosToGamePos(Platform::Vector2{0, 0});
    const Platform::Vector2 high = RootHalf().ScreenPosToGamePos(Platform::Vector2{1440, 3200});
    EXPECT_NEAR(low.X, 0, 1e-3);
    EXPECT_NEAR(low.Y, -140, 1e-3);
    EXPECT_NEAR(high.X, 630, 1e-3);
    EXPECT_NEAR(high.Y, 1260, 1e-3);
}

// Start-up fills the holders, resets the screen identifiers and places the
// services under the behaviour root; services already in the scene are used as
// they stand.
TEST_F(ViewStartTest, StartUpMakesOrFindsItsServices) {
    // A value start-up would not produce by itself, so the later check for 1 shows that the
    // counter was really reset.
    View::ViewGroupId::IdCreator = 40;
    StartView();
    EXPECT_TRUE(SS::Inner::View::IsViewInit);
    EXPECT_EQ(View::ViewGroupId::IdCreator, 1);
    ASSERT_TRUE(SS::View::View_);
    ASSERT_TRUE(SS::View::ViewGroup);
    EXPECT_EQ(SS::View::View_->Owner().Parent(), SS::Inner::App::BehaviorRoot());
    EXPECT_EQ(SS::View::ViewGroup->Owner().Name(), "ViewViewGroup");
    EXPECT_TRUE(SS::View::ViewGroup->CanUpdate());
    EXPECT_TRUE(SS::SpriteEffect::Spawn);
    ASSERT_TRUE(SS::Inner::View::ViewSpriteEffect);
    EXPECT_EQ(SS::Inner::View::ViewSpriteEffect.Behaviour()->Owner().Parent(),
              SS::Inner::App::BehaviorRoot());

    // A second start finds the objects it made and makes nothing more.
    Platform::GameObject* root = SS::View::View_->Owner().Parent();
    // Called directly, without the app start and the extra frame of StartView, to repeat only the
    // view layer's own start.
    SS::Inner::Init::ViewInit::Init();
    EXPECT_EQ(CountObjects("ViewView"), 1u);
    EXPECT_EQ(CountObjects("ViewViewGroup"), 1u);
    EXPECT_EQ(SS::View::View_->Owner().Parent(), root);

    // The view root is made at its first use and kept.
    EXPECT_EQ(CountObjects("ViewRoot"), 0u);
    Platform::GameObject* viewRoot = SS::View::View_->ViewRoot();
    EXPECT_EQ(viewRoot->Name(), "ViewRoot");
    // Unlike the services, the view root stands at the top of the scene and not under the
    // behaviour root.
    EXPECT_EQ(viewRoot->Parent(), nullptr);
    EXPECT_EQ(SS::View::View_->ViewRoot(), viewRoot);
    EXPECT_EQ(CountObjects("ViewRoot"), 1u);
}

TEST_F(ViewStartTest, SortingOrderOfABand) {
    StartView();
    struct Case {
        View::ViewDepth Depth;
        int32_t Add, Order;
    };
    // The order is the band's base plus the given addition. Main starts at 0 and Popup at 200, and
    // each numbered step adds 20, so Main_2 gives 40 and Popup_1 gives 220. The bands below them
    // start 100 lower: BelowMain with 3 gives -100 + 3 = -97, and BelowPopup with 2 gives 102.
    const Case cases[] = {
        {View::ViewDepth::Main, 0, 0},        {View::ViewDepth::Main_1, 0, 20},
        {View::ViewDepth::Main_2, 0, 40},     {View::ViewDepth::Popup, 0, 200},
        {View::ViewDepth::BelowMain, 3, -97}, {View::ViewDepth::UpperPopup_4, 0, 380},
        {View::ViewDepth::Popup_1, 0, 220},   {View::ViewDepth::BelowPopup, 2, 102},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SS::View::View_->GetSortintOrder(c.Depth, c.Add), c.Order) << View::EnumName(c.Depth);
}

// Touch 0 is the pointer. A release is reported in the first frame without a
// touch after one that saw it, and in no later frame.
TEST_F(ViewStartTest, TouchQueriesFollowThePointer) {
    StartView();
    View::ViewView& view = *SS::View::View_;
    // The event is only queued here; the queries see it after the next Step has run a frame.
    Platform::Input::QueuePointer(Platform::PointerEventKind::Down, {100, 200});
    Step();
    EXPECT_TRUE(view.IsTouching());
    EXPECT_FALSE(view.IsTouchUp());
    const Platform::Vector2 at = view.GetTouchPos();
    EXPECT_NEAR(at.X, 100, 1e-3);
    EXPECT_NEAR(at.Y, 200, 1e-3);

    Platform::Input::QueuePointer(Platform::PointerEventKind::Up, {100, 200});
    Step();
    EXPECT_FALSE(view.IsTouching());
    EXPECT_TRUE(view.IsTouchUp());
    // The last position is still available in the frame that reports the release, so a handler can
    // tell where the touch ended.
    EXPECT_NEAR(view.GetTouchPos().Y, 200, 1e-3);
    Step();
    EXPECT_FALSE(view.IsTouchUp());
}

}  // namespace
