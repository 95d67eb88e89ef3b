#pragma once

#include "app/interface/AppCommunityEvents.h"
#include "app/interface/Creator.h"
#include "app/interface/PassiveHalf.h"
#include "app/interface/SplitComponent.h"
#include "app/interface/SplitContracts.h"
#include "base/interface/AssemblyRegistry.h"
#include "platform/interface/Routine.h"

namespace Kiro::App {

class AppKiroMgr;

// The abstract base of the app manager's hand-written half.
class IAppKiroMgr_Custom : public KiroSystem::Object {
public:
    // False until the first frame update or the first end of frame, true from then on.
    virtual bool IsUpdateLoopToEndOfFrame() const = 0;
    virtual void SetIsUpdateLoopToEndOfFrame(bool value) = 0;
};

// What the manager asks of its hand-written half: the frame loop.
class IAppKiroMgrInner_Custom : public IInnerCustom<AppKiroMgr> {
public:
    virtual void Awake() = 0;
    virtual void Update() = 0;
    virtual void LateUpdate() = 0;
    virtual void FixedUpdate() = 0;
    virtual Platform::Routine EndOfFrame() = 0;
    virtual Platform::Routine Kiro_Start() = 0;
    virtual void OnCommunityCalled_ActiveSkillStone(Community::ActiveSkillStone& e) = 0;
};

class IAppKiroMgrPassive : public IPassiveHalf<AppKiroMgr, IAppKiroMgr_Custom> {};

// The app manager: the one component whose frame calls from the runtime drive the
// framework, and the readiness signal of the system. Stored as SS::App::Mgr;
// scene object "AppKiroMgr".
//
// Each frame, in this order:
//   each fixed step        the fixed list
//   the frame update       IsUpdateLoopToEndOfFrame = true, delivery of the bus
//                          events posted during the previous frame, the update list
//   after the update       the bus's after-update events, the late list
//   the end of the frame   (a routine on the process component) the end-of-frame
//                          list, the release of the frame's events, the drop of the
//                          frame's signals, IsUpdateLoopToEndOfFrame = true
// Each of the end-of-frame steps is guarded on its own, so a callback that throws
// there costs its own step in that frame and nothing else.
//
// It initialises at its first frame (registers its bus handler, starts its start
// routine) and sets CanUpdate when that routine has ended; every other component
// holds back its initialisation until then.
class AppKiroMgr final
    : public SplitComponent<AppKiroMgr, IAppKiroMgr_Custom, IAppKiroMgrInner_Custom, IAppKiroMgrPassive> {
public:
    static constexpr SplitClass Split{"Kiro.App.AppKiroMgr", Layers::App};

    // Every post reads it to choose its frame buffer.
    bool IsUpdateLoopToEndOfFrame() { return Forward().IsUpdateLoopToEndOfFrame(); }

    void InitKiroBehavior() override;
    void DeInitKiroBehavior() override;

    // The bus handler registered at initialisation; the half does nothing with it.
    void OnCommunityCalled_ActiveSkillStone(Community::ActiveSkillStone& e);

    // Runs the half's end-of-frame routine nested; nothing starts it in this system.
    Platform::Routine EndOfFrame();

protected:
    void OnCreated() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

private:
    static Platform::Routine Kiro_Start(Platform::Ref<AppKiroMgr> self);
    static Platform::Routine EndOfFrameOf(Platform::Ref<AppKiroMgr> self);
};

using AppKiroMgr_Passive = PassiveHalf<AppKiroMgr>;
using AppKiroMgrCreator = Creator<AppKiroMgr>;

}  // namespace Kiro::App
