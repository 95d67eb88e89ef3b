/*
 * Connects the message bus component to CommunityData, which holds the subscriptions and two
 * buffers of posted events, one for odd and one for even frames. A subscription's type hash is
 * first turned into a slot number. Delivering, calling and clearing each pick the buffer by the
 * parity of the current frame, so they must run within the frame whose events they handle.
 */
#include "app/interface/AppCommunity_Custom.h"

#include <source_location>

#include "app/interface/CommunityApp.h"
#include "app/interface/CommunityCatalogue.h"
#include "base/interface/Exceptions.h"
#include "platform/interface/FrameClock.h"

namespace Kiro::App {
namespace {

bool CurrentFrameIsOdd() {
    // Frame 7 gives true and frame 8 false.
    return Platform::Frame().FrameCount() % 2 == 1;
}

}  // namespace

AppCommunity_Custom::AppCommunity_Custom() : _communityData(std::make_shared<CommunityData>()) {}

void AppCommunity_Custom::Init(AppCommunity* component) {
    CustomHalf::Init(component);
    // This replaces every delegate container and empties both buffers, so a subscription made
    // before Init is lost.
    _communityData->Init();
}

CommunityEventContainers& AppCommunity_Custom::GetCommunityEventContainer_FromPassive(bool isOdd) {
    return _communityData->Buffer(isOdd);
}

CommunityDelegateContainer* AppCommunity_Custom::GetCommunityDelegateContainerWithSorted_FromPassive(
    int32_t index, int32_t hash) {
    (void)hash;
    // The index alone selects the container; one out of range throws, and a slot without a
    // container gives null.
    return _communityData->SortedDelegateContainer(index);
}

void AppCommunity_Custom::RegiteCommunityDelegate_FromBehaviorAutoGen(
    const CommunityDelegate& communityDelegate) {
    // Throws when the table class cannot be created from AppPassive, so the bus classes must be
    // registered before the first subscription.
    const int32_t slot = SS::Community::App::HashToIndex().Get(communityDelegate.Type.TypeHash);
    _communityData->Register(slot, communityDelegate);
}

void AppCommunity_Custom::UnRegisteCommunityDelegate_FromBehaviorAutoGen(const CommunityEventType& type,
                                                                         const CommunityHandler& handler) {
    const int32_t slot = SS::Community::App::HashToIndex().Get(type.TypeHash);
    _communityData->Unregister(slot, handler);
}

size_t AppCommunity_Custom::ContainerIndex(K::App::CommunityCallingTime::E kind) {
    const int32_t index = CommunityCallingTime_Extention::Index(kind);
    // Indexes 0 and 1 are accepted. The test comes before the cast, which would turn -1 into a
    // huge size_t.
    if (index < 0 || index >= 2) throw IndexOutOfRangeException("Index was outside the bounds of the array.");
    return static_cast<size_t>(index);
}

void AppCommunity_Custom::CommunityUpdate_FromAppKiroMgr(K::App::CommunityCallingTime::E kind) {
    _communityData->Update(CurrentFrameIsOdd(), ContainerIndex(kind));
}

void AppCommunity_Custom::ClearEventContainer_FromAppKiroMgr() {
    // The other parity's buffer is left alone, so events waiting there for the next frame are
    // kept.
    _communityData->Clear(CurrentFrameIsOdd());
}

void AppCommunity_Custom::CommunityCallDelegete(K::App::CommunityCallingTime::E kind) {
    _communityData->CallDelegete(CurrentFrameIsOdd(), ContainerIndex(kind));
}

std::string AppCommunity_Custom::SourcePathCustom() const {
    return std::source_location::current().file_name();
}

void AppCommunity_Custom::DescribeMembers(KiroSystem::TypeInfo& type) {
    CustomHalf::DescribeMembers(type);
    type.AddMember(KiroSystem::Members::Field("_communityData", &AppCommunity_Custom::_communityData,
                                              KiroSystem::MemberAccess::Private));
}

}  // namespace Kiro::App
