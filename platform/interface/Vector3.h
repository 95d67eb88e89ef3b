/*
 * Component-wise arithmetic on three floats, usable in constant expressions except for Magnitude,
 * which takes a square root at run time.
 */
#pragma once

#include <cmath>

#include "platform/interface/Vector2.h"

namespace Platform {

// A 3D vector: positions, scales and Euler angles of scene objects. The scene is
// drawn flat, but the framework keeps z (depth order of screens) and 3D rotations.
struct Vector3 {
    float X = 0;
    float Y = 0;
    float Z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : X(x), Y(y), Z(z) {}
    // Implicit on purpose of use: a Vector2 passed where a Vector3 is expected gets z 0, so (3, 4)
    // becomes (3, 4, 0). XY() drops z again.
    constexpr Vector3(Vector2 xy, float z = 0) : X(xy.X), Y(xy.Y), Z(z) {}

    constexpr Vector2 XY() const { return {X, Y}; }

    constexpr Vector3 operator+(Vector3 o) const { return {X + o.X, Y + o.Y, Z + o.Z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {X - o.X, Y - o.Y, Z - o.Z}; }
    constexpr Vector3 operator-() const { return {-X, -Y, -Z}; }
    constexpr Vector3 operator*(float s) const { return {X * s, Y * s, Z * s}; }
    constexpr Vector3 operator/(float s) const { return {X / s, Y / s, Z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    // Compares components exactly, with no tolerance, so results that differ by rounding are
    // unequal.
    constexpr bool operator==(const Vector3&) const = default;

    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.X * b.X, a.Y * b.Y, a.Z * b.Z}; }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
    // The order of the arguments matters: (1, 0, 0) with (0, 1, 0) gives (0, 0, 1), and swapping
    // them negates the result.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
    }
    // Enough for comparing lengths without a square root: (1, 2, 2) gives 9, where Magnitude gives
    // 3.
    constexpr float SqrMagnitude() const { return X * X + Y * Y + Z * Z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
};

constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

}  // namespace Platform
