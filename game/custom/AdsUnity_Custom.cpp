/*
 * Stands in the Unity network's place without loading or showing ads: IsLoaded is constantly
 * false, and Show and ReloadAllAds do nothing.
 */
#include "game/interface/AdsUnity_Custom.h"

#include <source_location>

namespace Kiro::Game {

void AdsUnity_Custom::Init(AdsUnity* component) {
    CustomHalf::Init(component);
    ReloadAllAds();
}

bool AdsUnity_Custom::IsLoaded(K::View::PuzzleAdsType::E rewardAdsId) {
    (void)rewardAdsId;
    return false;
}

// The callback is neither kept nor called, so a caller gets no outcome from here.
void AdsUnity_Custom::Show(K::View::PuzzleAdsType::E rewardAdsId, RewardAdsCallback result) {
    (void)rewardAdsId;
    (void)result;
}

void AdsUnity_Custom::ReloadAllAds() {}

// Takes the same reload path as Init.
void AdsUnity_Custom::InitUnityAds() {
    ReloadAllAds();
}

std::string AdsUnity_Custom::SourcePathCustom() const {
    return std::source_location::current().file_name();
}

void AdsUnity_Custom::DescribeMembers(KiroSystem::TypeInfo& type) {
    CustomHalf::DescribeMembers(type);
    type.AddMember(KiroSystem::Members::Field("_resultCallBack", &AdsUnity_Custom::_resultCallBack,
                                              KiroSystem::MemberAccess::Private));
}

}  // namespace Kiro::Game
