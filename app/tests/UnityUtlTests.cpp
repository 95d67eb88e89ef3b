/*
 * Checks the UnityUtl scene helpers by building small trees of game objects, calling one helper
 * and reading the result back from the objects. The helpers that work on bare numbers, for hidden
 * positions and colours, get literal values and need no objects. Floats are compared exactly where
 * a value must be copied or left alone, and with a tolerance where a rotation has been applied on
 * the way.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/interface/UnityUtl.h"
#include "platform/interface/GameObject.h"
#include "platform/tests/SceneFixture.h"

namespace Kiro::Testing {
namespace {

using App::UnityUtl;
using Platform::GameObject;
using Platform::Quaternion;
using Platform::RectTransform;
using Platform::Vector3;

class UnityUtlTest : public PlatformTesting::SceneTest {
protected:
    // Keeps the order of the list, so a whole walk can be compared in one expectation. Each
    // pointer is dereferenced, so the list must hold no null.
    static std::vector<std::string> Names(const std::vector<RectTransform*>& list) {
        std::vector<std::string> names;
        for (const RectTransform* t : list) names.push_back(t->Owner().Name());
        return names;
    }
};

TEST_F(UnityUtlTest, ShowingAndHidingUseTheOwnActiveFlag) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent);

    // A new object is already active, so this first call checks that showing a shown object leaves
    // it shown.
    UnityUtl::MoveShowPos(child->Transform());
    EXPECT_TRUE(child->ActiveSelf());
    UnityUtl::MoveHidePos(child->Transform());
    EXPECT_FALSE(child->ActiveSelf());
    EXPECT_TRUE(UnityUtl::IsHidePos(child->Transform()));
    // Hiding twice must not toggle the flag back on.
    UnityUtl::MoveHidePos(child->Transform());
    EXPECT_FALSE(child->ActiveSelf());
    UnityUtl::MoveShowPos(child->Transform());
    EXPECT_TRUE(child->ActiveSelf());

    parent->SetActive(false);  // hidden by its parent, shown by its own flag
    // The child is invisible now, yet its own flag is still set, and that flag alone decides the
    // answer.
    EXPECT_FALSE(UnityUtl::IsHidePos(child->Transform()));
    EXPECT_TRUE(UnityUtl::IsHidePos(parent->Transform()));
    // Nothing was moved.
    EXPECT_EQ(child->Transform().LocalPosition(), Vector3(0, 0, 0));
}

TEST_F(UnityUtlTest, OnlyXBeyondHalfTheHidingDistanceCountsAsHidden) {
    // The comparison is strict: exactly 5000 still counts as shown, and 5000.5 is the first value
    // tried beyond it.
    EXPECT_FALSE(UnityUtl::IsHidePosVec({5000.0f, 0, 0}));
    EXPECT_TRUE(UnityUtl::IsHidePosVec({5000.5f, 0, 0}));
    EXPECT_FALSE(UnityUtl::IsHidePosVec({0, 9000.0f, 9000.0f}));
    // An X of 9000 would count as hidden, but EnsureShowPos still hands the vector back unchanged.
    EXPECT_EQ(UnityUtl::EnsureShowPos({9000.0f, 1, 2}), Vector3(9000.0f, 1, 2));
}

TEST_F(UnityUtlTest, WalksAreDepthFirstInChildOrder) {
    GameObject* root = GameObject::Create("Root");
    GameObject* b = GameObject::Create("B", root);
    GameObject::Create("D", b);
    GameObject::Create("C", root);
    // D comes before C because B's subtree is finished before B's sibling is visited. A walk level
    // by level would give Root, B, C, D.
    EXPECT_EQ(Names(UnityUtl::ChildAndMeToList(root->Transform())),
              (std::vector<std::string>{"Root", "B", "D", "C"}));
    // The climb goes from D through B to Root. An object without a parent is its own top, as the
    // next line checks.
    EXPECT_EQ(UnityUtl::TopParentName(b->FindChild("D")->Transform()), "Root");
    EXPECT_EQ(UnityUtl::TopParentName(root->Transform()), "Root");
}

TEST_F(UnityUtlTest, FindChildByNamePrefersADeeperMatchUnderAnEarlierChild) {
    GameObject* a = GameObject::Create("Target");  // the root itself is never a match
    GameObject* b = GameObject::Create("B", a);
    GameObject* x = GameObject::Create("Target", b);
    GameObject::Create("Target", a);
    x->SetActive(false);  // inactive objects are searched too
    // The search enters B before it looks at the second child of the root, so the nested Target
    // wins over the one directly below the root.
    EXPECT_EQ(UnityUtl::FindChildByName(a->Transform(), "Target"), &x->Transform());
    // Names must match in case and in full length, and a search without a match gives null.
    EXPECT_EQ(UnityUtl::FindChildByName(a->Transform(), "target"), nullptr);
    EXPECT_EQ(UnityUtl::FindChildByName(a->Transform(), "Targe"), nullptr);
}

TEST_F(UnityUtlTest, MakePrefabTrasformCopiesPlacementAndFlagDownMatchingTrees) {
    GameObject* prefab = GameObject::Create("Prefab");
    prefab->Transform().SetPosition({10, 20, 0});
    prefab->Transform().SetLocalScale({2, 2, 1});
    // With the scale of 2 and this turn, the child's local offset of 5 puts it 10 units from the
    // prefab in world space, so its position depends on all three copied values.
    prefab->Transform().SetLocalEulerAngles({0, 0, 90});
    GameObject* prefabChild = GameObject::Create("P1", prefab);
    prefabChild->Transform().SetLocalPosition({5, 0, 0});
    prefabChild->SetActive(false);

    GameObject* target = GameObject::Create("Target");
    // The flags start out opposite to the prefab's: target off and its child on. Both must
    // therefore be written for the checks below to pass.
    target->SetActive(false);
    GameObject* targetChild = GameObject::Create("T1", target);

    UnityUtl::MakePrefabTrasform(prefab->Transform(), target->Transform());
    EXPECT_EQ(target->Transform().Position(), prefab->Transform().Position());
    EXPECT_EQ(target->Transform().LocalScale(), Vector3(2, 2, 1));
    const Quaternion want = prefab->Transform().Rotation(), got = target->Transform().Rotation();
    // The dot product of two unit quaternions is 1 when they are equal, so this accepts rounding
    // but no real difference in rotation.
    EXPECT_GT(want.X * got.X + want.Y * got.Y + want.Z * got.Z + want.W * got.W, 0.999999f);
    EXPECT_TRUE(target->ActiveSelf());
    EXPECT_FALSE(targetChild->ActiveSelf());
    const Vector3 wantChild = prefabChild->Transform().Position();
    const Vector3 gotChild = targetChild->Transform().Position();
    // The child's world position passes through the parent's rotation and scale, so it is compared
    // with a tolerance and not exactly.
    EXPECT_NEAR(gotChild.X, wantChild.X, 1e-4f);
    EXPECT_NEAR(gotChild.Y, wantChild.Y, 1e-4f);
}

TEST_F(UnityUtlTest, MakePrefabTrasformStopsAtADifferentChildCount) {
    GameObject* prefab = GameObject::Create("Prefab");
    prefab->Transform().SetPosition({3, 4, 0});
    // P1 is inactive so that a flag wrongly carried over to T1 would show up.
    GameObject::Create("P1", prefab)->SetActive(false);

    GameObject* target = GameObject::Create("Target");
    GameObject* t1 = GameObject::Create("T1", target);
    GameObject::Create("T2", target);
    t1->Transform().SetLocalPosition({7, 7, 0});

    UnityUtl::MakePrefabTrasform(prefab->Transform(), target->Transform());
    // One child against two: the root's placement is still copied, but the helper does not go
    // down, so T1 keeps its flag and its local position.
    EXPECT_EQ(target->Transform().Position(), Vector3(3, 4, 0));
    EXPECT_TRUE(t1->ActiveSelf());
    EXPECT_EQ(t1->Transform().LocalPosition(), Vector3(7, 7, 0));
}

TEST_F(UnityUtlTest, MakePrefabTrasformLeavesValuesWithinTheTolerances) {
    GameObject* prefab = GameObject::Create("Prefab");
    GameObject* target = GameObject::Create("Target");
    target->Transform().SetPosition({0.000005f, 0, 0});  // squared distance 2.5e-11
    target->Transform().SetLocalScale({1.000005f, 1, 1});
    UnityUtl::MakePrefabTrasform(prefab->Transform(), target->Transform());
    // The prefab sits at 0 with scale 1, so finding the small offsets again, bit for bit, proves
    // that nothing was written.
    EXPECT_EQ(target->Transform().Position().X, 0.000005f);
    EXPECT_EQ(target->Transform().LocalScale().X, 1.000005f);

    // Four times the earlier offset gives sixteen times the squared distance, which is past the
    // tolerance, so the position snaps to the prefab's. The limit therefore lies between 2.5e-11
    // and 4e-10.
    target->Transform().SetPosition({0.00002f, 0, 0});  // squared distance 4e-10
    UnityUtl::MakePrefabTrasform(prefab->Transform(), target->Transform());
    EXPECT_EQ(target->Transform().Position().X, 0.0f);
}

// ColorToDest takes this local type as it is, so it relies on the R, G, B and A members and not on
// one fixed colour class.
struct Rgba {
    float R, G, B, A;
};

TEST_F(UnityUtlTest, ColorToDestRefusesAnOvershootChannelByChannel) {
    // In a row all four channels start from the same numbers. The distances to Dest decide: from
    // 0.25 to 0.5 is 0.25, so a new 1.0 at distance 0.5 is refused and a new 0.4 at distance 0.1
    // is taken.
    const struct {
        float Current, New, Dest;
        bool ChangeAlpha;
        float WantChannel, WantAlpha;
    } cases[] = {
        {0.25f, 0.75f, 0.5f, true, 0.75f, 0.75f},  // a tie takes the new value
        {0.25f, 1.0f, 0.5f, true, 0.25f, 0.25f},   // the new one lands further off
        {0.25f, 0.4f, 0.5f, true, 0.4f, 0.4f},     // a step that stays short
        {0.25f, 1.0f, 0.5f, false, 0.25f, 0.25f},  // alpha is the current one
        {0.25f, 0.4f, 0.5f, false, 0.4f, 0.25f},
    };
    for (const auto& c : cases) {
        const Rgba result = UnityUtl::ColorToDest(Rgba{c.Current, c.Current, c.Current, c.Current},
                                                  Rgba{c.New, c.New, c.New, c.New},
                                                  Rgba{c.Dest, c.Dest, c.Dest, c.Dest}, c.ChangeAlpha);
        EXPECT_EQ(result.R, c.WantChannel);
        EXPECT_EQ(result.G, c.WantChannel);
        EXPECT_EQ(result.B, c.WantChannel);
        EXPECT_EQ(result.A, c.WantAlpha);
    }
    // Channels are judged apart.
    const Rgba mixed =
        UnityUtl::ColorToDest(Rgba{0.25f, 0.25f, 0, 1}, Rgba{1.0f, 0.4f, 0, 0}, Rgba{0.5f, 0.5f, 0, 0}, true);
    // Red would move from 0.25 to 0.5 away and stays, while green in the same call comes closer
    // and moves.
    EXPECT_EQ(mixed.R, 0.25f);
    EXPECT_EQ(mixed.G, 0.4f);
    EXPECT_EQ(mixed.A, 0.0f);
}

struct FakeDropdown {
    // Starts with an entry so that appending instead of replacing would leave "old" in the result.
    std::vector<std::string> Options{"old"};
    void SetOptions(std::vector<std::string> options) { Options = std::move(options); }
};

TEST_F(UnityUtlTest, SetDropdownOptionsReplacesTheOptionsByTheMemberNames) {
    FakeDropdown dropdown;
    constexpr std::string_view members[] = {"None", "Easy", "Normal", "Hard"};
    UnityUtl::SetDropdownOptions(dropdown, members);
    EXPECT_EQ(dropdown.Options, (std::vector<std::string>{"None", "Easy", "Normal", "Hard"}));
}

// A component type of the test's own, so the queries can find only what the test has attached.
class Marker : public Platform::Component {};

TEST_F(UnityUtlTest, ComponentQueriesWalkTheRootsInOrderAndSkipHiddenObjects) {
    GameObject* first = GameObject::Create("First");
    Marker* a = first->AddComponent<Marker>();
    Marker* b = GameObject::Create("Child", first)->AddComponent<Marker>();
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->AddComponent<Marker>();
    hidden->SetActive(false);
    Marker* c = GameObject::Create("Last")->AddComponent<Marker>();

    // Parent before child, then the next root. The Marker on the inactive root between First and
    // Last is left out.
    const std::vector<Marker*> expected{a, b, c};
    EXPECT_EQ(UnityUtl::GetComponentsInChildren<Marker>(Scene), expected);
    EXPECT_EQ(UnityUtl::GetComponentsAtLoadedScene<Marker>(), expected);
    // First and its child both carry a Marker, yet these two calls yield nothing: one an empty
    // list, the other null, so a caller of the second must check the pointer.
    EXPECT_TRUE(UnityUtl::GetAllChildComponents<Marker>(first->Transform()).empty());
    EXPECT_EQ(UnityUtl::GetAllChildComponentsInner<Marker>(first->Transform()), nullptr);
}

}  // namespace
}  // namespace Kiro::Testing
