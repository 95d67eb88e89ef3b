#pragma once

namespace Platform {

// Every screen is laid out on this portrait canvas; the render targets scale it
// to their pixels. Canvas coordinates are design units with the origin at the
// bottom-left corner, x to the right and y up, as in the scene.
inline constexpr int DesignCanvasWidth = 630;
inline constexpr int DesignCanvasHeight = 1120;

struct Vec2 {
    float X = 0;
    float Y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.X - b.X, a.Y - b.Y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.X * s, a.Y * s}; }
    friend constexpr bool operator==(const Vec2&, const Vec2&) = default;
};

// A rectangle given by its corner of least x and y and its size.
struct RectF {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    friend constexpr bool operator==(const RectF&, const RectF&) = default;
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

}  // namespace Platform
