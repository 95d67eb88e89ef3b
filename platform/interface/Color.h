#pragma once

#include <cmath>
#include <cstdint>
#include <iosfwd>

namespace Platform {

// A colour with 8 bits per channel, in the byte order R, G, B, A.
struct Rgba8 {
    uint8_t R = 0;
    uint8_t G = 0;
    uint8_t B = 0;
    uint8_t A = 0;

    friend constexpr bool operator==(const Rgba8&, const Rgba8&) = default;
};

// A straight-alpha colour with channels in 0..1, the form the widgets and the
// draw list carry. Channels outside 0..1 are allowed in arithmetic and clamped
// when the colour is turned into bytes.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // 0xRRGGBBAA, the order of the "#RRGGBBAA" markup.
    static constexpr Color FromRgba32(uint32_t rgba) {
        return {static_cast<float>((rgba >> 24) & 0xFF) / 255.0f,
                static_cast<float>((rgba >> 16) & 0xFF) / 255.0f,
                static_cast<float>((rgba >> 8) & 0xFF) / 255.0f, static_cast<float>(rgba & 0xFF) / 255.0f};
    }
    static constexpr Color FromRgba8(Rgba8 c) {
        return {static_cast<float>(c.R) / 255.0f, static_cast<float>(c.G) / 255.0f,
                static_cast<float>(c.B) / 255.0f, static_cast<float>(c.A) / 255.0f};
    }

    // Each channel clamped to 0..1, times 255, rounded to the nearest byte (halves to even).
    Rgba8 ToRgba8() const { return {ToByte(R), ToByte(G), ToByte(B), ToByte(A)}; }

    friend constexpr Color operator*(const Color& a, const Color& b) {
        return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A};
    }
    friend constexpr bool operator==(const Color&, const Color&) = default;

    static constexpr Color Lerp(const Color& a, const Color& b, float t) {
        return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
    }

private:
    static uint8_t ToByte(float v) {
        if (!(v > 0)) return 0;  // also NaN
        if (v >= 1) return 255;
        return static_cast<uint8_t>(std::nearbyint(v * 255.0f));
    }
};

// How test failures show a value.
void PrintTo(const Rgba8& c, std::ostream* out);
void PrintTo(const Color& c, std::ostream* out);

}  // namespace Platform
