/*
 * Checks how a rectangle's anchors, pivot, size delta and anchored position turn into a local
 * rectangle, and how local values combine through the parents into world placement. Most tests
 * build a parent and a child, set the local inputs and compare the results with numbers worked out
 * by hand. Others write a derived value, such as a world position, and check the input it is
 * turned back into. Comparisons allow a small error because the results come from floating-point
 * arithmetic.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/interface/RectTransform.h"
#include "platform/tests/SceneFixture.h"

using namespace Platform;
using namespace PlatformTesting;

namespace {

using RectTransformTest = SceneTest;

constexpr float kTolerance = 1e-3f;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.X, expected.X, kTolerance);
    EXPECT_NEAR(actual.Y, expected.Y, kTolerance);
    EXPECT_NEAR(actual.Z, expected.Z, kTolerance);
}

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.X, expected.X, kTolerance);
    EXPECT_NEAR(actual.Y, expected.Y, kTolerance);
}

// Two rotations are the same when they turn the axes alike.
void ExpectSameRotation(Quaternion a, Quaternion b) {
    for (Vector3 axis : {Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}})
        ExpectNear(a * axis, b * axis);
}

TEST_F(RectTransformTest, WorldValuesComposeThroughTheParent) {
    GameObject* parent = GameObject::Create("Parent");
    RectTransform& p = parent->Transform();
    p.SetLocalPosition({100, 50, 0});
    p.SetLocalEulerAngles({0, 0, 90});
    p.SetLocalScale({2, 2, 1});
    GameObject* child = GameObject::Create("Child", parent);
    RectTransform& c = child->Transform();
    c.SetLocalPosition({10, 0, 5});
    c.SetLocalEulerAngles({0, 0, 30});
    c.SetLocalScale({0.5f, 3, 1});

    // (10, 0) scaled by 2 is (20, 0), a quarter turn makes it (0, 20), then the offset.
    ExpectNear(c.Position(), {100, 70, 5});
    // The angles add up, 90 + 30, and the scales multiply per axis: 2 * 0.5 = 1 and 2 * 3 = 6.
    ExpectNear(c.Rotation().EulerAngles(), {0, 0, 120});
    ExpectNear(c.LossyScale(), {1, 6, 1});
    ExpectNear(c.InverseTransformPoint(c.Position()), {0, 0, 0});
    ExpectNear(p.InverseTransformPoint(c.Position()), {10, 0, 5});

    // Backwards through the parent: (80, 50) less the parent's (100, 50) is (-20, 0), undoing the
    // quarter turn makes it (0, 20), and dividing by the scale of 2 gives (0, 10).
    c.SetPosition({80, 50, 0});
    ExpectNear(c.LocalPosition(), {0, 10, 0});
    // 45 - 90 is -45, which is reported as the positive angle 315.
    c.SetRotation(Quaternion::Euler(0, 0, 45));
    ExpectNear(c.LocalEulerAngles(), {0, 0, 315});
}

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangleInTheParent) {
    // The size is the anchors' span of the parent plus the size delta: with margins, 200 - 20 by
    // 100 - 10 is 180 x 90. The local position is the point the pivot picks between the anchors,
    // measured from the parent's pivot, plus the anchored position: for the upper-right corner
    // (100, 50) + (-5, -5) = (95, 45).
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Vector2 parentPivot;
        Vector2 size, localPosition;
    };
    // The parent is 200 x 100.
    const Case cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {50, 40},
         {10, 20},
         {0.5f, 0.5f},
         {50, 40},
         {10, 20}},
        {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {30, 30}, {0, 0}, {0.5f, 0.5f}, {30, 30}, {-100, -50}},
        {"upper-right corner, inset",
         {1, 1},
         {1, 1},
         {1, 1},
         {30, 30},
         {-5, -5},
         {0.5f, 0.5f},
         {30, 30},
         {95, 45}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-20, -10},
         {0, 0},
         {0.5f, 0.5f},
         {180, 90},
         {0, 0}},
        {"stretched across",
         {0, 0.5f},
         {1, 0.5f},
         {0.5f, 0},
         {0, 30},
         {0, 4},
         {0.5f, 0.5f},
         {200, 30},
         {0, 4}},
        {"stretched, pivot at left",
         {0, 0},
         {1, 1},
         {0, 0.5f},
         {0, 0},
         {0, 0},
         {0.5f, 0.5f},
         {200, 100},
         {-100, 0}},
        {"parent pivot at its corner",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {0, 0},
         {0, 0},
         {100, 50}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        GameObject* parent = GameObject::Create("Parent");
        parent->Transform().SetSizeDelta({200, 100});
        parent->Transform().SetPivot(k.parentPivot);
        RectTransform& t = GameObject::Create("Child", parent)->Transform();
        t.SetAnchorMin(k.anchorMin);
        t.SetAnchorMax(k.anchorMax);
        t.SetPivot(k.pivot);
        t.SetSizeDelta(k.sizeDelta);
        t.SetAnchoredPosition(k.anchoredPosition);
        ExpectNear(t.GetRect().Size(), k.size);
        ExpectNear(t.LocalPosition(), Vector3(k.localPosition));
        // The rectangle is measured from its own pivot, so the centred 50 x 40 one starts at (-25,
        // -20).
        ExpectNear(t.GetRect().Min(), Vector2::Scale(-k.pivot, k.size));
        DestroyImmediate(parent);
    }
}

TEST_F(RectTransformTest, ResizingTheParentMovesAndStretchesAnchoredChildren) {
    GameObject* parent = GameObject::Create("Parent");
    parent->Transform().SetSizeDelta({200, 100});
    RectTransform& corner = GameObject::Create("Corner", parent)->Transform();
    corner.SetAnchorMin({1, 1});
    corner.SetAnchorMax({1, 1});
    corner.SetAnchoredPosition({-10, -10});
    RectTransform& bar = GameObject::Create("Bar", parent)->Transform();
    bar.SetAnchorMin({0, 0});
    bar.SetAnchorMax({1, 0});
    bar.SetSizeDelta({0, 20});

    parent->Transform().SetSizeDelta({400, 300});
    // The corner's anchor is now (200, 150) from the parent's centre, less 10 on each axis. The
    // bar's anchors span the whole width, so it grows to 400, while its height, with both anchors
    // at y 0, stays 20.
    ExpectNear(corner.LocalPosition(), {190, 140, 0});
    ExpectNear(bar.GetRect().Size(), {400, 20});

    // Setting the local position writes the anchored position back for these anchors.
    corner.SetLocalPosition({0, 0, 3});
    ExpectNear(corner.AnchoredPosition(), {-200, -150});
    EXPECT_EQ(corner.LocalZ(), 3);
    // The anchors already span 400, so a width of 100 needs a size delta of 100 - 400 = -300.
    bar.SetSizeWithCurrentAnchors(Axis::Horizontal, 100);
    ExpectNear(bar.SizeDelta(), {-300, 20});
    ExpectNear(bar.GetRect().Size(), {100, 20});
}

TEST_F(RectTransformTest, WorldCornersFollowTheWholeChain) {
    GameObject* parent = GameObject::Create("Parent");
    parent->Transform().SetLocalPosition({315, 560, 0});
    parent->Transform().SetLocalScale({2, 2, 1});
    RectTransform& t = GameObject::Create("Box", parent)->Transform();
    t.SetSizeDelta({10, 20});
    t.SetPivot({0, 0});
    Vector3 corners[4];
    // Corners come in the order bottom-left, top-left, top-right, bottom-right. The 10 x 20 box
    // becomes 20 x 40 under the parent's scale of 2, and its pivot at (0, 0) puts the first corner
    // on the parent's position.
    t.GetWorldCorners(corners);
    ExpectNear(corners[0], {315, 560, 0});
    ExpectNear(corners[1], {315, 600, 0});
    ExpectNear(corners[2], {335, 600, 0});
    ExpectNear(corners[3], {335, 560, 0});
}

TEST_F(RectTransformTest, ReparentingKeepsWorldPlacementOrLocalValuesAsAsked) {
    GameObject* a = GameObject::Create("A");
    a->Transform().SetLocalPosition({100, 0, 0});
    a->Transform().SetLocalEulerAngles({0, 0, 90});
    a->Transform().SetLocalScale({2, 2, 1});
    GameObject* b = GameObject::Create("B");
    b->Transform().SetLocalPosition({-50, 20, 0});
    b->Transform().SetLocalScale({0.5f, 4, 1});
    GameObject* moved = GameObject::Create("Moved", a);
    RectTransform& t = moved->Transform();
    t.SetLocalPosition({10, 5, 0});
    t.SetLocalEulerAngles({0, 0, 10});
    const Vector3 worldPosition = t.Position();
    const Quaternion worldRotation = t.Rotation();
    const Vector3 worldScale = t.LossyScale();

    // B scales x and y unequally and is not turned, so the local values have to change for the
    // world ones to hold.
    moved->SetParent(b, true);
    EXPECT_EQ(moved->Parent(), b);
    ExpectNear(t.Position(), worldPosition);
    ExpectSameRotation(t.Rotation(), worldRotation);
    ExpectNear(t.LossyScale(), worldScale);

    const Vector3 local = t.LocalPosition();
    // Without a parent the kept local position is also the world position.
    moved->SetParent(nullptr, false);
    EXPECT_EQ(moved->Parent(), nullptr);
    ExpectNear(t.LocalPosition(), local);
    ExpectNear(t.Position(), local);
}

TEST_F(RectTransformTest, EulerAnglesRoundTrip) {
    const Vector3 cases[] = {{0, 0, 90}, {30, 0, 0}, {0, 45, 0}, {10, 20, 30}, {300, 200, 100}, {0, 0, 0}};
    for (Vector3 angles : cases) {
        Quaternion q = Quaternion::Euler(angles);
        // The rotations are compared, not the angles, because one rotation can be written as
        // several triples of angles.
        ExpectSameRotation(Quaternion::Euler(q.EulerAngles()), q);
    }
    ExpectNear(Quaternion::Euler(10, 20, 30).EulerAngles(), {10, 20, 30});
    // z first, then x: a quarter turn about z takes x to y, the one about x takes y on to z.
    ExpectNear(Quaternion::Euler(90, 0, 90) * Vector3{1, 0, 0}, {0, 0, 1});
}

}  // namespace
