/*
 * Answers reward-ad requests without loading or showing an ad: LoadAd completes at once and Show
 * reports Unknown at once. Separately, AdsViewCallBackOf waits some frames, translates _state into
 * a result and hands it to the callback held in _showResult. That routine works from the
 * component, not from this object, and looks the half up again after its wait.
 */
#include "game/interface/AdsFaceBook_Custom.h"

#include <source_location>

#include "app/generated/AppTables.h"
#include "game/interface/HalfRef.h"

namespace Kiro::Game {

// After LoadAd the stored id is None, so any real kind then reads as not loaded.
bool AdsFaceBook_Custom::IsLoaded(K::View::PuzzleAdsType::E rewardAdsId) {
    return rewardAdsId == _loadedIdrewardAdsId;
}

void AdsFaceBook_Custom::LoadAd(K::View::PuzzleAdsType::E rewardAdsId, std::function<void()> complete) {
    (void)rewardAdsId;
    _loadedIdrewardAdsId = K::View::PuzzleAdsType::E::None;
    // The callback runs inside this call, before LoadAd returns to its caller.
    if (complete) complete();
}

void AdsFaceBook_Custom::Show(K::View::PuzzleAdsType::E rewardAdsId, RewardAdsCallback result) {
    (void)rewardAdsId;
    if (result) result(RewardAdsResult_Extention::Index(K::App::RewardAdsResult::E::Unknown));
}

void AdsFaceBook_Custom::ReloadAllAds() {}

void AdsFaceBook_Custom::InitFacebookAds() {}

Platform::Routine AdsFaceBook_Custom::AdsViewCallBack() {
    // Passing the component keeps this pointer out of the routine, which may outlive the half.
    return AdsViewCallBackOf(_behavior);
}

Platform::Routine AdsFaceBook_Custom::AdsViewCallBackOf(AdsFaceBook* component) {
    const HalfRef<AdsFaceBook, AdsFaceBook_Custom> self(component);
    for (int frame = 0; frame < 10; ++frame) co_yield Platform::WaitFrame{};
    AdsFaceBook_Custom* half = self.Get();
    // Nothing is reported if the half went away during the ten frames or if no callback is
    // waiting.
    if (half == nullptr || !half->_showResult) co_return;
    using Result = K::App::RewardAdsResult::E;
    Result outcome = Result::Unknown;
    switch (half->_state) {
        case State::CloseWithFail:
            outcome = Result::Failed;
            break;
        case State::CloseWithSkip:
            outcome = Result::Skipped;
            break;
        case State::CloseWithSuccess:
            outcome = Result::Success;
            break;
        case State::Ready:
            break;
    }
    // The slot is emptied before the call, so a callback that sets a new _showResult doesn't have
    // it wiped afterwards. The explicit nullptr is needed because a moved-from std::function has
    // an unspecified value.
    const RewardAdsCallback result = std::move(half->_showResult);
    half->_showResult = nullptr;
    result(RewardAdsResult_Extention::Index(outcome));
}

std::string AdsFaceBook_Custom::SourcePathCustom() const {
    return std::source_location::current().file_name();
}

void AdsFaceBook_Custom::DescribeMembers(KiroSystem::TypeInfo& type) {
    using KiroSystem::MemberAccess;
    using KiroSystem::Members::Field;
    CustomHalf::DescribeMembers(type);
    type.AddMember(
            Field("_loadedIdrewardAdsId", &AdsFaceBook_Custom::_loadedIdrewardAdsId, MemberAccess::Private))
        .AddMember(Field("didClose", &AdsFaceBook_Custom::didClose, MemberAccess::Private))
        .AddMember(Field("_showResult", &AdsFaceBook_Custom::_showResult, MemberAccess::Private))
        .AddMember(Field("_state", &AdsFaceBook_Custom::_state, MemberAccess::Private));
}

}  // namespace Kiro::Game
