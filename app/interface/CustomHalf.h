#pragma once

#include "app/interface/IDynamicCompileCode.h"
#include "app/interface/ValidMode.h"
#include "app/interface/ValidResult.h"
#include "base/interface/AssemblyRegistry.h"

namespace Kiro::App {

// What the hand-written halves of split components share: the component kept in
// _behavior by Init, a self-test that passes and nothing to do after a rebuild.
// A half derives from this with its component X, its abstract custom base and
// its inner interface, and writes its own operations and SourcePathCustom (in
// its own source file, so that the file it names is its own):
//
//     class AppDynamicCode_Custom final
//         : public CustomHalf<AppDynamicCode, IAppDynamicCode_Custom, IAppDynamicCodeInner_Custom> { ... };
template <class X, class ICustom, class IInner>
class CustomHalf : public ICustom, public IInner, public IDynamicCompileCode {
public:
    void Init(X* component) override { _behavior = component; }
    ValidResult Validity(ValidMode mode) override {
        (void)mode;
        return ValidResult::Success;
    }
    void OnRuntimeCompiled() override {}

    X* Behavior() const { return _behavior; }

    // The members a rebuilt half takes over. A half with fields of its own
    // declares its own DescribeMembers, adding them after calling this one.
    static void DescribeMembers(KiroSystem::TypeInfo& type) {
        type.AddMember(KiroSystem::Members::Field("_behavior", &CustomHalf::_behavior,
                                                  KiroSystem::MemberAccess::Protected));
    }

protected:
    X* _behavior = nullptr;
};

}  // namespace Kiro::App
