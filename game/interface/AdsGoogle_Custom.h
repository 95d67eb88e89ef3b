#pragma once

#include <cstdint>
#include <string>

#include "app/interface/CustomHalf.h"
#include "game/interface/AdsGoogle.h"
#include "platform/interface/Routine.h"

namespace Kiro::Game {

// The hand-written half of the first network ("Kiro.Game.AdsGoogle_Custom" in "GameCustom"). Nothing is ever
// loaded on this network in this game, so its show, which the manager never calls, ends with NotLoaded.
class AdsGoogle_Custom final : public App::CustomHalf<AdsGoogle, IAdsGoogle_Custom, IAdsGoogleInner_Custom> {
public:
    enum class AdsShowState : int32_t {
        Wating = 0,
        LoadWait = 1,
        Watching = 2,
        EndWatingWithSuccess = 3,
        EndWatingWithFail = 4,
        EndWatingWithSkip = 5,
    };

    // Seconds a show waits for its advertisement to load, and for the player to finish watching it.
    static constexpr double LoadWaitSeconds = 3;
    static constexpr double WatchSeconds = 300;

    void Init(AdsGoogle* component) override;
    bool IsLoaded(K::View::PuzzleAdsType::E rewardAdsId) override;
    // Starts ShowScreenAd on the process component, outside its table of running routines.
    void Show(K::View::PuzzleAdsType::E rewardAdsId, RewardAdsCallback result) override;
    void ReloadAllAds() override;
    std::string SourcePathCustom() const override;

    // The one-argument forms do nothing.
    void Show(K::View::PuzzleAdsType::E rewardAdsId);
    void LoadAd(K::View::PuzzleAdsType::E rewardAdsId);

    AdsShowState ShowState() const { return _adsShowState; }
    // The network's own account of the advertisement on screen.
    void SetShowState(AdsShowState state) { _adsShowState = state; }

    static void DescribeMembers(KiroSystem::TypeInfo& type);

private:
    static Platform::Routine ShowScreenAd(AdsGoogle* component, K::View::PuzzleAdsType::E rewardAdsId,
                                          RewardAdsCallback result);

    AdsShowState _adsShowState = AdsShowState::Wating;
};

}  // namespace Kiro::Game
