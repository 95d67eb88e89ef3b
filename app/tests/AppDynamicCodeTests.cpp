/*
 * Checks the dynamic-code component without a full application start: its creator builds it under
 * the behaviour root with both halves bound, and its readiness follows the manager. Registering
 * components with it must leave their halves as they were. The fixture registers the app
 * assemblies before each test, which the creator's halves and the last test's repeated
 * registration build on.
 */
#include <gtest/gtest.h>

#include "app/interface/App.h"
#include "app/interface/AppAssemblies.h"
#include "app/interface/AppDynamicCode.h"
#include "app/interface/AppDynamicCode_Custom.h"
#include "app/tests/AppFixture.h"
#include "app/tests/TestComponents.h"
#include "base/interface/Assembly.h"
#include "platform/interface/GameObject.h"

namespace Kiro::Testing {
namespace {

using Platform::GameObject;

using AppDynamicCodeTest = AppTest;

TEST_F(AppDynamicCodeTest, ItsCreatorMakesItBoundUnderTheBehaviourRoot) {
    App::AppDynamicCode* hook = App::AppDynamicCodeCreator::GetOrCreate();
    ASSERT_NE(hook, nullptr);
    EXPECT_EQ(hook->Name(), "AppDynamicCode");
    EXPECT_EQ(hook->Owner().Parent(), SS::Inner::App::BehaviorRoot());
    EXPECT_NE(dynamic_cast<App::AppDynamicCode_Passive*>(hook->PassiveRaw()), nullptr);
    auto* half = dynamic_cast<App::AppDynamicCode_Custom*>(hook->Custom());
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->Behavior(), hook);
    EXPECT_EQ(hook->Validity(App::ValidMode::Check), App::ValidResult::Success);
    EXPECT_TRUE(DevErrors().empty());
}

TEST_F(AppDynamicCodeTest, MayUpdateOnceTheGateLetsItThrough) {
    SS::App::DynamicCode = App::AppDynamicCodeCreator::GetOrCreate();
    Step(2);
    // Frames alone do not open the gate: no manager is stored yet, so the component stays unable
    // to update after two steps.
    EXPECT_FALSE(SS::App::DynamicCode->CanUpdate());

    AppKiroMgr* manager = GameObject::Create("AppKiroMgr")->AddComponent<AppKiroMgr>();
    manager->SetCanUpdate(true);
    // Stores a manager that may already update. One more step is then enough for the component to
    // follow it.
    SS::App::Mgr = App::BehaviourRef<App::AppKiroMgr>::StandInForTests(manager);
    Step();
    EXPECT_TRUE(SS::App::DynamicCode->CanUpdate());
}

TEST_F(AppDynamicCodeTest, RegisteringAComponentChangesNothing) {
    RegisterProbeAssemblies();
    // Cleared before the gadget is made, so the totals checked at the end belong to this test
    // alone.
    Counts() = {};
    App::AppDynamicCode* hook = App::AppDynamicCodeCreator::GetOrCreate();
    Gadget* gadget = GameObject::Create("Gadget")->AddComponent<Gadget>();
    auto* before = dynamic_cast<GadgetHalf*>(gadget->Custom());
    // A mark on the live half. A rebuilt half would lose the 4 even if it came to lie at the same
    // address.
    before->Score = 4;
    App::IAppDynamicCode_Custom* hookHalf = hook->Custom();

    hook->RegisteDynamicCompileCode_FromBehaviorAutoGen(gadget);
    // The component is also handed to itself, which must leave its own half in place too.
    hook->RegisteDynamicCompileCode_FromBehaviorAutoGen(hook);
    EXPECT_EQ(gadget->Custom(), before);
    EXPECT_EQ(before->Score, 4);
    EXPECT_EQ(hook->Custom(), hookHalf);
    // The one half made is the one AddComponent built. Neither registration made or rebuilt
    // another.
    EXPECT_EQ(Counts().Made, 1);
    EXPECT_EQ(Counts().Rebuilt, 0);
}

TEST_F(AppDynamicCodeTest, TheAppAssembliesHoldBothHalvesOnceWhateverTheCalls) {
    const KiroSystem::LoadedAssembly& passive = KiroSystem::Assembly::FindAssembly("AppPassive");
    const KiroSystem::LoadedAssembly& custom = KiroSystem::Assembly::FindAssembly("AppCustom");
    EXPECT_NE(passive.FindType("Kiro.App.AppDynamicCode_Passive"), nullptr);
    EXPECT_NE(custom.FindType("Kiro.App.AppDynamicCode_Custom"), nullptr);
    EXPECT_NE(passive.FindType("Kiro.K.App.RewardAdsResultImpl"), nullptr);  // the tables share it
    const size_t passiveTypes = passive.Types().size();
    const size_t customTypes = custom.Types().size();
    // The fixture has registered these assemblies already, so this is a repeat. The references
    // taken above are read again afterwards, and equal sizes show that no type was added twice.
    App::RegisterAppAssemblies(KiroSystem::AssemblyRegistry::Process());
    EXPECT_EQ(passive.Types().size(), passiveTypes);
    EXPECT_EQ(custom.Types().size(), customTypes);
}

}  // namespace
}  // namespace Kiro::Testing
