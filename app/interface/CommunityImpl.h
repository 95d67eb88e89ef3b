#pragma once

#include <cstdint>

#include "app/interface/AppCommunityEvents.h"
#include "app/interface/ICommunityEvent.h"
#include "base/interface/AssemblyRegistry.h"

namespace Kiro::App::Inner::Community {

// The post methods of the app events.
class ICommunityImpl {
public:
    virtual ~ICommunityImpl() = default;
    virtual void ActiveSkillStone(int32_t skillStoneIndex) = 0;
    virtual void TestComm(bool flag) = 0;
    virtual void ShowBannerAds(int32_t value) = 0;
};

// The bus code of the app events in the "AppPassive" assembly, created by its
// class name "Kiro.App.Inner.Community.CommunityImpl" and reached as
// SS::Community::App::Add(). Each post fills a pooled event for the next frame;
// each dispatcher hands a delivered event to its type's handlers.
class CommunityImpl final : public KiroSystem::Object, public ICommunityImpl {
public:
    static constexpr const char* FullName = "Kiro.App.Inner.Community.CommunityImpl";

    void ActiveSkillStone(int32_t skillStoneIndex) override;
    void TestComm(bool flag) override;
    void ShowBannerAds(int32_t value) override;

    static void CallActiveSkillStone(ICommunityEvent& e);
    static void CallTestComm(ICommunityEvent& e);
    static void CallShowBannerAds(ICommunityEvent& e);
};

// Adds the bus code (CommunityImpl and HashToIndex) to "AppPassive", once.
void RegisterCommunityClasses(KiroSystem::AssemblyRegistry& registry);

}  // namespace Kiro::App::Inner::Community
