#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/interface/CustomHalf.h"
#include "game/interface/AdsFaceBook.h"
#include "platform/interface/Routine.h"

namespace Kiro::Game {

// The hand-written half of the second network ("Kiro.Game.AdsFaceBook_Custom" in "GameCustom"). A load
// completes at once and leaves no kind loaded; a show answers Unknown at once.
class AdsFaceBook_Custom final
    : public App::CustomHalf<AdsFaceBook, IAdsFaceBook_Custom, IAdsFaceBookInner_Custom> {
public:
    enum class State : int32_t { Ready = 0, CloseWithFail = 1, CloseWithSkip = 2, CloseWithSuccess = 3 };

    bool IsLoaded(K::View::PuzzleAdsType::E rewardAdsId) override;
    void LoadAd(K::View::PuzzleAdsType::E rewardAdsId, std::function<void()> complete) override;
    void Show(K::View::PuzzleAdsType::E rewardAdsId, RewardAdsCallback result) override;
    void ReloadAllAds() override;
    std::string SourcePathCustom() const override;

    void InitFacebookAds();
    // Ten frames later, the waiting show's callback, if any, gets the result of State and is let go. Nothing
    // in this game starts it.
    Platform::Routine AdsViewCallBack();

    void SetState(State state) { _state = state; }
    void SetShowResult(RewardAdsCallback result) { _showResult = std::move(result); }

    static void DescribeMembers(KiroSystem::TypeInfo& type);

private:
    static Platform::Routine AdsViewCallBackOf(AdsFaceBook* component);

    K::View::PuzzleAdsType::E _loadedIdrewardAdsId = K::View::PuzzleAdsType::E::None;
    bool didClose = false;
    RewardAdsCallback _showResult;
    State _state = State::Ready;
};

}  // namespace Kiro::Game
