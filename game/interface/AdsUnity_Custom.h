#pragma once

#include <string>

#include "app/interface/CustomHalf.h"
#include "game/interface/AdsUnity.h"

namespace Kiro::Game {

// The hand-written half of the third network ("Kiro.Game.AdsUnity_Custom" in "GameCustom"). Nothing is ever
// loaded, and a show never calls its callback.
class AdsUnity_Custom final : public App::CustomHalf<AdsUnity, IAdsUnity_Custom, IAdsUnityInner_Custom> {
public:
    void Init(AdsUnity* component) override;
    bool IsLoaded(K::View::PuzzleAdsType::E rewardAdsId) override;
    void Show(K::View::PuzzleAdsType::E rewardAdsId, RewardAdsCallback result) override;
    void ReloadAllAds() override;
    std::string SourcePathCustom() const override;

    void InitUnityAds();

    static void DescribeMembers(KiroSystem::TypeInfo& type);

private:
    RewardAdsCallback _resultCallBack;
};

}  // namespace Kiro::Game
