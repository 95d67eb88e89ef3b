#pragma once

#include "platform/interface/Vector3.h"

namespace Platform {

// An axis-aligned box given by its centre and half its size, the form the
// runtime's renderers and colliders report their extent in.
struct Bounds {
    Vector3 Center;
    Vector3 Extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center, Vector3 size) : Center(center), Extents(size * 0.5f) {}

    constexpr Vector3 Size() const { return Extents * 2.0f; }
    constexpr Vector3 Min() const { return Center - Extents; }
    constexpr Vector3 Max() const { return Center + Extents; }
    // Inclusive on every face.
    constexpr bool Contains(Vector3 p) const {
        const Vector3 lo = Min();
        const Vector3 hi = Max();
        return p.X >= lo.X && p.X <= hi.X && p.Y >= lo.Y && p.Y <= hi.Y && p.Z >= lo.Z && p.Z <= hi.Z;
    }
    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace Platform
