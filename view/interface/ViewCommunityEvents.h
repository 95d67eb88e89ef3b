#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "app/interface/CommunityCatalogue.h"
#include "app/interface/ICommunityEvent.h"
#include "view/generated/ViewTables.h"

// The view events on the bus (slots 4 to 16): screens tell the flow controller
// what the player chose, and the flow controller tells the screens what to do.
// Each declares its short name, its dispatcher's name and its name hash as
// constants; the catalogue checks the three at compile time.
namespace Kiro::View::Community {

// The title menu's choice.
class MainMenuEvent final : public App::ICommunityEvent {
public:
    static constexpr std::string_view TypeName = "MainMenuEvent";
    static constexpr std::string_view CallName = "CallMainMenuEvent";
    static constexpr int32_t TypeHash = 2083381527;  // 0x7C2DE117

    int32_t MenuSelect = 0;
};

// A request of the play screen: 0 pause, 1 hint.
class GameMainEvent final : public App::ICommunityEvent {
public:
    static constexpr std::string_view TypeName = "GameMainEvent";
    static constexpr std::string_view CallName = "CallGameMainEvent";
    static constexpr int32_t TypeHash = -703393126;  // 0xD613129A

    int32_t Value = 0;
};

// A command to the play screen, -1 to 3.
class GameMainViewEvent final : public App::ICommunityEvent {
public:
    static constexpr std::string_view TypeName = "GameMainViewEvent";
    static constexpr std::string_view CallName = "CallGameMainViewEvent";
    static constexpr int32_t TypeHash = 173525199;  // 0x0A57C8CF

    int32_t Value = 0;
};

// The game-start popup has ended.
class GameStartEvent final : public App::ICommunityEvent {
public:
    static constexpr std::string_view TypeName = "GameStartEvent";
    static constexpr std::string_view CallName = "CallGameStartEvent";
    static constexpr int32_t TypeHash = 758895197;  // 0x2D3BD25D

    int32_t Value = 0;
};

// The game-end popup's answer.
class GameEndEvent final : public App::ICommunityEvent {
public:
    static constexpr std::string_view TypeName = "GameEndEvent";
    static constexpr std::string_view CallName = "CallGameEndEvent";
    static constexpr int32_t TypeHash = -336266538;  // 0xEBF4FAD6

    int32_t Value = 0;
};

// A finished run.
class GameResultEvent final : public App::ICommunityEvent {
public:
    static constexpr std::string_view TypeName = "GameResultEvent";
    static constexpr std::string_view CallName = "CallGameResultEvent";
    static constexpr int32_t TypeHash = -39153458;  // 0xFDAA90CE

    int32_t Score = 0;
    // A copy of the poster's list, kept in the pooled event; a later post reuses its storage.
    std::vector<int32_t> ComboCounts;
    int32_t FailedCount = 0;
    bool CanViewAds = false;
    float PlayTime = 0;
};

// Open the options.
class OpenOption final : public App::ICommunityEvent {
public:
    static constexpr std::string_view TypeName = "OpenOption";
    static constexpr std::string_view CallName = "CallOpenOption";
    static constexpr int32_t TypeHash = -1109593928;  // 0xBDDCF0B8

    int32_t Value = 0;
};

// An action of the options screen.
class ActionOption final : public App::ICommunityEvent {
public:
    static constexpr std::string_view TypeName = "ActionOption";
    static constexpr std::string_view CallName = "CallActionOption";
    static constexpr int32_t TypeHash = 751674476;  // 0x2CCDA46C

    int32_t EventId = 0;
    int32_t Value = 0;
};

// Refresh the options screen.
class RefreshOption final : public App::ICommunityEvent {
public:
    static constexpr std::string_view TypeName = "RefreshOption";
    static constexpr std::string_view CallName = "CallRefreshOption";
    static constexpr int32_t TypeHash = -227488903;  // 0xF270CB79

    int32_t Value = 0;
};

// Open the common popup of a kind.
class OpenCommonPopup final : public App::ICommunityEvent {
public:
    static constexpr std::string_view TypeName = "OpenCommonPopup";
    static constexpr std::string_view CallName = "CallOpenCommonPopup";
    static constexpr int32_t TypeHash = -1582345726;  // 0xA1AF5202

    K::View::PuzzlePopupEvent::E EventId = K::View::PuzzlePopupEvent::E::None;
    int32_t Value = 0;
};

// The answer of a common popup or the pause popup.
class ActionCommonPopup final : public App::ICommunityEvent {
public:
    static constexpr std::string_view TypeName = "ActionCommonPopup";
    static constexpr std::string_view CallName = "CallActionCommonPopup";
    static constexpr int32_t TypeHash = 1982979086;  // 0x7631DC0E

    K::View::PuzzlePopupEvent::E EventId = K::View::PuzzlePopupEvent::E::None;
    bool Value = false;
};

// The language has changed.
class ChangeLanguage final : public App::ICommunityEvent {
public:
    static constexpr std::string_view TypeName = "ChangeLanguage";
    static constexpr std::string_view CallName = "CallChangeLanguage";
    static constexpr int32_t TypeHash = 2125834735;  // 0x7EB5A9EF

    int32_t Value = 0;
};

// A screen asks to be closed.
class CloseViewGroup final : public App::ICommunityEvent {
public:
    static constexpr std::string_view TypeName = "CloseViewGroup";
    static constexpr std::string_view CallName = "CallCloseViewGroup";
    static constexpr int32_t TypeHash = -2077328507;  // 0x842E7B85

    K::View::ViewGroup::E ViewGroupKind = K::View::ViewGroup::E::None;
};

static_assert(App::CommunityCatalogue::IsListed<MainMenuEvent>() &&
              App::CommunityCatalogue::SlotOfType<MainMenuEvent>() == 4);
static_assert(App::CommunityCatalogue::IsListed<GameMainEvent>() &&
              App::CommunityCatalogue::SlotOfType<GameMainEvent>() == 5);
static_assert(App::CommunityCatalogue::IsListed<GameMainViewEvent>() &&
              App::CommunityCatalogue::SlotOfType<GameMainViewEvent>() == 6);
static_assert(App::CommunityCatalogue::IsListed<GameStartEvent>() &&
              App::CommunityCatalogue::SlotOfType<GameStartEvent>() == 7);
static_assert(App::CommunityCatalogue::IsListed<GameEndEvent>() &&
              App::CommunityCatalogue::SlotOfType<GameEndEvent>() == 8);
static_assert(App::CommunityCatalogue::IsListed<GameResultEvent>() &&
              App::CommunityCatalogue::SlotOfType<GameResultEvent>() == 9);
static_assert(App::CommunityCatalogue::IsListed<OpenOption>() &&
              App::CommunityCatalogue::SlotOfType<OpenOption>() == 10);
static_assert(App::CommunityCatalogue::IsListed<ActionOption>() &&
              App::CommunityCatalogue::SlotOfType<ActionOption>() == 11);
static_assert(App::CommunityCatalogue::IsListed<RefreshOption>() &&
              App::CommunityCatalogue::SlotOfType<RefreshOption>() == 12);
static_assert(App::CommunityCatalogue::IsListed<OpenCommonPopup>() &&
              App::CommunityCatalogue::SlotOfType<OpenCommonPopup>() == 13);
static_assert(App::CommunityCatalogue::IsListed<ActionCommonPopup>() &&
              App::CommunityCatalogue::SlotOfType<ActionCommonPopup>() == 14);
static_assert(App::CommunityCatalogue::IsListed<ChangeLanguage>() &&
              App::CommunityCatalogue::SlotOfType<ChangeLanguage>() == 15);
static_assert(App::CommunityCatalogue::IsListed<CloseViewGroup>() &&
              App::CommunityCatalogue::SlotOfType<CloseViewGroup>() == 16);

}  // namespace Kiro::View::Community
