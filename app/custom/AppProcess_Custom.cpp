/*
 * Provides the process component's signals, waits and coroutines. Signals are sent and queried
 * together with the current frame number, and old ones are dropped by the end-of-frame step. A
 * coroutine is wrapped by a KiroCoroutine object, started on the owning component and returned as
 * that object, whose coroutine member holds the handle needed to stop it. Starting a coroutine or
 * waiting for a signal throws without the owning component; sending and querying signals do not
 * need it.
 */
#include "app/interface/AppProcess_Custom.h"

#include <source_location>

#include "app/interface/App.h"
#include "base/interface/Dev.h"
#include "base/interface/Exceptions.h"
#include "platform/interface/FrameClock.h"
#include "platform/interface/Ref.h"
#include "platform/interface/Trace.h"

namespace Kiro::App {
namespace {

int64_t CurrentFrame() {
    return Platform::Frame().FrameCount();
}

// Asks the component rather than a half, so a waiter outlives a replaced half.
Platform::Routine WaitSignalRoutine(Platform::Ref<AppProcess> process, std::string signal) {
    for (;;) {
        // The check comes before the wait, so a signal already present is noticed in the first
        // step. The result is kept across the wait because the signal may have expired by then:
        // seen in frame 10, the routine ends in frame 11.
        const bool seen = process->HasSignal(signal);
        if (seen) Platform::TraceEvent("signal-seen", signal);
        co_yield Platform::WaitFrame{};
        if (seen) co_return;
    }
}

}  // namespace

void AppProcess_Custom::SendSignal(std::string_view signal) {
    Platform::TraceEvent("signal-send", signal);
    // The frame number is passed along so that later queries and the clean-up can judge the
    // signal's age.
    _signals.SendSignal(signal, CurrentFrame());
}

bool AppProcess_Custom::HasSignal(std::string_view signal) {
    return _signals.HasSignal(signal, CurrentFrame());
}

const Platform::WaitSeconds& AppProcess_Custom::WaitSeconds(float seconds) {
    return _waitForSeconds.Get(seconds);
}

Platform::Routine AppProcess_Custom::WaitSignal(std::string signal) {
    // This method is not itself a coroutine, so the exception reaches the caller at once and not
    // when the routine first runs.
    if (_behavior == nullptr)
        throw NullReferenceException("Object reference not set to an instance of an object.");
    return WaitSignalRoutine(Platform::Ref<AppProcess>(_behavior), std::move(signal));
}

std::shared_ptr<KiroCoroutine> AppProcess_Custom::Start(Platform::Routine routine, bool isMain) {
    if (_behavior == nullptr)
        throw NullReferenceException("Object reference not set to an instance of an object.");
    std::shared_ptr<KiroCoroutine> handle = KiroCoroutine::Make();
    // The wrapper is made from the handle object, which must therefore exist before anything is
    // started.
    Platform::Routine wrapper = handle->InternalRoutine(std::move(routine), isMain);
    // The routine's first step can run inside StartRoutine, before this assignment, so during that
    // step the handle's coroutine member is still empty. KiroStopCoroutine refuses an empty handle
    // for that reason.
    handle->coroutine = _behavior->StartRoutine(std::move(wrapper));
    return handle;
}

std::shared_ptr<KiroCoroutine> AppProcess_Custom::KiroStartCoroutine(Platform::Routine routine) {
    return Start(std::move(routine), false);
}

std::shared_ptr<KiroCoroutine> AppProcess_Custom::KiroMainStartCoroutine(Platform::Routine routine) {
    // Differs from KiroStartCoroutine only in the flag handed to InternalRoutine.
    return Start(std::move(routine), true);
}

void AppProcess_Custom::KiroStopCoroutine(Platform::RoutineHandle handle) {
    if (!handle) {
        Dev::Log(NotWork);
        // Going on would stop nothing and, by matching every handle not yet
        // assigned, empty the slot of a routine still in its first step.
        Dev::LogWarning("KiroStopCoroutine: no routine handle was given; nothing is stopped.");
        return;
    }
    // Stopping needs the component, but the KiroCoroutine record is removed in either case.
    if (_behavior != nullptr) _behavior->StopRoutine(handle);
    KiroCoroutine::ForceRemove(handle);
}

void AppProcess_Custom::EndOfFrame_FromAppKiroMgr() {
    // Called once per frame by the manager's end-of-frame steps, after the behaviors have had
    // their last chance to query a signal.
    _signals.RemoveOldSignal(CurrentFrame());
}

std::string AppProcess_Custom::SourcePathCustom() const {
    return std::source_location::current().file_name();
}

void AppProcess_Custom::DescribeMembers(KiroSystem::TypeInfo& type) {
    CustomHalf::DescribeMembers(type);
    type.AddMember(KiroSystem::Members::Field("WaitForSeconds", &AppProcess_Custom::_waitForSeconds,
                                              KiroSystem::MemberAccess::Private))
        .AddMember(KiroSystem::Members::Field("_signals", &AppProcess_Custom::_signals,
                                              KiroSystem::MemberAccess::Private));
}

}  // namespace Kiro::App
