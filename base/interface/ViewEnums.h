#pragma once

#include <cstdint>
#include <string_view>

#include "base/interface/EnumNames.h"

// Enumerations of the view framework that lower layers name too. Each list
// below gives a value's name and number once; the enumeration and its name
// table are both made from it.

#define KIRO_VIEW_DEPTH(X)                                                                                    \
    X(None, -1)                                                                                               \
    X(BelowMain, 0) X(BelowMain_1, 1) X(BelowMain_2, 2) X(BelowMain_3, 3) X(BelowMain_4, 4)                   \
    X(Main, 5) X(Main_1, 6) X(Main_2, 7) X(Main_3, 8) X(Main_4, 9)                                            \
    X(BelowPopup, 10) X(BelowPopup_1, 11) X(BelowPopup_2, 12) X(BelowPopup_3, 13) X(BelowPopup_4, 14)         \
    X(Popup, 15) X(Popup_1, 16) X(Popup_2, 17) X(Popup_3, 18) X(Popup_4, 19)                                  \
    X(UpperPopup, 20) X(UpperPopup_1, 21) X(UpperPopup_2, 22) X(UpperPopup_3, 23) X(UpperPopup_4, 24)

#define KIRO_VIEW_GROUP_CATEGORY(X) \
    X(None, -1) X(Main, 0) X(Popup, 1) X(Tutorial, 2) X(Extra, 3) X(DependencyMain, 4)

#define KIRO_VIEW_GROUP_DESTORY_POLICY(X) X(None, -1) X(ExistMemory, 0) X(DestoryInMemory, 1)

#define KIRO_EXTRA_VIEW_GROUP_UNSHOW_POLICY(X) X(None, -1) X(Manually, 0) X(KnockEvent, 1)

#define KIRO_VIEW_GROUP_OVERRIDE(X) \
    X(Nothing, 0) X(BeforeShow, 1) X(WaitAfterShow, 2) X(WaitBeforeUnshow, 4) X(WaitBeforeUnshowNoCoroutine, 8)

#define KIRO_VIEW_CONTROL(X)                                                                          \
    X(None, -1) X(UIPanel, 0) X(UIButton, 1) X(UIImage, 2) X(UILabel, 3) X(UIRawImage, 4) X(UISlider, 5) \
    X(UIInputField, 6) X(FieldImage, 7)


namespace Kiro::View {

// Drawing bands of the screens, back to front.
enum class ViewDepth : int32_t { KIRO_VIEW_DEPTH(KIRO_ENUM_MEMBER) };
enum class ViewGroupCategory : int32_t { KIRO_VIEW_GROUP_CATEGORY(KIRO_ENUM_MEMBER) };
enum class ViewGroupDestoryPolicy : int32_t { KIRO_VIEW_GROUP_DESTORY_POLICY(KIRO_ENUM_MEMBER) };
enum class ExtraViewGroupUnshowPolicy : int32_t { KIRO_EXTRA_VIEW_GROUP_UNSHOW_POLICY(KIRO_ENUM_MEMBER) };
// Flags: the hooks a screen implements.
enum class ViewGroupOverride : int32_t { KIRO_VIEW_GROUP_OVERRIDE(KIRO_ENUM_MEMBER) };
// Kinds of interface control.
enum class ViewControl : int32_t { KIRO_VIEW_CONTROL(KIRO_ENUM_MEMBER) };

// A name for every value: a named value by its name, a combination of flags as
// "BeforeShow, WaitAfterShow", any other value by its decimal digits.
std::string_view EnumName(ViewDepth value);
std::string_view EnumName(ViewGroupCategory value);
std::string_view EnumName(ViewGroupDestoryPolicy value);
std::string_view EnumName(ExtraViewGroupUnshowPolicy value);
std::string_view EnumName(ViewGroupOverride value);
std::string_view EnumName(ViewControl value);

constexpr ViewGroupOverride operator|(ViewGroupOverride a, ViewGroupOverride b) {
    return static_cast<ViewGroupOverride>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr ViewGroupOverride operator&(ViewGroupOverride a, ViewGroupOverride b) {
    return static_cast<ViewGroupOverride>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr ViewGroupOverride operator^(ViewGroupOverride a, ViewGroupOverride b) {
    return static_cast<ViewGroupOverride>(static_cast<int32_t>(a) ^ static_cast<int32_t>(b));
}
constexpr ViewGroupOverride operator~(ViewGroupOverride a) {
    return static_cast<ViewGroupOverride>(~static_cast<int32_t>(a));
}
constexpr ViewGroupOverride& operator|=(ViewGroupOverride& a, ViewGroupOverride b) { return a = a | b; }
constexpr ViewGroupOverride& operator&=(ViewGroupOverride& a, ViewGroupOverride b) { return a = a & b; }
constexpr ViewGroupOverride& operator^=(ViewGroupOverride& a, ViewGroupOverride b) { return a = a ^ b; }
// True when every bit of flag is set in value (and always for Nothing).
constexpr bool HasFlag(ViewGroupOverride value, ViewGroupOverride flag) { return (value & flag) == flag; }

}  // namespace Kiro::View
