#pragma once

#include "platform/interface/Vector3.h"

namespace Platform {

// A half-line from an origin. The direction is kept at unit length, so a
// point's distance along the ray is its parameter; a zero direction stays zero.
struct Ray {
    Vector3 Origin;
    Vector3 Direction;

    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : Origin(origin), Direction(Unit(direction)) {}

    Vector3 GetPoint(float distance) const { return Origin + Direction * distance; }
    bool operator==(const Ray&) const = default;

private:
    static Vector3 Unit(Vector3 v) {
        const float length = v.Magnitude();
        return length > 0 ? v / length : Vector3();
    }
};

}  // namespace Platform
