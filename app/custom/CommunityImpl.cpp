/*
 * Implements posting and calling for three event types. Posting asks CommunityPost for the next
 * event of the type and fills in its value; calling hands an event to that type's dispatcher.
 * RegisterCommunityClasses enters the poster and the hash table in AppPassive under their full
 * names.
 */
#include "app/interface/CommunityImpl.h"

#include "app/interface/CommunityHashToIndex.h"
#include "app/interface/CommunityPost.h"

namespace Kiro::App::Inner::Community {

namespace Events = ::Kiro::App::Community;

void CommunityImpl::ActiveSkillStone(int32_t skillStoneIndex) {
    // Next gives access to the event itself, so the value is written in place.
    CommunityPost::Next<Events::ActiveSkillStone>().SkillStoneIndex = skillStoneIndex;
}

void CommunityImpl::TestComm(bool flag) {
    CommunityPost::Next<Events::TestComm>().Flag = flag;
}

void CommunityImpl::ShowBannerAds(int32_t value) {
    CommunityPost::Next<Events::ShowBannerAds>().Value = value;
}

void CommunityImpl::CallActiveSkillStone(ICommunityEvent& e) {
    // The event arrives as the common interface, so the template argument must name its concrete
    // type.
    CommunityDispatcher<Events::ActiveSkillStone>::Call(e);
}

void CommunityImpl::CallTestComm(ICommunityEvent& e) {
    CommunityDispatcher<Events::TestComm>::Call(e);
}

void CommunityImpl::CallShowBannerAds(ICommunityEvent& e) {
    CommunityDispatcher<Events::ShowBannerAds>::Call(e);
}

void RegisterCommunityClasses(KiroSystem::AssemblyRegistry& registry) {
    KiroSystem::LoadedAssembly& passive = registry.LoadOnce("AppPassive");
    // A repeated registration leaves the type already present as it is.
    if (passive.FindType(CommunityImpl::FullName) == nullptr)
        passive.AddType<CommunityImpl>(CommunityImpl::FullName);
    if (passive.FindType(HashToIndex::FullName) == nullptr)
        passive.AddType<HashToIndex>(HashToIndex::FullName);
}

}  // namespace Kiro::App::Inner::Community
