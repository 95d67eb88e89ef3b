#pragma once

#include <iosfwd>

#include "platform/interface/Vector2.h"

namespace Platform {

// An axis-aligned rectangle: lower-left corner and size, y pointing up.
struct Rect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    constexpr Vector2 Min() const { return {X, Y}; }
    constexpr Vector2 Max() const { return {X + Width, Y + Height}; }
    constexpr Vector2 Size() const { return {Width, Height}; }
    constexpr Vector2 Center() const { return {X + Width * 0.5f, Y + Height * 0.5f}; }
    // Inclusive of the lower and left edges, exclusive of the upper and right ones.
    constexpr bool Contains(Vector2 p) const {
        return p.X >= X && p.X < X + Width && p.Y >= Y && p.Y < Y + Height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

// Pixel rectangles: origin at the top-left of the output, y down.
struct RectI {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    friend constexpr bool operator==(const RectI&, const RectI&) = default;
};

// How test failures show a value.
void PrintTo(const Rect& r, std::ostream* out);
void PrintTo(const RectI& r, std::ostream* out);

}  // namespace Platform
