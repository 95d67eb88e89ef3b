#pragma once

#include "app/interface/Creator.h"
#include "app/interface/ILoadCustomCode.h"
#include "app/interface/PassiveHalf.h"
#include "app/interface/SplitComponent.h"
#include "app/interface/SplitContracts.h"
#include "base/interface/AssemblyRegistry.h"

namespace Kiro::App {

class AppDynamicCode;

// The abstract base of the dynamic-code hook's hand-written half.
class IAppDynamicCode_Custom : public KiroSystem::Object {
public:
    virtual void RegisteDynamicCompileCode_FromBehaviorAutoGen(ILoadCustomCode* component) = 0;
};

class IAppDynamicCodeInner_Custom : public IInnerCustom<AppDynamicCode> {};

class IAppDynamicCodePassive : public IPassiveHalf<AppDynamicCode, IAppDynamicCode_Custom> {};

// The application layer's registry of split components whose hand-written
// halves could be replaced by code built while the game runs. Nothing in this
// game supplies such code, so a registration is accepted and changes nothing.
// Stored as SS::App::DynamicCode; scene object "AppDynamicCode".
class AppDynamicCode final : public SplitComponent<AppDynamicCode, IAppDynamicCode_Custom,
                                                   IAppDynamicCodeInner_Custom, IAppDynamicCodePassive> {
public:
    static constexpr SplitClass Split{"Kiro.App.AppDynamicCode", Layers::App};

    void InitKiroBehavior() override { SetCanUpdate(true); }

    void RegisteDynamicCompileCode_FromBehaviorAutoGen(ILoadCustomCode* component) {
        Forward().RegisteDynamicCompileCode_FromBehaviorAutoGen(component);
    }
};

using AppDynamicCode_Passive = PassiveHalf<AppDynamicCode>;
using AppDynamicCodeCreator = Creator<AppDynamicCode>;

}  // namespace Kiro::App
