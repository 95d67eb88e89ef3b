/*
 * Builds small object trees and checks sibling order, reparenting, active flags, lookups by name
 * or component, and the separation of scenes. GameObject::Create and GameObject::Find work on the
 * fixture's scene, so objects made in one step are found by the next. A refused operation leaves
 * the tree as it was and logs an error, which is why several tests check both the structure and
 * the number of errors.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/interface/ComponentRegistry.h"
#include "platform/tests/SceneFixture.h"

using namespace Platform;
using namespace PlatformTesting;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

using GameObjectTest = SceneTest;

// Has no callbacks; the tag only tells one instance from another in the lookup tests.
class Marker : public Component {
public:
    int Tag = 0;
};

// Reads the children by index, so the result is the sibling order itself.
std::vector<std::string> ChildNames(const GameObject& o) {
    std::vector<std::string> names;
    for (size_t i = 0; i < o.ChildCount(); ++i) names.push_back(o.Child(i)->Name());
    return names;
}

TEST_F(GameObjectTest, ChildrenKeepTheirOrderThroughMovesAndDestruction) {
    GameObject* root = GameObject::Create("Root");
    for (const char* name : {"a", "b", "c", "d"}) GameObject::Create(name, root);
    EXPECT_THAT(ChildNames(*root), ElementsAre("a", "b", "c", "d"));

    // The child is taken out and put back at index 1, so b and c each move one place to the right.
    root->FindChild("d")->SetSiblingIndex(1);
    EXPECT_THAT(ChildNames(*root), ElementsAre("a", "d", "b", "c"));
    root->FindChild("a")->SetAsLastSibling();
    EXPECT_THAT(ChildNames(*root), ElementsAre("d", "b", "c", "a"));
    // Indices count from zero: d is 0, b is 1 and c is 2.
    EXPECT_EQ(root->FindChild("c")->SiblingIndex(), 2u);

    // The gap closes at once, without a frame having to run.
    DestroyImmediate(root->FindChild("b"));
    EXPECT_THAT(ChildNames(*root), ElementsAre("d", "c", "a"));

    GameObject* other = GameObject::Create("Other");
    // A new parent takes the child at the end of its list, so the order of these two calls gives d
    // before a.
    root->FindChild("d")->SetParent(other);
    root->FindChild("a")->SetParent(other);
    EXPECT_THAT(ChildNames(*root), ElementsAre("c"));
    EXPECT_THAT(ChildNames(*other), ElementsAre("d", "a"));
}

TEST_F(GameObjectTest, ReparentingIntoItsOwnSubtreeIsRefused) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root);
    GameObject* grandchild = GameObject::Create("Grandchild", child);
    // Both moves would make Root its own ancestor, the second one directly. Each is refused and
    // logs its own error.
    root->SetParent(grandchild);
    root->SetParent(root);
    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_EQ(grandchild->Parent(), child);
    ASSERT_EQ(Errors().size(), 2u);
    EXPECT_THAT(Errors()[0], HasSubstr("cycle"));
    EXPECT_TRUE(grandchild->IsDescendantOf(*root));
    // An object does not count as its own descendant.
    EXPECT_FALSE(root->IsDescendantOf(*root));
    EXPECT_EQ(grandchild->HierarchyPath(), "Root/Child/Grandchild");
}

// An object is active in the hierarchy when its own flag and those of all its ancestors are set.
// With root on, child off and leaf on, the leaf still reports ActiveSelf as true but is inactive
// in the hierarchy.
TEST_F(GameObjectTest, EffectiveActiveFlagIsOwnFlagAndEveryParents) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root);
    GameObject* leaf = GameObject::Create("Leaf", child);
    struct Case {
        bool root, child, leaf;
        bool leafInHierarchy;
    };
    const Case cases[] = {{true, true, true, true},
                          {false, true, true, false},
                          {true, false, true, false},
                          {true, true, false, false},
                          {false, false, true, false}};
    // The same three objects serve all cases, so every flag is set again each time rather than
    // carried over.
    for (const Case& k : cases) {
        root->SetActive(k.root);
        child->SetActive(k.child);
        leaf->SetActive(k.leaf);
        EXPECT_EQ(leaf->ActiveSelf(), k.leaf);
        EXPECT_EQ(leaf->ActiveInHierarchy(), k.leafInHierarchy);
        EXPECT_EQ(child->ActiveInHierarchy(), k.root && k.child);
    }
    // Moving an active object under an inactive parent makes it inactive in the hierarchy.
    root->SetActive(false);
    GameObject* loose = GameObject::Create("Loose");
    loose->SetParent(root);
    EXPECT_TRUE(loose->ActiveSelf());
    EXPECT_FALSE(loose->ActiveInHierarchy());
}

// Find skips an inactive object together with everything below it and compares names by case.
// FindChild ignores the active flags and follows a path of names separated by slashes, starting at
// the direct children.
TEST_F(GameObjectTest, FindSeesOnlyActiveObjectsAndFindChildSeesEveryDescendant) {
    GameObject* root = GameObject::Create("Root");
    GameObject* panel = GameObject::Create("Panel", root);
    GameObject* ok = GameObject::Create("Ok", panel);
    GameObject* hidden = GameObject::Create("Hidden", root);
    GameObject* inside = GameObject::Create("Inside", hidden);
    hidden->SetActive(false);
    // This one is a second root after Root, so it is reached only once the Ok below Panel is
    // hidden.
    GameObject* secondOk = GameObject::Create("Ok");

    EXPECT_EQ(GameObject::Find("Ok"), ok);  // depth first, in sibling order
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    // Inside has its own flag set; its inactive parent is what hides it.
    EXPECT_EQ(GameObject::Find("Inside"), nullptr);
    EXPECT_EQ(GameObject::Find("ok"), nullptr);
    panel->SetActive(false);
    EXPECT_EQ(GameObject::Find("Ok"), secondOk);

    EXPECT_EQ(root->FindChild("Panel/Ok"), ok);
    EXPECT_EQ(root->FindChild("Hidden/Inside"), inside);
    EXPECT_EQ(root->FindChild("Ok"), nullptr);  // not a direct child
    // An empty part between two slashes is not skipped, so the path matches nothing.
    EXPECT_EQ(root->FindChild("Panel//Ok"), nullptr);
    EXPECT_EQ(root->FindChild(""), nullptr);
}

TEST_F(GameObjectTest, ComponentLookupsSearchSelfThenChildrenDepthFirst) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", root);
    GameObject* a1 = GameObject::Create("A1", a);
    GameObject* b = GameObject::Create("B", root);
    a1->AddComponent<Marker>()->Tag = 1;
    b->AddComponent<Marker>()->Tag = 2;
    b->AddComponent<Marker>()->Tag = 3;

    EXPECT_EQ(root->GetComponent<Marker>(), nullptr);
    // Depth first, the search goes down through A to A1 before it looks at B; level by level it
    // would have met B's tag 2 first.
    EXPECT_EQ(root->GetComponentInChildren<Marker>()->Tag, 1);
    a->SetActive(false);
    // A1 is now inactive through its parent, so the search passes on to B, unless inactive objects
    // are asked for as below.
    EXPECT_EQ(root->GetComponentInChildren<Marker>()->Tag, 2);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true)->Tag, 1);
    std::vector<Marker*> all;
    root->GetComponentsInChildren(all, true);
    ASSERT_EQ(all.size(), 3u);
    // Both markers on B are collected, in the order they were added.
    EXPECT_EQ(all[2]->Tag, 3);
    // The search upwards begins with the object itself.
    EXPECT_EQ(a1->GetComponentInParent<Marker>(), a1->GetComponent<Marker>());
    EXPECT_EQ(root->GetComponentInParent<Marker>(), nullptr);
}

// A name can be registered once; a second attempt returns false. An unknown name gives a null
// component and one error that quotes it, and the object keeps just the component it had.
TEST_F(GameObjectTest, AddComponentByTypeName) {
    ComponentRegistry& registry = ComponentRegistry::Process();
    EXPECT_TRUE(registry.Register<Marker>("Test.Marker"));
    EXPECT_FALSE(registry.Register<Marker>("Test.Marker"));
    GameObject* o = GameObject::Create("O");
    Component* made = o->AddComponent("Test.Marker");
    EXPECT_NE(dynamic_cast<Marker*>(made), nullptr);
    EXPECT_EQ(o->AddComponent("Test.Nothing"), nullptr);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_THAT(Errors()[0], HasSubstr("'Test.Nothing'"));
    EXPECT_EQ(o->ComponentCount(), 1u);
    // The registry is shared by the whole process, so the name is taken out again and cannot reach
    // other tests.
    EXPECT_TRUE(registry.Unregister("Test.Marker"));
    EXPECT_FALSE(registry.Contains("Test.Marker"));
}

TEST_F(GameObjectTest, ObjectsOfOtherScenesAreNotMixedIn) {
    // Qualified because the fixture has a member called Scene, which hides the type's name here.
    Platform::Scene other;
    GameObject* foreign = other.CreateObject("Foreign");
    // Creating under a foreign parent gives null, while moving under one leaves the object a root.
    // Each logs one error.
    EXPECT_EQ(Scene.CreateObject("Child", foreign), nullptr);
    GameObject* local = GameObject::Create("Local");
    local->SetParent(foreign);
    EXPECT_EQ(local->Parent(), nullptr);
    EXPECT_EQ(Errors().size(), 2u);
    EXPECT_EQ(GameObject::Find("Foreign"), nullptr);
}

}  // namespace
