#pragma once

#include "platform/interface/Vector3.h"

namespace Platform {

// A rotation. Euler angles are in degrees and applied about z, then x, then y
// (so a flat 2D turn is Euler(0, 0, angle)), the convention the framework's
// rotations are written in.
struct Quaternion {
    float X = 0;
    float Y = 0;
    float Z = 0;
    float W = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : X(x), Y(y), Z(z), W(w) {}

    static constexpr Quaternion Identity() { return {}; }
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.X, degrees.Y, degrees.Z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Euler angles in degrees, each in [0, 360).
    Vector3 EulerAngles() const;

    Quaternion Inverse() const;
    Quaternion Normalized() const;

    // Composition: (a * b) rotates by b first, then by a.
    constexpr Quaternion operator*(const Quaternion& b) const {
        return {W * b.X + X * b.W + Y * b.Z - Z * b.Y, W * b.Y + Y * b.W + Z * b.X - X * b.Z,
                W * b.Z + Z * b.W + X * b.Y - Y * b.X, W * b.W - X * b.X - Y * b.Y - Z * b.Z};
    }
    // Rotates a vector.
    Vector3 operator*(Vector3 v) const;
    constexpr bool operator==(const Quaternion&) const = default;
};

}  // namespace Platform
