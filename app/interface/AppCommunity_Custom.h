#pragma once

#include <memory>
#include <string>

#include "app/interface/AppCommunity.h"
#include "app/interface/CommunityData.h"
#include "app/interface/CustomHalf.h"

namespace Kiro::App {

// The hand-written half of the event bus ("Kiro.App.AppCommunity_Custom" in
// "AppCustom"), which holds all of its state. A half that replaces this one
// takes over the same state (registrations and pooled events alike).
class AppCommunity_Custom final
    : public CustomHalf<AppCommunity, IAppCommunity_Custom, IAppCommunityInner_Custom> {
public:
    AppCommunity_Custom();

    // Stores the component and builds the handler containers and the buffers.
    void Init(AppCommunity* component) override;

    CommunityEventContainers& GetCommunityEventContainer_FromPassive(bool isOdd) override;
    CommunityDelegateContainer* GetCommunityDelegateContainerWithSorted_FromPassive(int32_t index,
                                                                                    int32_t hash) override;
    void RegiteCommunityDelegate_FromBehaviorAutoGen(const CommunityDelegate& communityDelegate) override;
    void UnRegisteCommunityDelegate_FromBehaviorAutoGen(const CommunityEventType& type,
                                                        const CommunityHandler& handler) override;
    void CommunityUpdate_FromAppKiroMgr(K::App::CommunityCallingTime::E kind) override;
    void ClearEventContainer_FromAppKiroMgr() override;
    // The other delivery, which nothing uses: the container sorted by Order, no guard.
    void CommunityCallDelegete(K::App::CommunityCallingTime::E kind);

    std::string SourcePathCustom() const override;

    CommunityData& Data() { return *_communityData; }

    static void DescribeMembers(KiroSystem::TypeInfo& type);

private:
    static size_t ContainerIndex(K::App::CommunityCallingTime::E kind);

    // Shared, so that a half taking over by the state copy takes over this very state.
    std::shared_ptr<CommunityData> _communityData;
};

}  // namespace Kiro::App
