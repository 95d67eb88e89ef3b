#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/interface/Creator.h"
#include "app/interface/KiroCoroutine.h"
#include "app/interface/PassiveHalf.h"
#include "app/interface/SplitComponent.h"
#include "app/interface/SplitContracts.h"
#include "base/interface/AssemblyRegistry.h"
#include "platform/interface/Routine.h"

namespace Kiro::App {

class AppProcess;

// The abstract base of the process component's hand-written half.
class IAppProcess_Custom : public KiroSystem::Object {
public:
    virtual void SendSignal(std::string_view signal) = 0;
    virtual bool HasSignal(std::string_view signal) = 0;
    virtual const Platform::WaitSeconds& WaitSeconds(float seconds) = 0;
    virtual Platform::Routine WaitSignal(std::string signal) = 0;
    virtual std::shared_ptr<KiroCoroutine> KiroStartCoroutine(Platform::Routine routine) = 0;
    virtual void KiroStopCoroutine(Platform::RoutineHandle handle) = 0;
    virtual std::shared_ptr<KiroCoroutine> KiroMainStartCoroutine(Platform::Routine routine) = 0;
    virtual void EndOfFrame_FromAppKiroMgr() = 0;
};

class IAppProcessInner_Custom : public IInnerCustom<AppProcess> {};

class IAppProcessPassive : public IPassiveHalf<AppProcess, IAppProcess_Custom> {};

// The host of the runtime's long-running routines and of its one-frame signals.
// Stored as SS::App::Process; scene object "AppProcess".
//
// Routines started here run on this component, each recorded with a slot and an
// identifier in KiroCoroutine's table and guarded: an exception that escapes one
// is logged and ends it. A signal sent during frame N is reported during frame
// N+1 only; the app manager drops each frame's signals at its end.
class AppProcess final
    : public SplitComponent<AppProcess, IAppProcess_Custom, IAppProcessInner_Custom, IAppProcessPassive> {
public:
    static constexpr SplitClass Split{"Kiro.App.AppProcess", Layers::App};

    void InitKiroBehavior() override { SetCanUpdate(true); }

    // Starts the routine on this component, recorded and guarded.
    std::shared_ptr<KiroCoroutine> KiroStartCoroutine(Platform::Routine routine) {
        return Forward().KiroStartCoroutine(std::move(routine));
    }
    // The same, marked as a main routine.
    std::shared_ptr<KiroCoroutine> KiroMainStartCoroutine(Platform::Routine routine) {
        return Forward().KiroMainStartCoroutine(std::move(routine));
    }
    // Stops the routine of that runtime handle (the `coroutine` of its KiroCoroutine).
    void KiroStopCoroutine(Platform::RoutineHandle handle) { Forward().KiroStopCoroutine(handle); }

    void SendSignal(std::string_view signal) { Forward().SendSignal(signal); }
    bool HasSignal(std::string_view signal) { return Forward().HasSignal(signal); }
    // A wait to yield, shared with every request of the same millisecond.
    const Platform::WaitSeconds& WaitSeconds(float seconds) { return Forward().WaitSeconds(seconds); }
    // A routine to yield: it ends the frame after the signal was first seen.
    Platform::Routine WaitSignal(std::string signal) { return WaitSignalOf(this, std::move(signal)); }

    // The app manager's call at the end of each frame: drops that frame's signals.
    void EndOfFrame_FromAppKiroMgr() { Forward().EndOfFrame_FromAppKiroMgr(); }

private:
    static Platform::Routine WaitSignalOf(AppProcess* self, std::string signal);
};

using AppProcess_Passive = PassiveHalf<AppProcess>;
using AppProcessCreator = Creator<AppProcess>;

}  // namespace Kiro::App
