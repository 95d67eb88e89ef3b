#pragma once

#include <cmath>

#include "platform/interface/Vector3.h"

namespace Platform {

// A 4D vector: the fourth value type of the runtime's vector family, for data
// that carries four floats (tangents, packed parameters).
struct Vector4 {
    float X = 0;
    float Y = 0;
    float Z = 0;
    float W = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : X(x), Y(y), Z(z), W(w) {}
    constexpr Vector4(Vector3 xyz, float w = 0) : X(xyz.X), Y(xyz.Y), Z(xyz.Z), W(w) {}

    constexpr Vector4 operator+(Vector4 o) const { return {X + o.X, Y + o.Y, Z + o.Z, W + o.W}; }
    constexpr Vector4 operator-(Vector4 o) const { return {X - o.X, Y - o.Y, Z - o.Z, W - o.W}; }
    constexpr Vector4 operator-() const { return {-X, -Y, -Z, -W}; }
    constexpr Vector4 operator*(float s) const { return {X * s, Y * s, Z * s, W * s}; }
    constexpr bool operator==(const Vector4&) const = default;

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z + a.W * b.W; }
    constexpr float SqrMagnitude() const { return Dot(*this, *this); }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
};

}  // namespace Platform
