#pragma once

#include <source_location>
#include <string>

#include "app/interface/Creator.h"
#include "app/interface/CustomHalf.h"
#include "app/interface/KiroBehaviour.h"
#include "app/interface/PassiveHalf.h"
#include "app/interface/SplitBinding.h"
#include "app/interface/SplitComponent.h"
#include "base/interface/AssemblyRegistry.h"
#include "platform/interface/FrameClock.h"

namespace Kiro::Testing {

// What the test components were told. Reset by every case that reads it.
struct Tally {
    int Inits = 0;
    int DeInits = 0;
    int64_t InitFrame = -1;
};

// A plain framework component that counts its hooks.
class Waiter : public App::KiroBehaviour {
public:
    Tally Seen;
    void InitKiroBehavior() override {
        ++Seen.Inits;
        Seen.InitFrame = Platform::Frame().FrameCount();
    }
    void DeInitKiroBehavior() override { ++Seen.DeInits; }
};

// A component of another namespace that shares the app manager's short class
// name, which is all the gate looks at; it stands in for the manager.
class AppKiroMgr final : public Waiter {};

// Split classes of a test layer, one per way a binding can go. Each is bound
// by the same templates the framework's components use.
enum ProbeKind {
    Good,          // hand-written half with every base
    NoDynamic,     // half without IDynamicCompileCode
    NoBase,        // half without the abstract custom base
    NoAssembly,    // the layer's generated assembly does not exist
    NoClass,       // the hand-written assembly lacks the class
    NoInitOnBind,  // bound without Init, as the screens are
};

inline constexpr App::SplitClass kProbeClasses[] = {
    {"Kiro.Testing.Gadget", {"TestProbePassive", "TestProbeCustom"}},
    {"Kiro.Testing.Gizmo", {"TestProbePassive", "TestProbeCustom"}},
    {"Kiro.Testing.Widget", {"TestProbePassive", "TestProbeCustom"}},
    {"Kiro.Testing.Orphan", {"TestMissingPassive", "TestProbeCustom"}},
    {"Kiro.Testing.Stray", {"TestProbePassive", "TestProbeCustom"}},
    {"Kiro.Testing.Panel", {"TestProbePassive", "TestProbeCustom"}, false},
};

template <int N>
class Probe;

template <int N>
class IProbe_Custom : public KiroSystem::Object {
public:
    virtual int Ping() = 0;
};

template <int N>
class IProbeInner_Custom : public App::IInnerCustom<Probe<N>> {};

template <int N>
class IProbePassive : public App::IPassiveHalf<Probe<N>, IProbe_Custom<N>> {};

template <int N>
class Probe final
    : public App::SplitComponent<Probe<N>, IProbe_Custom<N>, IProbeInner_Custom<N>, IProbePassive<N>> {
public:
    static constexpr App::SplitClass Split = kProbeClasses[N];

    int Ping() { return this->Forward().Ping(); }
    bool PassiveIsInit() { return this->_passive().IsInit(); }
    bool HasCustom() const { return this->_custom != nullptr; }
};

using Gadget = Probe<Good>;

// Counts shared by every build of a half, so a case can see what the binding did.
struct HalfCounts {
    int Made = 0;
    int Inits = 0;
    int Rebuilt = 0;
};
inline HalfCounts& Counts() {
    static HalfCounts counts;
    return counts;
}

// The regular hand-written half, with state of every kind the copy carries.
// Build tells two builds of it apart: distinct classes that share member names,
// as a rebuilt module would bring; Ping answers with it.
template <int N, int Build = 1>
class ProbeHalf final : public App::CustomHalf<Probe<N>, IProbe_Custom<N>, IProbeInner_Custom<N>> {
    using Base = App::CustomHalf<Probe<N>, IProbe_Custom<N>, IProbeInner_Custom<N>>;

public:
    ProbeHalf() { ++Counts().Made; }

    int Score = 0;
    int Level() const { return _level; }
    void SetLevel(int level) { _level = level; }
    App::ValidResult Answer = App::ValidResult::Success;
    int RebuiltHere = 0;

    inline static int s_Shared = 0;

    int Ping() override { return Build; }
    void Init(Probe<N>* component) override {
        Base::Init(component);
        ++Counts().Inits;
    }
    void OnRuntimeCompiled() override {
        ++Counts().Rebuilt;
        ++RebuiltHere;
    }
    App::ValidResult Validity(App::ValidMode) override { return Answer; }
    std::string SourcePathCustom() const override { return std::source_location::current().file_name(); }

    static void DescribeMembers(KiroSystem::TypeInfo& type) {
        type.AddMember(KiroSystem::Members::Field("Score", &ProbeHalf::Score));
        type.AddMember(KiroSystem::Members::Property("Level", &ProbeHalf::Level, &ProbeHalf::SetLevel));
        type.AddMember(KiroSystem::Members::StaticField("s_Shared", &ProbeHalf::s_Shared));
        Base::DescribeMembers(type);
    }

private:
    int _level = 0;
};

using GadgetHalf = ProbeHalf<Good>;
using GadgetHalfRebuilt = ProbeHalf<Good, 2>;

template <int N>
class HalfWithoutDynamic final : public IProbe_Custom<N>, public IProbeInner_Custom<N> {
public:
    HalfWithoutDynamic() { ++Counts().Made; }
    int Ping() override { return 3; }
    void Init(Probe<N>*) override { ++Counts().Inits; }
    App::ValidResult Validity(App::ValidMode) override { return App::ValidResult::Success; }
    std::string SourcePathCustom() const override { return {}; }
    static void DescribeMembers(KiroSystem::TypeInfo&) {}
};

template <int N>
class HalfWithoutBase final : public KiroSystem::Object, public App::IDynamicCompileCode {
public:
    HalfWithoutBase() { ++Counts().Made; }
    void OnRuntimeCompiled() override { ++Counts().Rebuilt; }
    static void DescribeMembers(KiroSystem::TypeInfo&) {}
};

inline constexpr const char* kReplacementAssembly = "TestProbeReplacement";

// The test layer's assemblies; a second call adds nothing.
inline void RegisterProbeAssemblies() {
    KiroSystem::AssemblyRegistry& registry = KiroSystem::AssemblyRegistry::Process();
    App::RegisterPassiveHalf<Probe<Good>>(registry);
    App::RegisterPassiveHalf<Probe<NoDynamic>>(registry);
    App::RegisterPassiveHalf<Probe<NoBase>>(registry);
    App::RegisterPassiveHalf<Probe<NoClass>>(registry);
    App::RegisterPassiveHalf<Probe<NoInitOnBind>>(registry);
    App::RegisterCustomHalf<Probe<Good>, ProbeHalf<Good>>(registry);
    App::RegisterCustomHalf<Probe<NoDynamic>, HalfWithoutDynamic<NoDynamic>>(registry);
    App::RegisterCustomHalf<Probe<NoBase>, HalfWithoutBase<NoBase>>(registry);
    App::RegisterCustomHalf<Probe<NoInitOnBind>, ProbeHalf<NoInitOnBind>>(registry);

    KiroSystem::LoadedAssembly& replacement = registry.LoadOnce(kReplacementAssembly);
    if (replacement.FindType("Kiro.Testing.Gadget_Custom") == nullptr) {
        GadgetHalfRebuilt::DescribeMembers(
            replacement.AddType<GadgetHalfRebuilt>("Kiro.Testing.Gadget_Custom"));
    }
}

}  // namespace Kiro::Testing
