#pragma once

#include <cstdint>

#include "app/interface/Creator.h"
#include "app/interface/Delegate.h"
#include "app/interface/KiroBehaviour.h"
#include "app/interface/PassiveHalf.h"
#include "app/interface/SplitComponent.h"
#include "app/interface/SplitContracts.h"
#include "base/interface/AssemblyRegistry.h"

namespace Kiro::App {

class AppBehavior;

// The abstract base of the update registry's hand-written half.
class IAppBehavior_Custom : public KiroSystem::Object {
public:
    virtual void AddUpdate_FromBehaviorAutoGen(KiroBehaviour* component, Action callback,
                                               int32_t priority) = 0;
    virtual void RemoveUpdate_FromBehaviorAutoGen(Action callback) = 0;
    virtual void AddLateUpdate_FromBehaviorAutoGen(KiroBehaviour* component, Action callback,
                                                   int32_t priority) = 0;
    virtual void RemoveLateUpdate_FromBehaviorAutoGen(Action callback) = 0;
    virtual void AddFixedUpdate_FromBehaviorAutoGen(KiroBehaviour* component, Action callback,
                                                    int32_t priority) = 0;
    virtual void RemoveFixedUpdate_FromBehaviorAutoGen(Action callback) = 0;
    virtual void AddEndOfFrame_FromBehaviorAutoGen(KiroBehaviour* component, Action callback,
                                                   int32_t priority) = 0;
    virtual void RemoveEndOfFrame_FromBehaviorAutoGen(Action callback) = 0;
    virtual void Update_FromAppKiroMgr() = 0;
    virtual void LateUpdate_FromAppKiroMgr() = 0;
    virtual void FixedUpdate_FromAppKiroMgr() = 0;
    virtual void EndOfFrame_FromAppKiroMgr() = 0;
};

class IAppBehaviorInner_Custom : public IInnerCustom<AppBehavior> {};

class IAppBehaviorPassive : public IPassiveHalf<AppBehavior, IAppBehavior_Custom> {};

// The update registry: framework components get no frame calls of their own;
// each registers a callback in one of four lists, which the app manager runs at
// four points of every frame (fixed step, frame update, after the update, end
// of frame). A list runs its callbacks in ascending priority, only for
// components that are alive, may update and are active in the scene, and at
// most one per component. Stored as SS::App::Behavior; scene object "AppBehavior".
//
//     SS::App::Behavior->AddUpdate_FromBehaviorAutoGen(this, Action::Of<&Me::Tick>(this), 0);
//     SS::App::Behavior->RemoveUpdate_FromBehaviorAutoGen(Action::Of<&Me::Tick>(this));
class AppBehavior final
    : public SplitComponent<AppBehavior, IAppBehavior_Custom, IAppBehaviorInner_Custom, IAppBehaviorPassive> {
public:
    static constexpr SplitClass Split{"Kiro.App.AppBehavior", Layers::App};

    void InitKiroBehavior() override { SetCanUpdate(true); }

    void AddUpdate_FromBehaviorAutoGen(KiroBehaviour* component, Action callback, int32_t priority) {
        Forward().AddUpdate_FromBehaviorAutoGen(component, callback, priority);
    }
    void RemoveUpdate_FromBehaviorAutoGen(Action callback) {
        Forward().RemoveUpdate_FromBehaviorAutoGen(callback);
    }
    void AddLateUpdate_FromBehaviorAutoGen(KiroBehaviour* component, Action callback, int32_t priority) {
        Forward().AddLateUpdate_FromBehaviorAutoGen(component, callback, priority);
    }
    void RemoveLateUpdate_FromBehaviorAutoGen(Action callback) {
        Forward().RemoveLateUpdate_FromBehaviorAutoGen(callback);
    }
    void AddFixedUpdate_FromBehaviorAutoGen(KiroBehaviour* component, Action callback, int32_t priority) {
        Forward().AddFixedUpdate_FromBehaviorAutoGen(component, callback, priority);
    }
    void RemoveFixedUpdate_FromBehaviorAutoGen(Action callback) {
        Forward().RemoveFixedUpdate_FromBehaviorAutoGen(callback);
    }
    void AddEndOfFrame_FromBehaviorAutoGen(KiroBehaviour* component, Action callback, int32_t priority) {
        Forward().AddEndOfFrame_FromBehaviorAutoGen(component, callback, priority);
    }
    void RemoveEndOfFrame_FromBehaviorAutoGen(Action callback) {
        Forward().RemoveEndOfFrame_FromBehaviorAutoGen(callback);
    }

    // Only the app manager runs the lists.
    void Update_FromAppKiroMgr() { Forward().Update_FromAppKiroMgr(); }
    void LateUpdate_FromAppKiroMgr() { Forward().LateUpdate_FromAppKiroMgr(); }
    void FixedUpdate_FromAppKiroMgr() { Forward().FixedUpdate_FromAppKiroMgr(); }
    void EndOfFrame_FromAppKiroMgr() { Forward().EndOfFrame_FromAppKiroMgr(); }
};

using AppBehavior_Passive = PassiveHalf<AppBehavior>;
using AppBehaviorCreator = Creator<AppBehavior>;

}  // namespace Kiro::App
