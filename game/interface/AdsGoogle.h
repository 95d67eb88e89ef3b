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

class AdsGoogle;

// The abstract base of the network component's hand-written half.
class IAdsGoogle_Custom : public KiroSystem::Object {
public:
    virtual bool IsLoaded(K::View::PuzzleAdsType::E rewardAdsId) = 0;
    virtual void Show(K::View::PuzzleAdsType::E rewardAdsId, RewardAdsCallback result) = 0;
    virtual void ReloadAllAds() = 0;
};

class IAdsGoogleInner_Custom : public App::IInnerCustom<AdsGoogle> {};

class IAdsGooglePassive : public App::IPassiveHalf<AdsGoogle, IAdsGoogle_Custom> {};

// The first network's component (scene object "AdsGoogle"). In this game it never has an advertisement
// ready; its show routine, which nothing starts here, would wait for one to load and then for the outcome.
class AdsGoogle final
    : public App::SplitComponent<AdsGoogle, IAdsGoogle_Custom, IAdsGoogleInner_Custom, IAdsGooglePassive> {
public:
    static constexpr App::SplitClass Split{"Kiro.Game.AdsGoogle", App::Layers::Game};

    void InitKiroBehavior() override { SetCanUpdate(true); }

    bool IsLoaded(K::View::PuzzleAdsType::E rewardAdsId) { return Forward().IsLoaded(rewardAdsId); }
    void Show(K::View::PuzzleAdsType::E rewardAdsId, RewardAdsCallback result) {
        Forward().Show(rewardAdsId, std::move(result));
    }
    void ReloadAllAds() { Forward().ReloadAllAds(); }
};

using AdsGoogle_Passive = App::PassiveHalf<AdsGoogle>;
using AdsGoogleCreator = App::Creator<AdsGoogle>;

}  // namespace Kiro::Game
