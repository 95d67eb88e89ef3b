#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/interface/IDynamicCompileCode.h"
#include "app/interface/SplitClass.h"
#include "app/interface/SplitContracts.h"
#include "app/interface/SplitDetail.h"
#include "base/interface/AssemblyRegistry.h"

namespace Kiro::App {

// The binding of a hand-written half, the same for every split class X:
//   1. the assembly: the given one, else the layer's hand-written assembly;
//   2. a new "<X>_Custom" from it;
//   3. the type tests: it must derive from X's custom base and implement
//      IDynamicCompileCode; otherwise the error text is logged and the new
//      object is returned if it has the custom base, else null, and nothing more
//      is done;
//   4. with a current half: its state copied into the new one (fields, static
//      fields, properties, static properties), then OnRuntimeCompiled;
//   5. without one: Init(component), unless the class binds without Init;
//   6. the new object.
// A failure in step 1, 2 or 4 propagates and leaves current as it was.
template <class X>
std::unique_ptr<typename X::CustomBase> BindCustomHalf(X* component,
                                                       const KiroSystem::LoadedAssembly* assembly,
                                                       typename X::CustomBase* current) {
    using ICustom = typename X::CustomBase;
    using IInner = typename X::InnerCustom;
    constexpr const SplitClass& split = X::Split;

    const KiroSystem::LoadedAssembly& from = SplitDetail::CustomAssembly(assembly, split);
    const std::string className = split.CustomClassName();
    std::unique_ptr<KiroSystem::Object> made = SplitDetail::CreateByName(from, className);

    ICustom* custom = dynamic_cast<ICustom*>(made.get());
    IDynamicCompileCode* compiled = dynamic_cast<IDynamicCompileCode*>(made.get());
    if (custom == nullptr || compiled == nullptr) {
        SplitDetail::ReportMissingBases(className, split.ShortName());
        if (custom == nullptr) return nullptr;
        made.release();
        return std::unique_ptr<ICustom>(custom);
    }

    if (current != nullptr) {
        SplitDetail::CopyState(made.get(), current);
        compiled->OnRuntimeCompiled();
    } else if (split.InitOnBind) {
        IInner* inner = dynamic_cast<IInner*>(made.get());
        if (inner == nullptr) SplitDetail::ThrowNoInnerInterface(split);
        inner->Init(component);
    }
    made.release();
    return std::unique_ptr<ICustom>(custom);
}

// The generated half "<X>_Passive" of a split class X: its set-up only marks it
// done, and it binds hand-written halves by the rule above. Every generated half
// is this template; a layer whose half does more at set-up derives from it.
template <class X>
class PassiveHalf : public KiroSystem::Object, public X::PassiveInterface {
public:
    using ICustom = typename X::CustomBase;

    void GameDataInit(X* component) override {
        (void)component;
        _isGameDataInit = true;
    }
    std::unique_ptr<ICustom> LoadCustomCode(X* component, const KiroSystem::LoadedAssembly* assembly,
                                            ICustom* current) override {
        return BindCustomHalf<X>(component, assembly, current);
    }
    bool IsInit() const override { return _isGameDataInit; }

private:
    bool _isGameDataInit = false;
};

// Adds X's generated half to its layer's generated assembly, once.
template <class X, class Half = PassiveHalf<X>>
void RegisterPassiveHalf(KiroSystem::AssemblyRegistry& registry) {
    KiroSystem::LoadedAssembly& assembly = registry.LoadOnce(std::string(X::Split.Layer.Passive));
    const std::string name = X::Split.PassiveClassName();
    if (assembly.FindType(name) == nullptr) assembly.AddType<Half>(name);
}

// Adds X's hand-written half Half to its layer's hand-written assembly, once,
// with the members its state copy carries (Half::DescribeMembers).
template <class X, class Half>
void RegisterCustomHalf(KiroSystem::AssemblyRegistry& registry) {
    KiroSystem::LoadedAssembly& assembly = registry.LoadOnce(std::string(X::Split.Layer.Custom));
    const std::string name = X::Split.CustomClassName();
    if (assembly.FindType(name) == nullptr) Half::DescribeMembers(assembly.AddType<Half>(name));
}

}  // namespace Kiro::App
