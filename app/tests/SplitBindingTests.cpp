/*
 * Checks how a split class gets its two halves, a generated one and a hand-written one, both
 * looked up by name in registered assemblies. Creation builds the generated half, then the
 * hand-written one, and normally calls Init on the latter. LoadCustomCode later swaps the
 * hand-written half, carries its described members across and calls OnRuntimeCompiled instead of
 * Init. The cases provoke missing bases, assemblies and classes through the Probe components and
 * read the outcome from Counts, DevErrors and the exceptions thrown.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/interface/AppDynamicCode.h"
#include "app/interface/AppDynamicCode_Custom.h"
#include "app/interface/SplitBinding.h"
#include "app/tests/AppFixture.h"
#include "app/tests/TestComponents.h"
#include "base/interface/Assembly.h"
#include "base/interface/Exceptions.h"
#include "platform/interface/GameObject.h"

namespace Kiro::Testing {
namespace {

using Platform::GameObject;

class SplitBindingTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        RegisterProbeAssemblies();
        // Counts and the s_Shared statics outlive the components, so they are cleared by hand.
        // With both statics at 0, a later value in the rebuilt class must have been copied there.
        Counts() = {};
        GadgetHalf::s_Shared = 0;
        GadgetHalfRebuilt::s_Shared = 0;
    }

    template <int N>
    Probe<N>* Make() {
        // Adding the component already runs the binding, so counts and errors can be read as soon
        // as this returns.
        return GameObject::Create(std::string(Probe<N>::Split.ShortName()))
            ->template AddComponent<Probe<N>>();
    }

    static const KiroSystem::LoadedAssembly& Replacement() {
        return KiroSystem::Assembly::FindAssembly(kReplacementAssembly);
    }
};

TEST_F(SplitBindingTest, CreationMakesTheGeneratedHalfThenInitialisesTheHandWrittenOne) {
    Gadget* gadget = Make<Good>();
    EXPECT_TRUE(gadget->PassiveIsInit());
    EXPECT_NE(dynamic_cast<App::PassiveHalf<Gadget>*>(gadget->PassiveRaw()), nullptr);
    auto* half = dynamic_cast<GadgetHalf*>(gadget->Custom());
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->Behavior(), gadget);
    EXPECT_EQ(Counts().Made, 1);
    EXPECT_EQ(Counts().Inits, 1);
    EXPECT_EQ(gadget->Ping(), 1);
    EXPECT_EQ(Counts().Made, 1);  // forwarding reuses the bound half
    EXPECT_TRUE(DevErrors().empty());
}

TEST_F(SplitBindingTest, AHalfWithoutIDynamicCompileCodeIsLoggedAndKeptWithoutInit) {
    Probe<NoDynamic>* gizmo = Make<NoDynamic>();
    EXPECT_EQ(DevErrors(),
              std::vector<std::string>{
                  "Kiro.Testing.Gizmo_Custom은 IGizmoCustom, IDynamicCompileCode를 를 상속 받아야 한다."});
    EXPECT_TRUE(gizmo->HasCustom());
    EXPECT_EQ(Counts().Inits, 0);
    EXPECT_EQ(gizmo->Ping(), 3);  // the kept object serves
    EXPECT_EQ(Counts().Made, 1);
}

TEST_F(SplitBindingTest, AHalfWithoutTheCustomBaseIsDroppedAndTriedAgainOnUse) {
    Probe<NoBase>* widget = Make<NoBase>();
    EXPECT_EQ(DevErrors(),
              std::vector<std::string>{
                  "Kiro.Testing.Widget_Custom은 IWidgetCustom, IDynamicCompileCode를 를 상속 받아야 한다."});
    EXPECT_FALSE(widget->HasCustom());
    EXPECT_EQ(widget->Custom(), nullptr);  // tries again
    EXPECT_THROW(widget->Ping(), NullReferenceException);
    // One half is made at creation, one by Custom() and one by Ping(); each lacks the base and is
    // dropped. HasCustom() just looks at the pointer and makes none.
    EXPECT_EQ(Counts().Made, 3);
    EXPECT_EQ(Counts().Rebuilt, 0);
    EXPECT_EQ(widget->SourcePath(), "");
    EXPECT_EQ(widget->Validity(App::ValidMode::Check), App::ValidResult::NotInit);
}

TEST_F(SplitBindingTest, TheApplicationLayersErrorTextNamesItsClass) {
    // The same test on the app layer's own component, from a build whose half
    // lacks IDynamicCompileCode.
    App::AppDynamicCode* hook = GameObject::Create("AppDynamicCode")->AddComponent<App::AppDynamicCode>();
    ASSERT_NE(dynamic_cast<App::AppDynamicCode_Custom*>(hook->Custom()), nullptr);

    class Broken final : public App::IAppDynamicCode_Custom, public App::IAppDynamicCodeInner_Custom {
    public:
        void RegisteDynamicCompileCode_FromBehaviorAutoGen(App::ILoadCustomCode*) override {}
        void Init(App::AppDynamicCode*) override {}
        App::ValidResult Validity(App::ValidMode) override { return App::ValidResult::Success; }
        std::string SourcePathCustom() const override { return "broken"; }
    };
    KiroSystem::LoadedAssembly broken("BrokenAppCustom");
    // Registered under the name the binding looks up, so this local class takes the place of the
    // app's own half. It is kept in spite of the logged error, as SourcePath() shows by answering
    // broken.
    broken.AddType<Broken>("Kiro.App.AppDynamicCode_Custom");
    hook->LoadCustomCode(&broken);
    EXPECT_EQ(DevErrors(), std::vector<std::string>{"Kiro.App.AppDynamicCode_Custom은 IAppDynamicCodeCustom, "
                                                    "IDynamicCompileCode를 를 상속 받아야 한다."});
    EXPECT_EQ(hook->SourcePath(), "broken");
}

TEST_F(SplitBindingTest, AMissingAssemblyIsLoggedAndFailsTheCreation) {
    // Orphan's entry in kProbeClasses names TestMissingPassive, which is not registered, so
    // looking for the generated half's assembly is logged and then throws.
    EXPECT_THROW((void)App::Creator<Probe<NoAssembly>>::GetOrCreate(), KeyNotFoundException);
    EXPECT_EQ(DevErrors().at(0), "Assembly TestMissingPassive 을 찾지 못했다");
    // The object made stays, unbound and not placed.
    GameObject* made = GameObject::Find("Orphan");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Parent(), nullptr);
    EXPECT_FALSE(made->GetComponent<Probe<NoAssembly>>()->HasCustom());
}

TEST_F(SplitBindingTest, AMissingClassFailsWithAnArgumentErrorAndKeepsTheHalf) {
    EXPECT_THROW((void)App::Creator<Probe<NoClass>>::GetOrCreate(), ArgumentException);
    Gadget* gadget = Make<Good>();
    GadgetHalf* before = dynamic_cast<GadgetHalf*>(gadget->Custom());
    KiroSystem::LoadedAssembly empty("EmptyReplacement");
    // A failed replacement must not give up the bound half: the pointer compared below has to be
    // the same object, not an equal copy.
    EXPECT_THROW(gadget->LoadCustomCode(&empty), ArgumentException);
    EXPECT_EQ(gadget->Custom(), before);
}

TEST_F(SplitBindingTest, AReplacementTakesOverTheStateAndIsToldInsteadOfInitialised) {
    Gadget* gadget = Make<Good>();
    GadgetHalf* old = dynamic_cast<GadgetHalf*>(gadget->Custom());
    ASSERT_NE(old, nullptr);
    old->Score = 7;
    old->SetLevel(3);
    GadgetHalf::s_Shared = 5;
    const int initsBefore = Counts().Inits;

    // The two builds are distinct classes, so state crosses by the members named in
    // DescribeMembers: the field Score, the property Level and the static s_Shared. RebuiltHere is
    // not described there, so its 1 comes from a single OnRuntimeCompiled call.
    gadget->LoadCustomCode(&Replacement());
    auto* rebuilt = dynamic_cast<GadgetHalfRebuilt*>(gadget->Custom());
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(gadget->Ping(), 2);
    EXPECT_EQ(rebuilt->Score, 7);
    EXPECT_EQ(rebuilt->Level(), 3);
    EXPECT_EQ(GadgetHalfRebuilt::s_Shared, 5);
    EXPECT_EQ(rebuilt->Behavior(), gadget);  // carried over, since Init is not called
    EXPECT_EQ(rebuilt->RebuiltHere, 1);
    EXPECT_EQ(Counts().Inits, initsBefore);
}

TEST_F(SplitBindingTest, BindingAgainFromTheLayerRebuildsWithTheState) {
    Gadget* gadget = Make<Good>();
    dynamic_cast<GadgetHalf*>(gadget->Custom())->Score = 11;
    // Null stands for the layer's own assembly, so the same class is built a second time: Made
    // goes to 2 while Inits stays at 1.
    gadget->LoadCustomCode(nullptr);
    auto* fresh = dynamic_cast<GadgetHalf*>(gadget->Custom());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Score, 11);
    EXPECT_EQ(fresh->RebuiltHere, 1);
    EXPECT_EQ(Counts().Made, 2);
    EXPECT_EQ(Counts().Inits, 1);
}

TEST_F(SplitBindingTest, ScreensHalvesAreBoundWithoutInit) {
    // Panel's entry in kProbeClasses ends in false, which turns off Init at binding. Its half
    // counts Init calls, so 0 shows that none was made.
    Probe<NoInitOnBind>* panel = Make<NoInitOnBind>();
    EXPECT_TRUE(panel->HasCustom());
    EXPECT_EQ(Counts().Inits, 0);
    EXPECT_TRUE(DevErrors().empty());
}

TEST_F(SplitBindingTest, ValidityPassesFailuresAndRaisesTheRestToSuccess) {
    Gadget* gadget = Make<Good>();
    auto* half = dynamic_cast<GadgetHalf*>(gadget->Custom());
    const struct {
        App::ValidResult Answer, Expected;
    } cases[] = {
        {App::ValidResult::NotInit, App::ValidResult::NotInit},
        {App::ValidResult::Error, App::ValidResult::Error},
        {App::ValidResult::Success, App::ValidResult::Success},
        {App::ValidResult::SuccessWithModify, App::ValidResult::SuccessWithModify},
    };
    for (const auto& c : cases) {
        // The half returns Answer whatever the mode is, so the table shows what the component
        // makes of it: these four come out as they went in.
        half->Answer = c.Answer;
        EXPECT_EQ(gadget->Validity(App::ValidMode::Modify), c.Expected);
    }
}

TEST_F(SplitBindingTest, SourcePathNamesTheHandWrittenHalfsFile) {
    App::AppDynamicCode* hook = GameObject::Create("AppDynamicCode")->AddComponent<App::AppDynamicCode>();
    const std::string path = hook->SourcePath();
    // Looks for this part of the path alone, since what precedes it depends on how the build names
    // its source files.
    EXPECT_NE(path.find("app/custom/AppDynamicCode_Custom.cpp"), std::string::npos) << path;
}

// A plain object bound the same way as a component: its life begins in its constructor.
class Ledger;
class ILedger_Custom : public KiroSystem::Object {
public:
    virtual int Balance() = 0;
};
class ILedgerInner_Custom : public App::IInnerCustom<Ledger> {};
class ILedgerPassive : public App::IPassiveHalf<Ledger, ILedger_Custom> {};
class Ledger final : public KiroSystem::Object,
                     public App::SplitBinding<Ledger, ILedger_Custom, ILedgerInner_Custom, ILedgerPassive> {
public:
    static constexpr App::SplitClass Split{"Kiro.Testing.Ledger", {"TestProbePassive", "TestProbeCustom"}};
    // No AddComponent runs for a plain object, so the constructor starts the binding itself. Both
    // halves must be registered before a Ledger is made.
    Ledger() { CreationStep(); }
    int Balance() { return Forward().Balance(); }
};
class Ledger_Custom final : public App::CustomHalf<Ledger, ILedger_Custom, ILedgerInner_Custom> {
public:
    // 42 tells that the half was given its owner; -1 would mean a half that was made but not
    // initialised.
    int Balance() override { return _behavior != nullptr ? 42 : -1; }
    std::string SourcePathCustom() const override { return {}; }
};

TEST_F(SplitBindingTest, APlainObjectIsBoundTheSameWay) {
    KiroSystem::AssemblyRegistry& registry = KiroSystem::AssemblyRegistry::Process();
    App::RegisterPassiveHalf<Ledger>(registry);
    App::RegisterCustomHalf<Ledger, Ledger_Custom>(registry);
    Ledger ledger;
    EXPECT_EQ(ledger.Balance(), 42);
    EXPECT_EQ(dynamic_cast<Ledger_Custom*>(ledger.Custom())->Behavior(), &ledger);
}

}  // namespace
}  // namespace Kiro::Testing
