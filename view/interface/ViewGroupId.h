#pragma once

#include <cstdint>

#include "view/generated/ViewTables.h"

namespace Kiro::View {

// One spawn of a screen: an identifier from a process-wide counter and the
// kind spawned. Identifiers start at 1 after view start-up and are never given
// twice while the process runs; the empty value (identifier 0) stands for no
// screen. Two values are equal when their identifiers are, whatever their kinds.
class ViewGroupId {
public:
    // The next identifier to hand out.
    inline static int32_t IdCreator = 1;

    ViewGroupId() = default;
    // Takes the next identifier.
    explicit ViewGroupId(K::View::ViewGroup::E kind) : _id(IdCreator), viewGroupKind(kind) {
        IdCreator = static_cast<int32_t>(static_cast<uint32_t>(IdCreator) + 1u);
    }

    int32_t Id() const { return _id; }
    K::View::ViewGroup::E ViewGroupKind() const { return viewGroupKind; }

    bool Equals(const ViewGroupId& other) const { return _id == other._id; }
    friend bool operator==(const ViewGroupId& a, const ViewGroupId& b) { return a._id == b._id; }

    // Back to the first identifier (view start-up).
    static void StaticInit() { IdCreator = 1; }

private:
    int32_t _id = 0;
    K::View::ViewGroup::E viewGroupKind = K::View::ViewGroup::E::None;
};

}  // namespace Kiro::View
