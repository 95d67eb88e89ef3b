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

class AdsFaceBook;

// The abstract base of the network component's hand-written half.
class IAdsFaceBook_Custom : public KiroSystem::Object {
public:
    virtual bool IsLoaded(K::View::PuzzleAdsType::E rewardAdsId) = 0;
    virtual void LoadAd(K::View::PuzzleAdsType::E rewardAdsId, std::function<void()> complete) = 0;
    virtual void Show(K::View::PuzzleAdsType::E rewardAdsId, RewardAdsCallback result) = 0;
    virtual void ReloadAllAds() = 0;
};

class IAdsFaceBookInner_Custom : public App::IInnerCustom<AdsFaceBook> {};

class IAdsFaceBookPassive : public App::IPassiveHalf<AdsFaceBook, IAdsFaceBook_Custom> {};

// The second network's component (scene object "AdsFaceBook"). The manager asks it to load before a show on
// its turn; in this game the load completes at once and leaves nothing loaded.
class AdsFaceBook final : public App::SplitComponent<AdsFaceBook, IAdsFaceBook_Custom,
                                                     IAdsFaceBookInner_Custom, IAdsFaceBookPassive> {
public:
    static constexpr App::SplitClass Split{"Kiro.Game.AdsFaceBook", App::Layers::Game};

    void InitKiroBehavior() override { SetCanUpdate(true); }

    bool IsLoaded(K::View::PuzzleAdsType::E rewardAdsId) { return Forward().IsLoaded(rewardAdsId); }
    void LoadAd(K::View::PuzzleAdsType::E rewardAdsId, std::function<void()> complete) {
        Forward().LoadAd(rewardAdsId, std::move(complete));
    }
    void Show(K::View::PuzzleAdsType::E rewardAdsId, RewardAdsCallback result) {
        Forward().Show(rewardAdsId, std::move(result));
    }
    void ReloadAllAds() { Forward().ReloadAllAds(); }
};

using AdsFaceBook_Passive = App::PassiveHalf<AdsFaceBook>;
using AdsFaceBookCreator = App::Creator<AdsFaceBook>;

}  // namespace Kiro::Game
