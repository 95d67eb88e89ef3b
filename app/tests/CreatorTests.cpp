/*
 * Finds or makes the one component of a class through Creator and checks the order it tries things
 * in: an active object named after the class, then a stored template, then a bare new object. What
 * it makes ends up under the shared BehaviorRoot object, while what it finds stays where it is.
 * Each test sets up the scene or a template, calls GetOrCreate and reads back the parent, the
 * object counts and the probe counters.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/interface/Creator.h"
#include "app/interface/InnerApp.h"
#include "app/tests/AppFixture.h"
#include "app/tests/TestComponents.h"
#include "platform/interface/ComponentRegistry.h"
#include "platform/interface/GameObject.h"

namespace Kiro::Testing {
namespace {

using Platform::GameObject;
using GadgetCreator = App::Creator<Gadget>;
using PanelCreator = App::Creator<Probe<NoInitOnBind>>;

class CreatorTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        RegisterProbeAssemblies();
        // The counters are shared by the tests, so they start from zero here; otherwise the exact
        // numbers expected below would depend on which tests ran before.
        Counts() = {};
        Platform::ComponentRegistry::Process().Register<Gadget>("Kiro.Testing.Gadget");
    }
    // Undoes SetUp in reverse: the registration in the process-wide registry goes first, then the
    // base fixture.
    void TearDown() override {
        Platform::ComponentRegistry::Process().Unregister("Kiro.Testing.Gadget");
        AppTest::TearDown();
    }
};

TEST_F(CreatorTest, AnActiveObjectOfTheNameIsUsedWhereItIs) {
    GameObject* holder = GameObject::Create("Holder");
    Gadget* existing = GameObject::Create("Gadget", holder)->AddComponent<Gadget>();
    EXPECT_EQ(GadgetCreator::GetOrCreate(), existing);
    EXPECT_EQ(existing->Owner().Parent(), holder);
    // Finding an object must not create the root as a side effect.
    EXPECT_EQ(CountObjects("BehaviorRoot"), 0u);
    EXPECT_EQ(Counts().Made, 1);
}

TEST_F(CreatorTest, WithoutObjectOrTemplateABareOneIsMadeUnderTheRootAndFoundAfterwards) {
    Gadget* made = GadgetCreator::GetOrCreate();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Name(), "Gadget");
    ASSERT_NE(made->Owner().Parent(), nullptr);
    EXPECT_EQ(made->Owner().Parent()->Name(), "BehaviorRoot");
    EXPECT_EQ(made->Owner().Parent(), SS::Inner::App::BehaviorRoot());
    // The creation step ran inside the call.
    EXPECT_TRUE(made->PassiveIsInit());
    EXPECT_TRUE(made->HasCustom());
    EXPECT_EQ(Counts().Inits, 1);

    // The second call takes the finding path, since the object made above is active and bears the
    // class's name; Made therefore stays at 1.
    EXPECT_EQ(GadgetCreator::GetOrCreate(), made);
    EXPECT_EQ(CountObjects("Gadget"), 1u);
    EXPECT_EQ(Counts().Made, 1);
}

TEST_F(CreatorTest, EveryCreatorSharesOneBehaviourRoot) {
    Gadget* gadget = GadgetCreator::GetOrCreate();
    auto* panel = PanelCreator::GetOrCreate();
    EXPECT_EQ(CountObjects("BehaviorRoot"), 1u);
    EXPECT_EQ(gadget->Owner().Parent(), panel->Owner().Parent());
}

TEST_F(CreatorTest, AnExistingBehaviourRootIsTakenAndARemadeOneReplacesADestroyedOne) {
    GameObject* root = GameObject::Create("BehaviorRoot");
    EXPECT_EQ(GadgetCreator::GetOrCreate()->Owner().Parent(), root);
    // After this the remembered root is gone. The next request has to make a new one instead of
    // handing out the destroyed object, and the request after that returns the same new one.
    Platform::DestroyImmediate(root);
    GameObject* again = SS::Inner::App::BehaviorRoot();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Name(), "BehaviorRoot");
    EXPECT_EQ(SS::Inner::App::BehaviorRoot(), again);
    EXPECT_EQ(CountObjects("BehaviorRoot"), 1u);
}

TEST_F(CreatorTest, TheStoredTemplateIsCopiedAndNamedAfterTheClass) {
    // The template's own name differs from the class's, so the name "Gadget" on the result proves
    // the renaming, and the Marker child proves that the object came from the template.
    StoreTemplate("Gadget", R"({"name": "GadgetTemplate",
                                "components": [{"type": "Kiro.Testing.Gadget"}],
                                "children": [{"name": "Marker"}]})");
    Gadget* made = GadgetCreator::GetOrCreate();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Name(), "Gadget");
    EXPECT_NE(made->Owner().FindChild("Marker"), nullptr);
    EXPECT_EQ(made->Owner().Parent(), SS::Inner::App::BehaviorRoot());
    EXPECT_EQ(CountObjects("GadgetTemplate"), 0u);
    EXPECT_EQ(Counts().Inits, 1);
}

TEST_F(CreatorTest, ATemplateWithoutTheComponentLeavesItsCopyAndABareObjectIsMade) {
    StoreTemplate("Gadget", R"({"name": "Empty", "children": [{"name": "Marker"}]})");
    Gadget* made = GadgetCreator::GetOrCreate();
    ASSERT_NE(made, nullptr);
    // No Marker here means that the result is the bare object, not the template's copy.
    EXPECT_EQ(made->Owner().FindChild("Marker"), nullptr);
    EXPECT_EQ(made->Owner().Parent(), SS::Inner::App::BehaviorRoot());
    // The copy is named too, and stays at the scene's root.
    EXPECT_EQ(CountObjects("Gadget"), 2u);
    EXPECT_EQ(Scene.Root(0)->Name(), "Gadget");
    EXPECT_NE(Scene.Root(0)->FindChild("Marker"), nullptr);
}

TEST_F(CreatorTest, AResourceOfAnotherKindIsNoTemplate) {
    // Written under the name Gadget but as a plain resource, not through StoreTemplate. The name
    // alone does not make it a template, so the bare object is made.
    Resources.Write("Behaviors_Resources/Gadget.json", R"({"name": "NotATemplate"})");
    Gadget* made = GadgetCreator::GetOrCreate();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Owner().Parent(), SS::Inner::App::BehaviorRoot());
    EXPECT_EQ(CountObjects("NotATemplate"), 0u);
}

TEST_F(CreatorTest, AnObjectOfTheNameWithoutTheComponentIsReportedAndGivesNone) {
    GameObject* impostor = GameObject::Create("Gadget");
    // An active object of the name ends the search even without the component: nothing is added to
    // it and no second object is made. Callers get null, and one error names both the object and
    // the class.
    EXPECT_EQ(GadgetCreator::GetOrCreate(), nullptr);
    ASSERT_EQ(DevErrors().size(), 1u);
    EXPECT_NE(DevErrors()[0].find("'Gadget'"), std::string::npos);
    EXPECT_NE(DevErrors()[0].find("Kiro.Testing.Gadget"), std::string::npos);
    EXPECT_EQ(impostor->ComponentCount(), 0u);
    EXPECT_EQ(CountObjects("Gadget"), 1u);
    EXPECT_EQ(CountObjects("BehaviorRoot"), 0u);
}

TEST_F(CreatorTest, AnInactiveObjectOfTheNameIsNotFound) {
    Gadget* hidden = GameObject::Create("Gadget")->AddComponent<Gadget>();
    // Switching the object off hides it from the search, so the next call makes a second Gadget
    // beside it.
    hidden->Owner().SetActive(false);
    Gadget* made = GadgetCreator::GetOrCreate();
    EXPECT_NE(made, hidden);
    EXPECT_EQ(made->Owner().Parent(), SS::Inner::App::BehaviorRoot());
}

}  // namespace
}  // namespace Kiro::Testing
