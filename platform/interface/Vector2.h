#pragma once

#include <cmath>
#include <iosfwd>

namespace Platform {

// A 2D vector of the design canvas and of rectangle layout (anchors, pivots, sizes).
struct Vector2 {
    float X = 0;
    float Y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : X(x), Y(y) {}

    constexpr Vector2 operator+(Vector2 o) const { return {X + o.X, Y + o.Y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {X - o.X, Y - o.Y}; }
    constexpr Vector2 operator-() const { return {-X, -Y}; }
    constexpr Vector2 operator*(float s) const { return {X * s, Y * s}; }
    constexpr Vector2 operator/(float s) const { return {X / s, Y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr bool operator==(const Vector2&) const = default;

    // Component-wise product, as anchors and pivots scale a parent's size.
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.X * b.X, a.Y * b.Y}; }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t};
    }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.X * b.X + a.Y * b.Y; }
    constexpr float SqrMagnitude() const { return X * X + Y * Y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
};

constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

// How test failures show a value.
void PrintTo(const Vector2& v, std::ostream* out);

}  // namespace Platform
