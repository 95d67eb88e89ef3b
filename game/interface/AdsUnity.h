#pragma once

#include <functional>
#include <utility>

#include "app/interface/Creator.h"
#include "app/interface/PassiveHalf.h"
#include "app/interface/SplitComponent.h"
#include "app/interface/SplitContracts.h"
#include "base/interface/AssemblyRegistry.h"
#include "game/interface/AdsConfig.h"
#include "view/generated/ViewTables.h"

namespace Kiro::Game {

class AdsUnity;

// The abstract base of the network component's hand-written half.
class IAdsUnity_Custom : public KiroSystem::Object {
public:
    virtual bool IsLoaded(K::View::PuzzleAdsType::E rewardAdsId) = 0;
    virtual void Show(K::View::PuzzleAdsType::E rewardAdsId, RewardAdsCallback result) = 0;
    virtual void ReloadAllAds() = 0;
};

class IAdsUnityInner_Custom : public App::IInnerCustom<AdsUnity> {};

class IAdsUnityPassive : public App::IPassiveHalf<AdsUnity, IAdsUnity_Custom> {};

// The third network's component (scene object "AdsUnity"). In this game it never has an advertisement ready
// and its show never answers.
class AdsUnity final
    : public App::SplitComponent<AdsUnity, IAdsUnity_Custom, IAdsUnityInner_Custom, IAdsUnityPassive> {
public:
    static constexpr App::SplitClass Split{"Kiro.Game.AdsUnity", App::Layers::Game};

    void InitKiroBehavior() override { SetCanUpdate(true); }

    bool IsLoaded(K::View::PuzzleAdsType::E rewardAdsId) { return Forward().IsLoaded(rewardAdsId); }
    void Show(K::View::PuzzleAdsType::E rewardAdsId, RewardAdsCallback result) {
        Forward().Show(rewardAdsId, std::move(result));
    }
    void ReloadAllAds() { Forward().ReloadAllAds(); }
};

using AdsUnity_Passive = App::PassiveHalf<AdsUnity>;
using AdsUnityCreator = App::Creator<AdsUnity>;

}  // namespace Kiro::Game
