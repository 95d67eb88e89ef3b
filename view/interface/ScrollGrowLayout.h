#pragma once

#include <cstdint>
#include <vector>

#include "platform/interface/GameObject.h"
#include "platform/interface/RectTransform.h"
#include "platform/interface/TemplateProperties.h"
#include "platform/interface/Vector2.h"

namespace Kiro::View {

class IScrollGrowItem;
class IViewGroup;

// The layout settings of a recycling scroll list (P items per line, N items,
// D lines in the viewport; sizes in the content's units).
struct ScrollGrowSettings {
    // Lines are columns from left to right and the items of a line go top to
    // bottom; otherwise lines are rows from top to bottom, items left to right.
    bool IsLeftRigthScroll = false;
    // Centre the items when they do not fill the viewport.
    bool IsAlignCenterScroll = false;
    int32_t PerLineCount = 1;
    // Taken as the item count of the centred layouts while there are no items.
    int32_t DisplayLineCount = 0;
    float StartTopSpace = 0;
    float StartLeftSpace = 0;
    // Half of the gap between neighbouring items, vertically and horizontally.
    float TopBottomEmptySpace = 0;
    float LeftRightEmptySpace = 0;
    Platform::Vector2 ItemSize;
    int32_t ItemCount = 0;
};

// Where the list stands: the content position at the last tracked change, the
// offset at which the first line has scrolled out, and the first line shown.
struct ScrollGrowState {
    float LastUpdateScrollPos = 0;
    float NormPos = 0;
    // Kept and read by nothing.
    float MoveDif = 0;
    int32_t LastStartDisplayIndex = 0;
};

// What the list works on. Any part may be missing; what needs it then does nothing.
struct ScrollGrowParts {
    Platform::RectTransform* Contents = nullptr;
    Platform::RectTransform* Viewport = nullptr;
    IViewGroup* Owner = nullptr;
    // Entries may be null (a child without a row component).
    const std::vector<IScrollGrowItem*>* Rows = nullptr;
};

// The layout and recycling of a scroll list, shared by both list components.
// The rows are used as a ring: item d is always shown by row d mod n (n the
// smaller of the row and item counts), so a scroll by one line refills the P
// items of that line and only a jump of more than one line refills every row.
//
// A list with fewer than one item per line, or without items, has nothing to
// divide by: every operation that would divide by either does nothing (and a
// position query gives (0, 0)).
class ScrollGrowLayout {
public:
    ScrollGrowLayout() = delete;

    // One entry per child of `parent`, in child order: the child's row
    // component, or null for a child without one.
    static std::vector<IScrollGrowItem*> CollectRows(const Platform::GameObject& parent);
    // The settings of a template, each under its name ("PerLineCount"), or as a
    // private field ("_perLineCount") when `asPrivateFields`.
    static void ReadSettings(const Platform::TemplateProperties& properties, bool asPrivateFields,
                             ScrollGrowSettings& s);

    // The content is wider (horizontal list) or higher than the viewport.
    static bool IsContentsLargeThanViewport(const ScrollGrowSettings& s, const ScrollGrowParts& parts);
    // The place of item `index` in the content's local coordinates.
    static Platform::Vector2 ItemLocalPosition(const ScrollGrowSettings& s, const ScrollGrowParts& parts,
                                               int32_t index);
    // Takes the item count, shows the rows that have an item and sizes the
    // content to the items (with align-centre and one item per line at least
    // as large as the viewport); sets NormPos.
    static void SetContentSize(ScrollGrowSettings& s, ScrollGrowState& state, const ScrollGrowParts& parts,
                               int32_t itemCount);
    // Places and refills every row from the first line shown.
    static void ForceUpdateIfShowings(const ScrollGrowSettings& s, const ScrollGrowState& state,
                                      const ScrollGrowParts& parts);
    // Places and refills the row of one item, when that item is among the rows shown.
    static void ForceUpdateIfShowing(const ScrollGrowSettings& s, const ScrollGrowState& state,
                                     const ScrollGrowParts& parts, int32_t index);
    // The per-frame tracking of the content's position (a dead band of 0.01).
    static void Track(const ScrollGrowSettings& s, ScrollGrowState& state, const ScrollGrowParts& parts);
    static void MoveToTop(const ScrollGrowSettings& s, const ScrollGrowParts& parts);
    static void MoveToBottom(const ScrollGrowSettings& s, const ScrollGrowParts& parts);
    static void MoveToIndex(const ScrollGrowSettings& s, const ScrollGrowParts& parts, int32_t index);
};

}  // namespace Kiro::View
