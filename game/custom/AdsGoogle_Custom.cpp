/*
 * Runs a reward-ad show as a routine on the process component, driven by _adsShowState. A show
 * goes from Wating through LoadWait to Watching, then waits for one of the EndWating states or a
 * timeout, and returns to Wating. IsLoaded is constantly false here, so a show that starts ends in
 * the load timeout with NotLoaded, unless the half goes away first.
 */
#include "game/interface/AdsGoogle_Custom.h"

#include <source_location>

#include "app/generated/AppTables.h"
#include "app/interface/App.h"
#include "app/interface/AppProcess.h"
#include "game/interface/HalfRef.h"
#include "platform/interface/FrameClock.h"

namespace Kiro::Game {
namespace {

using Result = K::App::RewardAdsResult::E;

// Callers may pass an empty callback; the outcome is then dropped.
void Report(const RewardAdsCallback& result, Result outcome) {
    if (result) result(RewardAdsResult_Extention::Index(outcome));
}

}  // namespace

void AdsGoogle_Custom::Init(AdsGoogle* component) {
    CustomHalf::Init(component);
    ReloadAllAds();
}

bool AdsGoogle_Custom::IsLoaded(K::View::PuzzleAdsType::E rewardAdsId) {
    (void)rewardAdsId;
    return false;
}

void AdsGoogle_Custom::Show(K::View::PuzzleAdsType::E rewardAdsId, RewardAdsCallback result) {
    // The routine gets the component instead of this, because it runs on the process component and
    // can outlive this half.
    SS::App::Process->StartRoutine(ShowScreenAd(_behavior, rewardAdsId, std::move(result)));
}

void AdsGoogle_Custom::Show(K::View::PuzzleAdsType::E rewardAdsId) {
    (void)rewardAdsId;
}

void AdsGoogle_Custom::LoadAd(K::View::PuzzleAdsType::E rewardAdsId) {
    (void)rewardAdsId;
}

// Called by Init, and by AdsKiroMgr_Custom when the application resumes.
void AdsGoogle_Custom::ReloadAllAds() {}

Platform::Routine AdsGoogle_Custom::ShowScreenAd(AdsGoogle* component, K::View::PuzzleAdsType::E rewardAdsId,
                                                 RewardAdsCallback result) {
    // It runs on the process component: each step finds the half again, and ends once the network is gone.
    const HalfRef<AdsGoogle, AdsGoogle_Custom> self(component);
    AdsGoogle_Custom* half = self.Get();
    if (half == nullptr) co_return;
    // One show runs at a time. A second request is answered Unknown, and the state of the first is
    // left as it is.
    if (half->_adsShowState != AdsShowState::Wating) {
        Report(result, Result::Unknown);
        co_return;
    }
    half->_adsShowState = AdsShowState::LoadWait;
    double since = Platform::Frame().Time();
    while (!half->IsLoaded(rewardAdsId)) {
        if (Platform::Frame().Time() - since > LoadWaitSeconds) {
            Report(result, Result::NotLoaded);
            half->_adsShowState = AdsShowState::Wating;
            co_return;
        }
        co_yield Platform::WaitFrame{};
        // The half may be destroyed during any yield, so the pointer must be fetched again before
        // use. If it is gone, the routine ends without calling the callback.
        if ((half = self.Get()) == nullptr) co_return;
    }
    half->_adsShowState = AdsShowState::Watching;
    // The clock restarts here, so time spent on loading doesn't count against WatchSeconds.
    since = Platform::Frame().Time();
    for (;;) {
        co_yield Platform::WaitFrame{};
        if ((half = self.Get()) == nullptr) co_return;
        // None means that there is no outcome yet, and the loop waits another frame.
        Result outcome = Result::None;
        // The timeout is tested first, so a success that is only seen after WatchSeconds still
        // counts as Failed.
        if (Platform::Frame().Time() - since > WatchSeconds) {
            outcome = Result::Failed;
        } else if (half->_adsShowState == AdsShowState::EndWatingWithSuccess) {
            outcome = Result::Success;
        } else if (half->_adsShowState == AdsShowState::EndWatingWithSkip) {
            outcome = Result::Skipped;
        } else if (half->_adsShowState == AdsShowState::EndWatingWithFail) {
            outcome = Result::Failed;
        }
        if (outcome == Result::None) continue;
        // The state is freed before the report, so a callback that asks for another show at once
        // isn't turned away as busy.
        half->_adsShowState = AdsShowState::Wating;
        Report(result, outcome);
        co_return;
    }
}

std::string AdsGoogle_Custom::SourcePathCustom() const {
    return std::source_location::current().file_name();
}

void AdsGoogle_Custom::DescribeMembers(KiroSystem::TypeInfo& type) {
    CustomHalf::DescribeMembers(type);
    type.AddMember(KiroSystem::Members::Field("_adsShowState", &AdsGoogle_Custom::_adsShowState,
                                              KiroSystem::MemberAccess::Private));
}

}  // namespace Kiro::Game
