#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/interface/AppProcess.h"
#include "app/interface/CustomHalf.h"
#include "app/interface/SignalSets.h"
#include "app/interface/WaitSecondsCache.h"

namespace Kiro::App {

// The hand-written half of the process component ("Kiro.App.AppProcess_Custom"
// in "AppCustom"): the routine wrapper's start and stop, the wait cache and the
// two signal sets.
class AppProcess_Custom final : public CustomHalf<AppProcess, IAppProcess_Custom, IAppProcessInner_Custom> {
public:
    void SendSignal(std::string_view signal) override;
    bool HasSignal(std::string_view signal) override;
    const Platform::WaitSeconds& WaitSeconds(float seconds) override;
    Platform::Routine WaitSignal(std::string signal) override;
    std::shared_ptr<KiroCoroutine> KiroStartCoroutine(Platform::Routine routine) override;
    void KiroStopCoroutine(Platform::RoutineHandle handle) override;
    std::shared_ptr<KiroCoroutine> KiroMainStartCoroutine(Platform::Routine routine) override;
    void EndOfFrame_FromAppKiroMgr() override;
    std::string SourcePathCustom() const override;

    const SignalSets& Signals() const { return _signals; }
    const WaitSecondsCache& WaitForSeconds() const { return _waitForSeconds; }

    static void DescribeMembers(KiroSystem::TypeInfo& type);

    // "Not Work": what a stop without a routine handle tells the log.
    static constexpr const char* NotWork = "Not Work";

private:
    std::shared_ptr<KiroCoroutine> Start(Platform::Routine routine, bool isMain);

    WaitSecondsCache _waitForSeconds;
    SignalSets _signals;
};

}  // namespace Kiro::App
