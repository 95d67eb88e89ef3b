#pragma once

#include <cstdint>
#include <string_view>

#include "app/interface/CommunityCatalogue.h"
#include "app/interface/ICommunityEvent.h"

// The application layer's events on the bus (slots 0, 1 and 3). Each declares its
// short name, its dispatcher's name and its name hash as constants; the catalogue
// checks the three at compile time.
namespace Kiro::App::Community {

class ActiveSkillStone final : public ICommunityEvent {
public:
    static constexpr std::string_view TypeName = "ActiveSkillStone";
    static constexpr std::string_view CallName = "CallActiveSkillStone";
    static constexpr int32_t TypeHash = -644269187;  // 0xD9993B7D

    int32_t SkillStoneIndex = 0;
};

class TestComm final : public ICommunityEvent {
public:
    static constexpr std::string_view TypeName = "TestComm";
    static constexpr std::string_view CallName = "CallTestComm";
    static constexpr int32_t TypeHash = 380435353;  // 0x16ACFB99

    bool Flag = false;
};

class ShowBannerAds final : public ICommunityEvent {
public:
    static constexpr std::string_view TypeName = "ShowBannerAds";
    static constexpr std::string_view CallName = "CallShowBannerAds";
    static constexpr int32_t TypeHash = -2102210286;  // 0x82B2D112

    int32_t Value = 0;
};

static_assert(CommunityCatalogue::IsListed<ActiveSkillStone>() &&
              CommunityCatalogue::SlotOfType<ActiveSkillStone>() == 0);
static_assert(CommunityCatalogue::IsListed<TestComm>() && CommunityCatalogue::SlotOfType<TestComm>() == 1);
static_assert(CommunityCatalogue::IsListed<ShowBannerAds>() &&
              CommunityCatalogue::SlotOfType<ShowBannerAds>() == 3);

}  // namespace Kiro::App::Community
