#pragma once

#include <utility>

#include "app/interface/Creator.h"
#include "app/interface/PassiveHalf.h"
#include "app/interface/SplitComponent.h"
#include "app/interface/SplitContracts.h"
#include "base/interface/AssemblyRegistry.h"
#include "game/interface/AdsConfig.h"
#include "view/generated/ViewTables.h"

namespace Kiro::Game {

class AdsKiroMgr;

// The abstract base of the advertisement manager's hand-written half.
class IAdsKiroMgr_Custom : public KiroSystem::Object {
public:
    virtual bool IsLoaded(K::View::PuzzleAdsType::E rewardAdsId) = 0;
    virtual void Show(K::View::PuzzleAdsType::E rewardAdsId, RewardAdsCallback result) = 0;
    virtual void OnApplicationPause(bool pause) = 0;
};

class IAdsKiroMgrInner_Custom : public App::IInnerCustom<AdsKiroMgr> {
public:
    virtual void Kiro_Update() = 0;
    // The component is going: the half lets go of the outside service.
    virtual void DeInitKiroBehavior_FromAdsKiroMgr() = 0;
};

class IAdsKiroMgrPassive : public App::IPassiveHalf<AdsKiroMgr, IAdsKiroMgr_Custom> {};

// The rewarded-advertisement manager (held in SS::Game::AdsMgr; scene object "AdsKiroMgr"). It stands between
// the game and the cross-network advertising service (Platform::RewardedAds()): it loads an advertisement for
// each kind of K::View::PuzzleAdsType at creation, answers whether one is ready on any of the three networks
// (K::App::RewardAdsPlatform), shows one on the network whose turn it is and tells the caller the outcome as
// a row index of K::App::RewardAdsResult, sends the analytics events of shown, completed and skipped
// advertisements, and loads the next one after each outcome and on every resume of the application.
//
// A show whose outcome the service never reports leaves its caller waiting; a second show while one is on
// screen takes over the callback, and the first caller then hears nothing.
class AdsKiroMgr final : public App::SplitComponent<AdsKiroMgr, IAdsKiroMgr_Custom, IAdsKiroMgrInner_Custom,
                                                    IAdsKiroMgrPassive> {
public:
    static constexpr App::SplitClass Split{"Kiro.Game.AdsKiroMgr", App::Layers::Game};

    void InitKiroBehavior() override;
    void DeInitKiroBehavior() override;

    // Whether an advertisement of that kind is ready on any network; the turn moves to the first that has
    // one.
    bool IsLoaded(K::View::PuzzleAdsType::E rewardAdsId) { return Forward().IsLoaded(rewardAdsId); }
    // Shows one; `result` is called once, when the outcome is known. With nothing ready (and the turn not the
    // second network's) it is called with NotLoaded inside this call.
    void Show(K::View::PuzzleAdsType::E rewardAdsId, RewardAdsCallback result) {
        Forward().Show(rewardAdsId, std::move(result));
    }
    // Run each frame from the update list; nothing to do.
    void Kiro_Update() { ForwardInner().Kiro_Update(); }

protected:
    // The runtime's notice that the application is paused (true) or resumed (false).
    void OnApplicationPause(bool paused) override { Forward().OnApplicationPause(paused); }
};

using AdsKiroMgr_Passive = App::PassiveHalf<AdsKiroMgr>;
using AdsKiroMgrCreator = App::Creator<AdsKiroMgr>;

}  // namespace Kiro::Game
