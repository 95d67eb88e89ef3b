/*
 * Drives each frame of the application. Update and LateUpdate first deliver the bus events of
 * their calling time and then run the registered behaviors; FixedUpdate runs the behaviors alone.
 * An endless routine waits for the end of each frame, then runs the behaviors' last work, clears
 * the frame's events and drops old signals. These end steps are guarded one by one, and a
 * component that is absent is skipped.
 */
#include "app/interface/AppKiroMgr_Custom.h"

#include <source_location>
#include <string>

#include "app/generated/AppTables.h"
#include "app/interface/App.h"
#include "app/interface/AppBehavior.h"
#include "app/interface/AppCommunity.h"
#include "app/interface/AppProcess.h"
#include "app/interface/ExceptionText.h"
#include "app/interface/KiroCoroutine.h"
#include "base/interface/Dev.h"
#include "platform/interface/Ref.h"

namespace Kiro::App {
namespace {

using CallingTime = K::App::CommunityCallingTime::E;

// One end-of-frame step: an exception costs this step in this frame, not the
// steps after it nor the later frames. Logged as a routine's exception is.
template <class F>
void GuardedStep(F&& step) {
    try {
        step();
    } catch (...) {
        const ExceptionText text = ExceptionText::OfCurrent();
        Dev::LogError(std::string(KiroCoroutine::ClassName) + ": caught Coroutine exception! " +
                      text.Message + "\n" + text.StackTrace);
    }
}

// Reaches the manager through a handle rather than the half that started it: the
// routine runs on the process component and outlives a replaced half, and the
// manager itself.
Platform::Routine EndOfFrameRoutine(Platform::Ref<AppKiroMgr> mgr) {
    // Waiting before the loop keeps a routine started in mid-frame from cleaning up events and
    // signals still needed in that frame.
    co_yield Platform::WaitEndOfFrame{};
    for (;;) {
        // The steps need no manager or half, so they go on even when the handle has become empty.
        AppKiroMgr_Custom::RunEndOfFrameSteps();
        GuardedStep([&mgr] {
            // Manager and half are looked up anew in each frame, since either may have changed
            // during the wait.
            if (AppKiroMgr* m = mgr.Get()) {
                if (IAppKiroMgr_Custom* half = m->Custom()) half->SetIsUpdateLoopToEndOfFrame(true);
            }
        });
        co_yield Platform::WaitEndOfFrame{};
    }
}

Platform::Routine Ended() {
    // The co_return is what makes this function a coroutine; it ends without waiting.
    co_return;
}

Platform::Routine OneFrame() {
    co_yield Platform::WaitFrame{};
}

}  // namespace

void AppKiroMgr_Custom::Update() {
    _isUpdateLoopToEndOfFrame = true;
    // BeforeUpdate events go out ahead of the behaviors, so their updates already see what the
    // handlers changed in this frame.
    if (AppCommunity* bus = SS::App::Community.Get())
        bus->CommunityUpdate_FromAppKiroMgr(CallingTime::BeforeUpdate);
    if (AppBehavior* registry = SS::App::Behavior.Get()) registry->Update_FromAppKiroMgr();
}

void AppKiroMgr_Custom::LateUpdate() {
    // The bus goes first here too: AfterUpdate handlers run between the behaviors' updates and
    // their late updates.
    if (AppCommunity* bus = SS::App::Community.Get())
        bus->CommunityUpdate_FromAppKiroMgr(CallingTime::AfterUpdate);
    if (AppBehavior* registry = SS::App::Behavior.Get()) registry->LateUpdate_FromAppKiroMgr();
}

void AppKiroMgr_Custom::FixedUpdate() {
    if (AppBehavior* registry = SS::App::Behavior.Get()) registry->FixedUpdate_FromAppKiroMgr();
}

void AppKiroMgr_Custom::RunEndOfFrameSteps() {
    // Runs first because the following steps take away the events and signals that this work may
    // still read.
    GuardedStep([] {
        if (AppBehavior* registry = SS::App::Behavior.Get()) registry->EndOfFrame_FromAppKiroMgr();
    });
    // An event left in the buffer would still be there two frames later, when the same parity
    // returns, and could be delivered a second time.
    GuardedStep([] {
        if (AppCommunity* bus = SS::App::Community.Get()) bus->ClearEventContainer_FromAppKiroMgr();
    });
    GuardedStep([] {
        if (AppProcess* process = SS::App::Process.Get()) process->EndOfFrame_FromAppKiroMgr();
    });
}

Platform::Routine AppKiroMgr_Custom::EndOfFrame() {
    (void)waitForEndOfFrame;
    return EndOfFrameRoutine(Platform::Ref<AppKiroMgr>(_behavior));
}

Platform::Routine AppKiroMgr_Custom::Kiro_Start() {
    // This half has nothing to prepare, so AppKiroMgr::Kiro_Start goes on to allow updates as soon
    // as this empty routine has ended.
    return Ended();
}

Platform::Routine AppKiroMgr_Custom::Start() {
    return OneFrame();
}

// The event is accepted and ignored, so the manager's subscription has no effect through this
// half.
void AppKiroMgr_Custom::OnCommunityCalled_ActiveSkillStone(Community::ActiveSkillStone& e) {
    (void)e;
}

std::string AppKiroMgr_Custom::SourcePathCustom() const {
    return std::source_location::current().file_name();
}

void AppKiroMgr_Custom::DescribeMembers(KiroSystem::TypeInfo& type) {
    CustomHalf::DescribeMembers(type);
    // Described as a property, so reads and writes by name go through the getter and setter of the
    // half.
    type.AddMember(KiroSystem::Members::PropertyOf<bool, AppKiroMgr_Custom>(
        "IsUpdateLoopToEndOfFrame",
        [](const AppKiroMgr_Custom& half) { return half.IsUpdateLoopToEndOfFrame(); },
        [](AppKiroMgr_Custom& half, const bool& value) { half.SetIsUpdateLoopToEndOfFrame(value); }));
}

}  // namespace Kiro::App
