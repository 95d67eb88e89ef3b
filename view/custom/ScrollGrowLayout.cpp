/*
 * Does the arithmetic for a scroll list that shows many items with a limited set of rows, reusing
 * rows as the content moves. SetContentSize comes first: it stores the item count, sizes the
 * content and works out NormPos. Track then compares the content position with NormPos, derives
 * the first shown line and refills the rows that came into view. Settings, state and parts all
 * belong to the caller, and nothing is kept here between calls. A line holds PerLineCount items
 * side by side across the scroll direction, which IsLeftRigthScroll selects.
 */
#include "view/interface/ScrollGrowLayout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "platform/interface/GameObject.h"
#include "view/interface/IScrollGrowItem.h"
#include "view/interface/IViewGroup.h"
#include "view/interface/ViewMath.h"

namespace Kiro::View {
namespace {

// Distance from one item to the next. The empty space counts on both sides of an item, so a width
// of 100 with a space of 5 gives 110.
float PitchX(const ScrollGrowSettings& s) {
    return s.ItemSize.X + 2 * s.LeftRightEmptySpace;
}

float PitchY(const ScrollGrowSettings& s) {
    return s.ItemSize.Y + 2 * s.TopBottomEmptySpace;
}

int32_t RowCount(const ScrollGrowParts& parts) {
    return parts.Rows != nullptr ? static_cast<int32_t>(parts.Rows->size()) : 0;
}

// The caller must keep row within the row list, which the callers here do with a modulo. The row
// is moved to its new place first, then the owner group fills in the item's content.
void Refill(const ScrollGrowParts& parts, int32_t row, int32_t item) {
    IScrollGrowItem* entry = (*parts.Rows)[static_cast<size_t>(row)];
    if (entry == nullptr) return;
    entry->MovePositionByIndex(item);
    if (parts.Owner != nullptr) parts.Owner->UpdateScrollGrowItem(entry, item);
}

}  // namespace

std::vector<IScrollGrowItem*> ScrollGrowLayout::CollectRows(const Platform::GameObject& parent) {
    std::vector<IScrollGrowItem*> rows;
    rows.reserve(parent.ChildCount());
    for (size_t i = 0; i < parent.ChildCount(); ++i)
        rows.push_back(parent.Child(i)->GetComponent<IScrollGrowItem>());
    return rows;
}

void ScrollGrowLayout::ReadSettings(const Platform::TemplateProperties& properties, bool asPrivateFields,
                                    ScrollGrowSettings& s) {
    auto key = [asPrivateFields](std::string_view name) {
        if (!asPrivateFields) return std::string(name);
        // As a private field, PerLineCount becomes _perLineCount. The cast to unsigned char is
        // needed because tolower is undefined for negative char values.
        std::string field = "_" + std::string(name);
        field[1] = static_cast<char>(std::tolower(static_cast<unsigned char>(field[1])));
        return field;
    };
    // Each read passes the present value as its fallback, so defaults set earlier by the owner are
    // what a missing key should yield.
    s.IsLeftRigthScroll = properties.GetBool(key("IsLeftRigthScroll"), s.IsLeftRigthScroll);
    s.IsAlignCenterScroll = properties.GetBool(key("IsAlignCenterScroll"), s.IsAlignCenterScroll);
    s.PerLineCount = properties.GetInt(key("PerLineCount"), s.PerLineCount);
    s.DisplayLineCount = properties.GetInt(key("DisplayLineCount"), s.DisplayLineCount);
    s.StartTopSpace = properties.GetFloat(key("StartTopSpace"), s.StartTopSpace);
    s.StartLeftSpace = properties.GetFloat(key("StartLeftSpace"), s.StartLeftSpace);
    s.TopBottomEmptySpace = properties.GetFloat(key("TopBottomEmptySpace"), s.TopBottomEmptySpace);
    s.LeftRightEmptySpace = properties.GetFloat(key("LeftRightEmptySpace"), s.LeftRightEmptySpace);
    s.ItemSize = properties.GetVector2(key("ItemSize"), s.ItemSize);
    s.ItemCount = properties.GetInt(key("ItemCount"), s.ItemCount);
}

bool ScrollGrowLayout::IsContentsLargeThanViewport(const ScrollGrowSettings& s,
                                                   const ScrollGrowParts& parts) {
    // A missing part counts as content that fits, which lets ItemLocalPosition centre the list.
    if (parts.Contents == nullptr || parts.Viewport == nullptr) return false;
    const Platform::Vector2 content = parts.Contents->SizeDelta();
    const Platform::Rect view = parts.Viewport->GetRect();
    return s.IsLeftRigthScroll ? content.X > view.Width : content.Y > view.Height;
}

Platform::Vector2 ScrollGrowLayout::ItemLocalPosition(const ScrollGrowSettings& s,
                                                      const ScrollGrowParts& parts, int32_t index) {
    const int32_t p = s.PerLineCount;
    if (p < 1) return {};
    const int32_t n = s.ItemCount;
    // Used as a divisor below. An empty list borrows DisplayLineCount, and if that is 0 as well
    // the centred case returns before the modulo.
    const int32_t shown = n == 0 ? s.DisplayLineCount : n;
    const float line = static_cast<float>(index / p);
    const float col = static_cast<float>(index % p);
    const float sx = s.ItemSize.X;
    const float sy = s.ItemSize.Y;
    const float lr = s.LeftRightEmptySpace;
    const float tb = s.TopBottomEmptySpace;
    const float count = static_cast<float>(n);
    // Two separate kinds of centring: centreLine spreads the items of a single line around the
    // middle, across the scroll direction, while centreList centres a one-per-line list along the
    // scroll direction and only as long as it fits the viewport.
    const bool centreLine = s.IsAlignCenterScroll && n <= p;
    const bool centreList = s.IsAlignCenterScroll && p == 1 && !IsContentsLargeThanViewport(s, parts);
    if (centreList && shown == 0) return {};
    const Platform::Vector2 content =
        parts.Contents != nullptr ? parts.Contents->SizeDelta() : Platform::Vector2{};

    Platform::Vector2 at;
    if (!s.IsLeftRigthScroll) {
        // Three items of width 100 with a space of 5 give 110 * col - (150 + 10 - 50), which is
        // -110, 0 and 110, even around zero.
        at.X = centreLine ? PitchX(s) * col - (sx * count / 2 + lr * (count - 1) - sx / 2)
                          : s.StartLeftSpace + PitchX(s) * col;
        at.Y = centreList ? content.Y / 2 + sy * count / 2 + tb * (count - 1) - sy / 2 -
                                PitchY(s) * static_cast<float>(index % shown)
                          : -(s.StartTopSpace + sy / 2 + PitchY(s) * line);
    } else {
        // The same two items laid out sideways in a content of width 400 land at 145 and 255,
        // because X grows with the index.
        at.X = centreList ? sx / 2 + content.X / 2 - (sx * count / 2 + lr * (count - 1)) +
                                PitchX(s) * static_cast<float>(index % shown)
                          : s.StartLeftSpace + sx / 2 + PitchX(s) * line;
        at.Y = centreLine ? sy * count / 2 + tb * (count - 1) - sy / 2 - PitchY(s) * col
                          : s.StartTopSpace - PitchY(s) * col;
    }
    return at;
}

void ScrollGrowLayout::SetContentSize(ScrollGrowSettings& s, ScrollGrowState& state,
                                      const ScrollGrowParts& parts, int32_t itemCount) {
    // Stored before the row check, so the count is kept even while no rows exist.
    s.ItemCount = itemCount;
    const int32_t rows = RowCount(parts);
    if (rows == 0) return;
    for (int32_t k = 0; k < rows; ++k) {
        IScrollGrowItem* row = (*parts.Rows)[static_cast<size_t>(k)];
        auto* component = dynamic_cast<Platform::Component*>(row);
        if (component == nullptr) continue;
        // Rows beyond the item count are hidden, and rows hidden by an earlier, smaller count come
        // back.
        const bool shown = k < itemCount;
        if (component->Owner().ActiveSelf() != shown) component->Owner().SetActive(shown);
    }
    if (s.PerLineCount < 1 || parts.Contents == nullptr) return;

    // Counts the gaps between lines, one less than the lines: 10 items at 3 per line give 9 / 3 =
    // 3 gaps and 4 lines. With a top space of 10, height 100 and space 5 the content is 20 + 400 +
    // 30 = 450 high.
    const float lines = static_cast<float>((itemCount - 1) / s.PerLineCount);
    const bool fillViewport = s.IsAlignCenterScroll && s.PerLineCount == 1 && parts.Viewport != nullptr;
    Platform::Vector2 size = parts.Contents->SizeDelta();
    if (s.IsLeftRigthScroll) {
        size.X = 2 * s.StartLeftSpace + s.ItemSize.X * (lines + 1) + 2 * s.LeftRightEmptySpace * lines;
        if (fillViewport) size.X = std::max(size.X, parts.Viewport->GetRect().Width);
        // Negative because the content moves towards smaller X as the list scrolls forward.
        state.NormPos = -(s.ItemSize.X + s.StartLeftSpace + 2 * s.LeftRightEmptySpace);
    } else {
        size.Y = 2 * s.StartTopSpace + s.ItemSize.Y * (lines + 1) + 2 * s.TopBottomEmptySpace * lines;
        // A short centred list is stretched to the viewport's size. It then still counts as not
        // larger than the viewport, so ItemLocalPosition centres the items within that full
        // height.
        if (fillViewport) size.Y = std::max(size.Y, parts.Viewport->GetRect().Height);
        // The scroll position at which the first line has gone out: 100 + 10 + 10 = 120 for the
        // sizes above.
        state.NormPos = s.ItemSize.Y + s.StartTopSpace + 2 * s.TopBottomEmptySpace;
    }
    parts.Contents->SetSizeDelta(size);
}

void ScrollGrowLayout::ForceUpdateIfShowings(const ScrollGrowSettings& s, const ScrollGrowState& state,
                                             const ScrollGrowParts& parts) {
    // Limited to the item count, so a short list does not show an item twice.
    const int32_t n = std::min(RowCount(parts), s.ItemCount);
    if (n <= 0 || s.PerLineCount < 1) return;
    // The index may still hold a negative starting value if Track has not run; the list then fills
    // from item 0.
    const int32_t first = state.LastStartDisplayIndex > 0 ? state.LastStartDisplayIndex * s.PerLineCount : 0;
    for (int32_t k = 0; k < n; ++k) {
        const int32_t d = first + k;
        // With 6 rows, 10 items and first at 4, items 4 to 9 go to rows 4, 5, 0, 1, 2, 3. Rows
        // that already held a shown item therefore keep it. Past the last item the numbering wraps
        // to the start.
        Refill(parts, d % n, d % s.ItemCount);
    }
}

void ScrollGrowLayout::ForceUpdateIfShowing(const ScrollGrowSettings& s, const ScrollGrowState& state,
                                            const ScrollGrowParts& parts, int32_t index) {
    const int32_t rows = RowCount(parts);
    if (rows == 0 || s.PerLineCount < 1 || s.ItemCount <= 0) return;
    const int32_t first = std::max(0, state.LastStartDisplayIndex * s.PerLineCount);
    // Only items that have a row now are refilled: with first at 4 and 6 rows, items 4 to 9. This
    // also rejects a negative index, as first is at least 0.
    if (index < first || index >= first + rows) return;
    Refill(parts, index % rows, index % s.ItemCount);
}

void ScrollGrowLayout::Track(const ScrollGrowSettings& s, ScrollGrowState& state,
                             const ScrollGrowParts& parts) {
    const int32_t rows = RowCount(parts);
    if (s.ItemCount == 0 || rows == 0 || (rows >= s.ItemCount && state.LastStartDisplayIndex == 0)) return;
    if (parts.Owner == nullptr || parts.Contents == nullptr || s.PerLineCount < 1) return;
    const Platform::Vector3 local = parts.Contents->LocalPosition();
    const float p = s.IsLeftRigthScroll ? local.X : local.Y;
    // The position is stored only after passing this test, so slow movement adds up until it
    // exceeds 0.01 and is not lost.
    if (std::fabs(p - state.LastUpdateScrollPos) <= 0.01f) return;
    const float previous = state.LastUpdateScrollPos;
    state.LastUpdateScrollPos = p;

    const float pitch = s.IsLeftRigthScroll ? PitchX(s) : PitchY(s);
    // The negated form stops on NaN as well as on zero or less, before the division below.
    if (!(pitch > 0)) return;
    // Lines scrolled past NormPos, plus the one that went out at NormPos.
    const float past = s.IsLeftRigthScroll ? state.NormPos - p : p - state.NormPos;
    const bool beforeFirst = s.IsLeftRigthScroll ? state.NormPos < p : p < state.NormPos;
    const int32_t whole = WholePart(past / pitch);
    const int32_t first = beforeFirst ? 0 : (whole < std::numeric_limits<int32_t>::max() ? whole + 1 : whole);
    if (first == state.LastStartDisplayIndex) return;
    const int32_t old = state.LastStartDisplayIndex;
    // Must be stored before the refills below, because both of them read the first line from the
    // state.
    state.LastStartDisplayIndex = first;
    // More than one line was skipped, so the rows of several lines are out of date. The
    // subtraction is done in 64 bits because the difference of two int32_t values may not fit in
    // one.
    if (std::abs(static_cast<int64_t>(first) - old) > 1) {
        ForceUpdateIfShowings(s, state, parts);
        return;
    }
    const bool forward = s.IsLeftRigthScroll ? p <= previous : p > previous;
    const int32_t line = forward ? first + rows / s.PerLineCount - 1 : first;
    for (int32_t j = 0; j < s.PerLineCount; ++j)
        ForceUpdateIfShowing(s, state, parts, line * s.PerLineCount + j);
}

void ScrollGrowLayout::MoveToTop(const ScrollGrowSettings& s, const ScrollGrowParts& parts) {
    if (parts.Contents == nullptr) return;
    // Starts from the present position, so only the scrolled axis changes.
    Platform::Vector2 at = parts.Contents->AnchoredPosition();
    (s.IsLeftRigthScroll ? at.X : at.Y) = 0;
    parts.Contents->SetAnchoredPosition(at);
}

void ScrollGrowLayout::MoveToBottom(const ScrollGrowSettings& s, const ScrollGrowParts& parts) {
    if (parts.Contents == nullptr) return;
    Platform::Vector2 at = parts.Contents->AnchoredPosition();
    const Platform::Rect own = parts.Contents->GetRect();
    if (s.IsLeftRigthScroll) {
        at.X = own.Width;
    } else {
        at.Y = own.Height;
    }
    parts.Contents->SetAnchoredPosition(at);
}

void ScrollGrowLayout::MoveToIndex(const ScrollGrowSettings& s, const ScrollGrowParts& parts, int32_t index) {
    if (parts.Contents == nullptr || s.PerLineCount < 1) return;
    const int32_t whole = index <= 0 ? 0 : (s.PerLineCount == 1 ? index : index / s.PerLineCount);
    const float line = static_cast<float>(whole);
    Platform::Vector2 at = parts.Contents->AnchoredPosition();
    if (s.IsLeftRigthScroll) {
        at.X = -(2 * s.StartLeftSpace + s.ItemSize.X * line + 2 * s.LeftRightEmptySpace * (line - 1));
    } else {
        at.Y = 2 * s.StartTopSpace + s.ItemSize.Y * line + 2 * s.TopBottomEmptySpace * (line - 1);
    }
    parts.Contents->SetAnchoredPosition(at);
}

}  // namespace Kiro::View
