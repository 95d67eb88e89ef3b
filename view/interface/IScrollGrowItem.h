#pragma once

#include <cstdint>

#include "platform/interface/Vector2.h"

namespace Kiro::View {

class ScrollGrowItems;

// A row of a recycling scroll list: one of the fixed rows of the list's
// template, standing for one item at a time. The list places it with
// MovePositionByIndex and then asks the owning screen to fill it for that item.
class IScrollGrowItem {
public:
    virtual ~IScrollGrowItem() = default;

    // The list the row belongs to.
    virtual ScrollGrowItems* Parent() const = 0;
    virtual void Parent(ScrollGrowItems* parent) = 0;
    virtual Platform::Vector2 Size() const = 0;
    virtual void SetSize(Platform::Vector2 size) = 0;
    // The item the row shows.
    virtual int32_t Index() const = 0;
    virtual void SetIndex(int32_t index) = 0;
    virtual void EnsureValidFont() = 0;
    // Places the row at its list's ScrollItemLocalPosition(index), keeping its
    // z, and remembers the index.
    virtual void MovePositionByIndex(int32_t index) = 0;
    virtual void SetDefaultData(ScrollGrowItems* parent, Platform::Vector2 size) = 0;
};

}  // namespace Kiro::View
