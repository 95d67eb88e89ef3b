#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "app/interface/ILoadCustomCode.h"
#include "app/interface/SplitClass.h"
#include "app/interface/SplitContracts.h"
#include "app/interface/SplitDetail.h"
#include "app/interface/ValidMode.h"
#include "app/interface/ValidResult.h"
#include "base/interface/AssemblyRegistry.h"

namespace Kiro::App {

// The three-halves binding of one object: Self (the scene component, or a plain
// object bound the same way) keeps its generated half (_passiveRaw, made by name
// on first use) and its hand-written half (_custom), and forwards its own
// operations to the latter, binding it first when there is none.
//
//     class AppDynamicCode final
//         : public SplitComponent<AppDynamicCode, IAppDynamicCode_Custom, IAppDynamicCodeInner_Custom,
//                                 IAppDynamicCodePassive> {
//     public:
//         static constexpr SplitClass Split{"Kiro.App.AppDynamicCode", Layers::App};
//         void RegisteDynamicCompileCode_FromBehaviorAutoGen(ILoadCustomCode* c) {
//             Forward().RegisteDynamicCompileCode_FromBehaviorAutoGen(c);
//         }
//     };
//
// A plain object derives from SplitBinding directly and calls CreationStep()
// where its life begins (the end of its constructor).
template <class Self, class ICustom, class IInner, class IPassive>
class SplitBinding : public ILoadCustomCode {
public:
    using CustomBase = ICustom;
    using InnerCustom = IInner;
    using PassiveInterface = IPassive;

    // The generated half, made on first use.
    KiroSystem::Object* PassiveRaw() {
        if (!_passiveRaw) _passiveRaw = SplitDetail::CreatePassive(Self::Split);
        return _passiveRaw.get();
    }

    // The hand-written half, bound first when there is none; null when binding
    // gave none (the class failed the type tests).
    ICustom* Custom() {
        if (!_custom) LoadCustomCode(nullptr);
        return _custom.get();
    }

    // The new half comes from assembly, or from the layer's hand-written assembly
    // when it is null. A failure leaves the current half in place.
    void LoadCustomCode(const KiroSystem::LoadedAssembly* assembly) override {
        _custom = _passive().LoadCustomCode(self(), assembly, _custom.get());
    }

    // The half's own answer, at least Success unless it is a failure. NotInit
    // when there is no hand-written half to ask.
    ValidResult Validity(ValidMode mode) {
        IInner* inner = _customInner();
        if (inner == nullptr) return ValidResult::NotInit;
        const ValidResult r = inner->Validity(mode);
        if (static_cast<int>(r) < 0) return r;
        return std::max(r, ValidResult::Success);
    }

    // The hand-written half's source file; empty when there is none.
    std::string SourcePath() override {
        IInner* inner = _customInner();
        return inner == nullptr ? std::string() : inner->SourcePathCustom();
    }

protected:
    SplitBinding() = default;
    ~SplitBinding() override = default;

    // The creation step: the generated half's set-up, then the binding of the
    // hand-written half.
    void CreationStep() {
        _passive().GameDataInit(self());
        LoadCustomCode(nullptr);
    }

    // The answer of a class whose generated half has a self-test of its own
    // (passive): that answer when it is a failure, else the hand-written half's
    // failure, else the larger of the two.
    ValidResult ValidityAfter(ValidResult passive, ValidMode mode) {
        if (static_cast<int>(passive) < 0) return passive;
        const ValidResult custom = Validity(mode);
        if (static_cast<int>(custom) < 0) return custom;
        return std::max(passive, custom);
    }

    // The generated half through its interface.
    IPassive& _passive() {
        IPassive* passive = dynamic_cast<IPassive*>(PassiveRaw());
        if (passive == nullptr) SplitDetail::ThrowNotPassive(Self::Split);
        return *passive;
    }

    // The hand-written half through its inner interface: null when there is no
    // half, InvalidCastException when the half does not implement it.
    IInner* _customInner() {
        ICustom* custom = Custom();
        if (custom == nullptr) return nullptr;
        IInner* inner = dynamic_cast<IInner*>(custom);
        if (inner == nullptr) SplitDetail::ThrowNoInnerInterface(Self::Split);
        return inner;
    }

    // The target of a forwarded operation: the hand-written half, bound first
    // when missing; NullReferenceException when there still is none.
    ICustom& Forward() {
        ICustom* custom = Custom();
        if (custom == nullptr) SplitDetail::ThrowNoCustomHalf(Self::Split);
        return *custom;
    }

    // The same through the inner interface, for the component's own calls into its half (its start, its
    // frame work, its clean-up).
    IInner& ForwardInner() {
        IInner* inner = _customInner();
        if (inner == nullptr) SplitDetail::ThrowNoCustomHalf(Self::Split);
        return *inner;
    }

    std::unique_ptr<ICustom> _custom;
    std::unique_ptr<KiroSystem::Object> _passiveRaw;

private:
    Self* self() { return static_cast<Self*>(this); }
};

}  // namespace Kiro::App
