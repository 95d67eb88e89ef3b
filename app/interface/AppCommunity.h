#pragma once

#include <cstdint>

#include "app/generated/AppTables.h"
#include "app/interface/CommunityData.h"
#include "app/interface/CommunityDelegate.h"
#include "app/interface/CommunityDelegateContainer.h"
#include "app/interface/CommunityEventContainer.h"
#include "app/interface/Creator.h"
#include "app/interface/PassiveHalf.h"
#include "app/interface/SplitComponent.h"
#include "app/interface/SplitContracts.h"
#include "base/interface/AssemblyRegistry.h"

namespace Kiro::App {

class AppCommunity;

// The abstract base of the event bus's hand-written half.
class IAppCommunity_Custom : public KiroSystem::Object {
public:
    virtual CommunityEventContainers& GetCommunityEventContainer_FromPassive(bool isOdd) = 0;
    virtual CommunityDelegateContainer* GetCommunityDelegateContainerWithSorted_FromPassive(int32_t index,
                                                                                            int32_t hash) = 0;
    virtual void RegiteCommunityDelegate_FromBehaviorAutoGen(const CommunityDelegate& communityDelegate) = 0;
    virtual void UnRegisteCommunityDelegate_FromBehaviorAutoGen(const CommunityEventType& type,
                                                                const CommunityHandler& handler) = 0;
    virtual void CommunityUpdate_FromAppKiroMgr(K::App::CommunityCallingTime::E kind) = 0;
    virtual void ClearEventContainer_FromAppKiroMgr() = 0;
};

class IAppCommunityInner_Custom : public IInnerCustom<AppCommunity> {};

class IAppCommunityPassive : public IPassiveHalf<AppCommunity, IAppCommunity_Custom> {};

// The event bus. An event posted during frame N is delivered at the start of
// frame N+1's update, before the update list, to the handlers registered for its
// type in registration order; an exception from a handler skips that event's
// other handlers and is logged, and delivery goes on. Event objects are pooled
// by type and released at the end of the frame of their delivery. Stored as
// SS::App::Community; scene object "AppCommunity".
//
// Posting goes through SS::Community::App::Add() (the app events) and the view
// layer's poster; registration is a plain call at any time:
//
//     SS::App::Community->RegiteCommunityDelegate_FromBehaviorAutoGen(
//         CommunityDelegate::Of<ShowBannerAds, &AdsKiroMgr::OnShowBannerAds>(this));
//     SS::App::Community->UnRegisteCommunityDelegate_FromBehaviorAutoGen(
//         CommunityEventType::Of<ShowBannerAds>(),
//         MakeCommunityHandler<ShowBannerAds, &AdsKiroMgr::OnShowBannerAds>(this));
//
// Only the event types of the catalogue can be registered: any other is refused
// with IndexOutOfRangeException.
class AppCommunity final : public SplitComponent<AppCommunity, IAppCommunity_Custom,
                                                 IAppCommunityInner_Custom, IAppCommunityPassive> {
public:
    static constexpr SplitClass Split{"Kiro.App.AppCommunity", Layers::App};

    void InitKiroBehavior() override { SetCanUpdate(true); }

    void RegiteCommunityDelegate_FromBehaviorAutoGen(const CommunityDelegate& communityDelegate) {
        Forward().RegiteCommunityDelegate_FromBehaviorAutoGen(communityDelegate);
    }
    void UnRegisteCommunityDelegate_FromBehaviorAutoGen(const CommunityEventType& type,
                                                        const CommunityHandler& handler) {
        Forward().UnRegisteCommunityDelegate_FromBehaviorAutoGen(type, handler);
    }

    // For the generated post methods: the frame buffer of that parity, a
    // container per calling time.
    CommunityEventContainers& GetCommunityEventContainer_FromPassive(bool isOdd) {
        return Forward().GetCommunityEventContainer_FromPassive(isOdd);
    }
    // For the generated dispatchers: the handlers of a slot (the hash is not used).
    CommunityDelegateContainer* GetCommunityDelegateContainerWithSorted_FromPassive(int32_t index,
                                                                                    int32_t hash) {
        return Forward().GetCommunityDelegateContainerWithSorted_FromPassive(index, hash);
    }

    // For the app manager: delivery of the current frame's events of a calling
    // time, and their release at the end of the frame.
    void CommunityUpdate_FromAppKiroMgr(K::App::CommunityCallingTime::E kind) {
        Forward().CommunityUpdate_FromAppKiroMgr(kind);
    }
    void ClearEventContainer_FromAppKiroMgr() { Forward().ClearEventContainer_FromAppKiroMgr(); }
};

using AppCommunity_Passive = PassiveHalf<AppCommunity>;
using AppCommunityCreator = Creator<AppCommunity>;

}  // namespace Kiro::App
