#pragma once

#include <string>
#include <string_view>

#include "app/generated/AppTables.h"
#include "app/interface/CustomHalf.h"
#include "game/interface/AdsFaceBook.h"
#include "game/interface/AdsGoogle.h"
#include "game/interface/AdsKiroMgr.h"
#include "game/interface/AdsUnity.h"
#include "gamecore/generated/GameCoreTables.h"
#include "platform/interface/Ref.h"
#include "platform/interface/RewardedAds.h"
#include "platform/interface/Routine.h"

namespace Kiro::Game {

// The hand-written half of the advertisement manager ("Kiro.Game.AdsKiroMgr_Custom" in "GameCustom").
class AdsKiroMgr_Custom final
    : public App::CustomHalf<AdsKiroMgr, IAdsKiroMgr_Custom, IAdsKiroMgrInner_Custom> {
public:
    // The signal the second network's load sends when it completes.
    static constexpr std::string_view ShowAdsSignal = "ShowAds";

    // Makes the network components, grants the service consent, subscribes to its outcomes and loads an
    // advertisement for every kind.
    void Init(AdsKiroMgr* component) override;
    bool IsLoaded(K::View::PuzzleAdsType::E rewardAdsId) override;
    // Starts the show routine through the process component; its first step runs inside this call.
    void Show(K::View::PuzzleAdsType::E rewardAdsId, RewardAdsCallback result) override;
    // On a resume every network reloads.
    void OnApplicationPause(bool pause) override;
    void Kiro_Update() override {}
    void DeInitKiroBehavior_FromAdsKiroMgr() override;
    std::string SourcePathCustom() const override;

    // Shows on the network whose turn it is, when one is ready there; otherwise answers NotLoaded.
    void Show_Innner(K::View::PuzzleAdsType::E rewardAdsId, RewardAdsCallback result);
    void RewardedAdCompletedHandler(int network, const std::string& placement);
    void RewardedAdSkippedHandler(int network, const std::string& placement);

    // The service's placement of a kind: Clear "Level_Complete", ExitPuzzle "Game_Over", ViewIllust
    // "Achievements", any other value the service's default placement.
    static std::string_view PlacementOf(K::View::PuzzleAdsType::E rewardAdsId);

    K::App::RewardAdsPlatform::E FocusRewardAdsPlatform() const { return _focusRewardAdsPlatform; }
    bool IsWaitingForOutcome() const { return static_cast<bool>(_resultAction); }

    static void DescribeMembers(KiroSystem::TypeInfo& type);

private:
    static Platform::Routine _showAdsCor(AdsKiroMgr* component, K::View::PuzzleAdsType::E rewardAdsId,
                                         RewardAdsCallback result);
    void OnOutcome(int network, const std::string& placement, K::App::RewardAdsResult::E result,
                   std::string_view logFormat, K::GameCore::MiniGameStatistics::E statistic);

    K::App::RewardAdsPlatform::E _focusRewardAdsPlatform = K::App::RewardAdsPlatform::E::Google;
    RewardAdsCallback _resultAction;
    Platform::Ref<AdsGoogle> _adsGoogle;
    Platform::Ref<AdsUnity> _adsUnity;
    Platform::Ref<AdsFaceBook> _adsFaceBook;
    // The service subscribed to at Init and the two subscriptions, let go when the component goes.
    Platform::IRewardedAds* _service = nullptr;
    Platform::IRewardedAds::Subscription _completed = 0;
    Platform::IRewardedAds::Subscription _skipped = 0;
};

}  // namespace Kiro::Game
