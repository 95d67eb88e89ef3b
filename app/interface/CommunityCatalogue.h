#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/interface/Hash.h"

namespace Kiro::App {

// The closed list of event types the bus knows, each in one fixed slot; slot 2
// holds none. Slots 0, 1 and 3 are the application layer's events, 4 to 16 the
// view layer's, which declares their classes itself and checks them against
// this table. Hashes are written as constants and checked here at compile time,
// so no event hash is ever computed at run time.
struct CommunitySlot {
    int32_t Slot;
    std::string_view TypeName;  // empty: no event type
    int32_t TypeHash;
};

class CommunityCatalogue {
public:
    static constexpr int32_t CommunityLength = 17;

    static constexpr std::array<CommunitySlot, CommunityLength> Slots = {{
        {0, "ActiveSkillStone", static_cast<int32_t>(0xD9993B7Du)},
        {1, "TestComm", static_cast<int32_t>(0x16ACFB99u)},
        {2, "", 0},
        {3, "ShowBannerAds", static_cast<int32_t>(0x82B2D112u)},
        {4, "MainMenuEvent", static_cast<int32_t>(0x7C2DE117u)},
        {5, "GameMainEvent", static_cast<int32_t>(0xD613129Au)},
        {6, "GameMainViewEvent", static_cast<int32_t>(0x0A57C8CFu)},
        {7, "GameStartEvent", static_cast<int32_t>(0x2D3BD25Du)},
        {8, "GameEndEvent", static_cast<int32_t>(0xEBF4FAD6u)},
        {9, "GameResultEvent", static_cast<int32_t>(0xFDAA90CEu)},
        {10, "OpenOption", static_cast<int32_t>(0xBDDCF0B8u)},
        {11, "ActionOption", static_cast<int32_t>(0x2CCDA46Cu)},
        {12, "RefreshOption", static_cast<int32_t>(0xF270CB79u)},
        {13, "OpenCommonPopup", static_cast<int32_t>(0xA1AF5202u)},
        {14, "ActionCommonPopup", static_cast<int32_t>(0x7631DC0Eu)},
        {15, "ChangeLanguage", static_cast<int32_t>(0x7EB5A9EFu)},
        {16, "CloseViewGroup", static_cast<int32_t>(0x842E7B85u)},
    }};

    // The slot of a type-name hash, -1 for every other value (0 included).
    static constexpr int32_t SlotOf(int32_t hash) {
        for (const CommunitySlot& s : Slots) {
            if (!s.TypeName.empty() && s.TypeHash == hash) return s.Slot;
        }
        return -1;
    }

    // The dispatcher's name of a type: "Call" followed by the type name.
    static constexpr bool IsCallName(std::string_view typeName, std::string_view callName) {
        return callName.size() == typeName.size() + 4 && callName.substr(0, 4) == "Call" &&
               callName.substr(4) == typeName;
    }

    // An event type that may travel on the bus: its name, hash and dispatcher name
    // agree with each other and with its slot's row.
    template <class T>
    static constexpr bool IsListed() {
        constexpr int32_t slot = SlotOf(T::TypeHash);
        return slot >= 0 && Slots[static_cast<size_t>(slot)].TypeName == T::TypeName &&
               KiroSystem::Hash::Of32(T::TypeName) == T::TypeHash && IsCallName(T::TypeName, T::CallName);
    }

    template <class T>
    static constexpr int32_t SlotOfType() {
        return SlotOf(T::TypeHash);
    }

    // Every slot's row is at its index, and every hash is the name hash of its type, once.
    static constexpr bool Consistent() {
        for (size_t i = 0; i < Slots.size(); ++i) {
            const CommunitySlot& s = Slots[i];
            if (s.Slot != static_cast<int32_t>(i)) return false;
            if (s.TypeName.empty()) {
                if (s.TypeHash != 0) return false;
                continue;
            }
            if (KiroSystem::Hash::Of32(s.TypeName) != s.TypeHash) return false;
            for (size_t j = 0; j < i; ++j) {
                if (!Slots[j].TypeName.empty() && Slots[j].TypeHash == s.TypeHash) return false;
            }
        }
        return true;
    }
};

static_assert(CommunityCatalogue::Consistent(), "every slot's hash must be the name hash of its type, once");

}  // namespace Kiro::App
