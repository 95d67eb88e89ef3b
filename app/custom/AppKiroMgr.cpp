/*
 * Passes the manager's update callbacks and its one bus subscription on to the custom half, and
 * starts the manager's routines. OnCreated starts the end-of-frame routine and InitKiroBehavior
 * the start routine, both on the process component. If that is absent, the start routine falls
 * back to the manager itself, while the end-of-frame routine is not started. The forwarding
 * methods look the half up on every call and do nothing when there is none.
 */
#include "app/interface/AppKiroMgr.h"

#include "app/interface/App.h"
#include "app/interface/AppCommunity.h"
#include "app/interface/AppProcess.h"
#include "app/interface/CommunityDelegate.h"
#include "base/interface/Dev.h"

namespace Kiro::App {
namespace {

// Subscribing and unsubscribing both build their handler here, because an entry is removed by
// comparing handlers: two built for the same manager must be equal.
CommunityHandler ActiveSkillStoneHandler(AppKiroMgr* mgr) {
    return MakeCommunityHandler<Community::ActiveSkillStone, &AppKiroMgr::OnCommunityCalled_ActiveSkillStone>(
        mgr);
}

}  // namespace

void AppKiroMgr::OnCreated() {
    IAppKiroMgrInner_Custom* inner = _customInner();
    if (inner == nullptr) return;
    AppProcess* process = SS::App::Process.Get();
    if (process == nullptr) {
        Dev::LogError(
            "AppKiroMgr: SS::App::Process is not set, so the end-of-frame routine cannot start; frame events "
            "will not be released and signals not dropped. Create the process component before the app "
            "manager.");
        return;
    }
    process->KiroStartCoroutine(inner->EndOfFrame());
}

void AppKiroMgr::InitKiroBehavior() {
    if (AppCommunity* bus = SS::App::Community.Get()) {
        bus->RegiteCommunityDelegate_FromBehaviorAutoGen(CommunityDelegate(
            CommunityEventType::Of<Community::ActiveSkillStone>(), 0, ActiveSkillStoneHandler(this)));
    }
    // The routine is given a Ref, which can be tested again after a wait, and not a bare this,
    // which might be gone by then.
    Platform::Routine start = Kiro_Start(Platform::Ref<AppKiroMgr>(this));
    if (AppProcess* process = SS::App::Process.Get()) {
        process->KiroStartCoroutine(std::move(start));
    } else {
        // Without the process component the system would never become ready.
        Dev::LogError(
            "AppKiroMgr: SS::App::Process is not set; the start routine runs on the app manager itself.");
        StartRoutine(std::move(start));
    }
}

void AppKiroMgr::DeInitKiroBehavior() {
    if (AppCommunity* bus = SS::App::Community.Get()) {
        // Undoes the subscription made in InitKiroBehavior; an entry left behind would still refer
        // to this manager.
        bus->UnRegisteCommunityDelegate_FromBehaviorAutoGen(
            CommunityEventType::Of<Community::ActiveSkillStone>(), ActiveSkillStoneHandler(this));
    }
}

void AppKiroMgr::OnCommunityCalled_ActiveSkillStone(Community::ActiveSkillStone& e) {
    if (IAppKiroMgrInner_Custom* inner = _customInner()) inner->OnCommunityCalled_ActiveSkillStone(e);
}

void AppKiroMgr::FixedUpdate() {
    if (IAppKiroMgrInner_Custom* inner = _customInner()) inner->FixedUpdate();
}

void AppKiroMgr::Update() {
    if (IAppKiroMgrInner_Custom* inner = _customInner()) inner->Update();
}

void AppKiroMgr::LateUpdate() {
    if (IAppKiroMgrInner_Custom* inner = _customInner()) inner->LateUpdate();
}

Platform::Routine AppKiroMgr::Kiro_Start(Platform::Ref<AppKiroMgr> self) {
    if (!self) co_return;
    // The half's start routine runs nested, and the lines below wait until it has ended.
    if (IAppKiroMgrInner_Custom* inner = self->_customInner()) co_yield inner->Kiro_Start();
    // Tested again because the manager may have been destroyed during the wait. Updates are
    // allowed from here on, also when there is no half.
    if (self) self->SetCanUpdate(true);
}

Platform::Routine AppKiroMgr::EndOfFrame() {
    return EndOfFrameOf(Platform::Ref<AppKiroMgr>(this));
}

Platform::Routine AppKiroMgr::EndOfFrameOf(Platform::Ref<AppKiroMgr> self) {
    if (!self) co_return;
    // The half is looked up when the routine runs, not when it is made, so a half replaced in
    // between is respected.
    if (IAppKiroMgrInner_Custom* inner = self->_customInner()) co_yield inner->EndOfFrame();
}

}  // namespace Kiro::App
