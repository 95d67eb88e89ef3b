/*
 * Draws tinted quads, with or without a texture, straight into the 32-bit ARGB pixels of an SDL
 * surface, taking the nearest texel and blending in integers. Draw drops invisible and non-finite
 * quads, sends upright ones to DrawAxisAligned, which looks up the texel columns once per quad,
 * and sends the rest to DrawAffine, which maps pixel centres back into the quad. Both limit their
 * loops to the clip and the surface before touching a pixel. Rows are addressed as 32-bit words,
 * so the target must have four bytes per pixel.
 */
#include "platform/interface/RenderBlitter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/interface/Texture.h"

namespace Platform {
namespace {

// x / 255 rounded to nearest, exact for 0 <= x <= 65025 + 127.
inline uint32_t Div255(uint32_t x) {
    // 100 gives 228 >> 8 = 0, and 200 gives (328 + 1) >> 8 = 1, matching 0.39 and 0.78 rounded.
    x += 128;
    return (x + (x >> 8)) >> 8;
}

inline uint32_t Pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// Div255 on the two 16-bit lanes of a word at once (each lane at most 65025).
inline uint32_t Div255Lanes(uint32_t x) {
    // A lane of 65025 grows to 65153 and then to at most 65407, which is below 65536, so the low
    // lane never carries into the high one. The masks remove the bits that the shifts bring over
    // from the neighbouring lane.
    x += 0x00800080u;
    return ((x + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// Straight-alpha "over" of a source (alpha sa, red and blue in the lanes of
// rb, green sg) onto an ARGB word. Red with blue and alpha with green are
// blended in pairs; the alpha lane blends a source of 255, which gives
// sa + dst * (1 - sa).
inline uint32_t Over(uint32_t dst, uint32_t sa, uint32_t rb, uint32_t sg) {
    if (sa == 255) return 0xFF000000u | (rb & 0x00FF0000u) | (sg << 8) | (rb & 0xFFu);
    // The two weights add up to 255, so a lane reaches at most 255 * 255 = 65025, the limit of
    // Div255Lanes. An opaque destination therefore stays opaque.
    const uint32_t ia = 255 - sa;
    const uint32_t outRb = Div255Lanes(rb * sa + (dst & 0x00FF00FFu) * ia);
    const uint32_t outAg = Div255Lanes((0x00FF0000u | sg) * sa + ((dst >> 8) & 0x00FF00FFu) * ia);
    return (outAg << 8) | outRb;
}

inline uint32_t OverColor(uint32_t dst, uint32_t sa, uint32_t sr, uint32_t sg, uint32_t sb) {
    return Over(dst, sa, (sr << 16) | sb, sg);
}

// A texel (or white) times a tint, then over the destination.
inline uint32_t Shade(uint32_t dst, uint32_t texel, uint32_t ma, uint32_t mr, uint32_t mg, uint32_t mb) {
    // Texel alpha 128 under tint alpha 128 gives 16384 / 255, rounded to 64.
    const uint32_t sa = Div255((texel >> 24) * ma);
    if (sa == 0) return dst;
    // Each product is at most 65025 and fits its 16-bit lane, so red and blue are divided
    // together.
    const uint32_t rb = Div255Lanes((((texel >> 16) & 0xFFu) * mr << 16) | ((texel & 0xFFu) * mb));
    return Over(dst, sa, rb, Div255(((texel >> 8) & 0xFFu) * mg));
}

// A texel with only its alpha scaled (a fading, untinted image).
inline uint32_t Fade(uint32_t dst, uint32_t texel, uint32_t ma) {
    // The colour lanes go through unscaled, which is right only for a tint whose red, green and
    // blue are 255.
    const uint32_t sa = Div255((texel >> 24) * ma);
    if (sa == 0) return dst;
    return Over(dst, sa, texel & 0x00FF00FFu, (texel >> 8) & 0xFFu);
}

// First pixel whose centre (i + 0.5) is at or right of an edge. Edges far
// outside any surface are pulled in first, so the conversion is always defined.
inline int CoverStart(float edge) {
    // Edges 2.0 and 5.0 give 2 and 5, so pixels 2, 3 and 4 are covered; an edge at 2.6 gives 3.
    // End edges use the same rule, so quads that share an edge neither overlap nor leave a gap.
    return static_cast<int>(std::ceil(std::clamp(edge, -1e7f, 1e7f) - 0.5f));
}

inline int TexelIndex(float coordinate, int size) {
    const float scaled = coordinate * static_cast<float>(size);
    if (!(scaled > 0)) return 0;  // also NaN
    // Coordinate 1.0 on 64 texels would give index 64, so it is held at 63. Coordinates outside 0
    // to 1 repeat the border texel.
    if (scaled >= static_cast<float>(size)) return size - 1;
    return static_cast<int>(scaled);
}

// Channels stay in the range 0 to 255, so that Byte only has to round them after blending.
struct FloatColor {
    float A, R, G, B;
};

inline FloatColor ToFloat(Rgba8 c) {
    return {static_cast<float>(c.A), static_cast<float>(c.R), static_cast<float>(c.G),
            static_cast<float>(c.B)};
}

inline FloatColor Lerp(const FloatColor& a, const FloatColor& b, float t) {
    return {a.A + (b.A - a.A) * t, a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t};
}

inline uint32_t Byte(float v) {
    // Clamping comes first: the largest sum is 255.5, which truncates to 255 and still fits a
    // byte.
    return static_cast<uint32_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
}

// Takes the place of the texel in quads without a texture; multiplying by it leaves the tint as it
// is.
constexpr uint32_t kWhite = 0xFFFFFFFFu;

}  // namespace

// Overwrites the pixels, alpha included, without blending.
void RenderBlitter::Fill(const RectI& rect, Rgba8 color) {
    const int x0 = std::max(rect.X, 0), y0 = std::max(rect.Y, 0);
    const int x1 = std::min(rect.X + rect.Width, _target->w), y1 = std::min(rect.Y + rect.Height, _target->h);
    const uint32_t word = Pack(color.A, color.R, color.G, color.B);
    for (int y = y0; y < y1; ++y) {
        uint32_t* row =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(_target->pixels) + y * _target->pitch);
        std::fill(row + x0, row + x1, word);
    }
}

void RenderBlitter::Draw(const Quad& quad, const RectI& clip) {
    const Corner* c = quad.Corners;
    if (c[0].Tint.A == 0 && c[1].Tint.A == 0 && c[2].Tint.A == 0 && c[3].Tint.A == 0) return;
    for (int i = 0; i < 4; ++i) {
        // One such corner would spoil the bounds and the interpolation for the whole quad, so
        // nothing is drawn.
        if (!std::isfinite(c[i].Pixel.X) || !std::isfinite(c[i].Pixel.Y)) return;
    }
    // Axis-aligned with corner 0 top-left and corner 2 bottom-right: the common case, done by columns.
    const bool axisAligned = c[0].Pixel.Y == c[1].Pixel.Y && c[1].Pixel.X == c[2].Pixel.X &&
                             c[0].Pixel.X == c[3].Pixel.X && c[0].Pixel.X < c[1].Pixel.X &&
                             c[0].Pixel.Y < c[3].Pixel.Y && c[0].V == c[1].V && c[0].U == c[3].U;
    // U and V may run either way, so a mirrored texture still takes this path. A quad whose corner
    // 0 lies at the right or the bottom takes the other.
    if (axisAligned) {
        DrawAxisAligned(quad, clip);
    } else {
        DrawAffine(quad, clip);
    }
}

void RenderBlitter::DrawAxisAligned(const Quad& quad, const RectI& clip) {
    const Corner* c = quad.Corners;
    const float x0 = c[0].Pixel.X, y0 = c[0].Pixel.Y, x1 = c[2].Pixel.X, y1 = c[2].Pixel.Y;
    // The ranges are half-open: right and bottom are the first column and row not drawn.
    const int left = std::max({CoverStart(x0), clip.X, 0});
    const int right = std::min({CoverStart(x1), clip.X + clip.Width, _target->w});
    const int top = std::max({CoverStart(y0), clip.Y, 0});
    const int bottom = std::min({CoverStart(y1), clip.Y + clip.Height, _target->h});
    if (left >= right || top >= bottom) return;
    const float width = x1 - x0, height = y1 - y0;
    const Rgba8 tint = c[0].Tint;
    const bool uniform = tint == c[1].Tint && tint == c[2].Tint && tint == c[3].Tint;

    const Texture* texture = quad.Source;
    const uint32_t* texels = texture ? texture->ArgbPixels() : nullptr;
    const int texPitch = texture ? texture->ArgbPitch() : 0;
    const int count = right - left;
    // _columns is a member so that its memory is reused from quad to quad.
    _columns.resize(static_cast<size_t>(count));
    if (texture) {
        const float du = (c[1].U - c[0].U) / width;
        for (int i = 0; i < count; ++i) {
            // Sampled at the pixel centre. With 32 texels over 64 pixels, pixels 0 and 1 fall on
            // 0.25 and 0.75, both texel 0, and pixel 2 falls on 1.25, texel 1.
            const float u = c[0].U + (static_cast<float>(left + i) + 0.5f - x0) * du;
            _columns[static_cast<size_t>(i)] = TexelIndex(u, texture->Width());
        }
    } else {
        // Every column reads index 0, the only element behind the kWhite pointer used as the row.
        std::fill(_columns.begin(), _columns.end(), 0);
    }
    const float dv = (c[3].V - c[0].V) / height;
    const bool white = uniform && tint == Rgba8{255, 255, 255, 255};
    // Opaque texels under a white tint simply replace the destination, so blending can be left
    // out.
    const bool opaqueCopy = white && texture && texture->IsOpaque();
    const uint32_t ma = tint.A, mr = tint.R, mg = tint.G, mb = tint.B;
    const FloatColor c0 = ToFloat(c[0].Tint), c1 = ToFloat(c[1].Tint), c2 = ToFloat(c[2].Tint),
                     c3 = ToFloat(c[3].Tint);

    for (int y = top; y < bottom; ++y) {
        uint32_t* out =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(_target->pixels) + y * _target->pitch) + left;
        const uint32_t* source = &kWhite;
        if (texture) {
            const float v = c[0].V + (static_cast<float>(y) + 0.5f - y0) * dv;
            source = texels + static_cast<ptrdiff_t>(TexelIndex(v, texture->Height())) * texPitch;
        }
        const int* columns = _columns.data();
        // The branches go from special to general, and later ones rely on earlier ones having
        // failed: the white case can assume a texture, because a uniform quad without one was
        // taken above.
        if (opaqueCopy) {
            for (int i = 0; i < count; ++i) out[i] = source[columns[i]];
        } else if (uniform && !texture) {
            if (ma == 255) {
                std::fill(out, out + count, Pack(255, mr, mg, mb));
            } else {
                for (int i = 0; i < count; ++i) out[i] = OverColor(out[i], ma, mr, mg, mb);
            }
        } else if (white) {
            for (int i = 0; i < count; ++i) {
                const uint32_t t = source[columns[i]];
                const uint32_t ta = t >> 24;
                if (ta != 0) out[i] = Over(out[i], ta, t & 0x00FF00FFu, (t >> 8) & 0xFFu);
            }
        } else if (uniform && mr == 255 && mg == 255 && mb == 255) {
            // Red, green and blue of the tint are 255 here, which is what Fade requires.
            for (int i = 0; i < count; ++i) out[i] = Fade(out[i], source[columns[i]], ma);
        } else if (uniform) {
            for (int i = 0; i < count; ++i) out[i] = Shade(out[i], source[columns[i]], ma, mr, mg, mb);
        } else {
            // Corner colours, bilinear: down the two sides, then across the row.
            const float ty = std::clamp((static_cast<float>(y) + 0.5f - y0) / height, 0.0f, 1.0f);
            const FloatColor rowLeft = Lerp(c0, c3, ty), rowRight = Lerp(c1, c2, ty);
            for (int i = 0; i < count; ++i) {
                const float tx = std::clamp((static_cast<float>(left + i) + 0.5f - x0) / width, 0.0f, 1.0f);
                const FloatColor m = Lerp(rowLeft, rowRight, tx);
                out[i] = Shade(out[i], source[columns[i]], Byte(m.A), Byte(m.R), Byte(m.G), Byte(m.B));
            }
        }
    }
}

void RenderBlitter::DrawAffine(const Quad& quad, const RectI& clip) {
    const Corner* c = quad.Corners;
    // P(s, t) = origin + s * ex + t * ey over the unit square; invert it per pixel centre.
    const Vector2 origin = c[0].Pixel;
    // Corners 0, 1 and 3 define the mapping. Corner 2 is taken to lie at origin + ex + ey and
    // otherwise only widens the bounds.
    const Vector2 ex = c[1].Pixel - c[0].Pixel;
    const Vector2 ey = c[3].Pixel - c[0].Pixel;
    const float det = ex.X * ey.Y - ey.X * ex.Y;
    // A quad collapsed to a line or a point has no inverse. The negated test also rejects NaN.
    if (!(std::fabs(det) > 1e-6f)) return;
    // For an upright quad 10 wide and 20 high det is 200, sx is 20 / 200 = 0.1 and ty is 10 / 200
    // = 0.05, so a centre 5 right and 5 down has s = 0.5 and t = 0.25.
    const float sx = ey.Y / det, sy = -ey.X / det;  // s = sx * dx + sy * dy
    const float tx = -ex.Y / det, ty = ex.X / det;  // t = tx * dx + ty * dy

    float minX = c[0].Pixel.X, maxX = minX, minY = c[0].Pixel.Y, maxY = minY;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, c[i].Pixel.X), maxX = std::max(maxX, c[i].Pixel.X);
        minY = std::min(minY, c[i].Pixel.Y), maxY = std::max(maxY, c[i].Pixel.Y);
    }
    const int left = std::max({CoverStart(minX), clip.X, 0});
    const int right = std::min({CoverStart(maxX), clip.X + clip.Width, _target->w});
    const int top = std::max({CoverStart(minY), clip.Y, 0});
    const int bottom = std::min({CoverStart(maxY), clip.Y + clip.Height, _target->h});
    if (left >= right || top >= bottom) return;

    const Texture* texture = quad.Source;
    const uint32_t* texels = texture ? texture->ArgbPixels() : nullptr;
    const int texPitch = texture ? texture->ArgbPitch() : 0;
    const int texW = texture ? texture->Width() : 1, texH = texture ? texture->Height() : 1;
    const Rgba8 tint = c[0].Tint;
    const bool uniform = tint == c[1].Tint && tint == c[2].Tint && tint == c[3].Tint;
    const FloatColor c0 = ToFloat(c[0].Tint), c1 = ToFloat(c[1].Tint), c2 = ToFloat(c[2].Tint),
                     c3 = ToFloat(c[3].Tint);
    // Texture coordinates are affine in (s, t).
    const float u0 = c[0].U, us = c[1].U - c[0].U, ut = c[3].U - c[0].U;
    const float v0 = c[0].V, vs = c[1].V - c[0].V, vt = c[3].V - c[0].V;

    for (int y = top; y < bottom; ++y) {
        const float dy = static_cast<float>(y) + 0.5f - origin.Y;
        // s and t along the row: value at pixel centre x is base + slope * (x + 0.5 - origin.X).
        const float sBase = sy * dy, tBase = ty * dy;
        // The range of pixel indices still possible in this row; limit narrows it once for s and
        // once for t.
        float lo = static_cast<float>(left), hi = static_cast<float>(right);
        auto limit = [&](float base, float slope) {
            // Keep 0 <= base + slope * (xc - origin.X) <= 1 for pixel centres xc.
            if (slope == 0) {
                if (base < 0 || base > 1) hi = lo;
                return;
            }
            // The places where the coordinate reaches 0 and 1. A falling slope gives them in
            // reverse, hence the swap.
            float a = origin.X + (0 - base) / slope, b = origin.X + (1 - base) / slope;
            if (a > b) std::swap(a, b);
            // a and b are positions of centres, and pixel x has its centre at x + 0.5, so half a
            // pixel is taken off to get indices.
            lo = std::max(lo, a - 0.5f);
            hi = std::min(hi, b - 0.5f);
        };
        limit(sBase, sx);
        limit(tBase, tx);
        if (!(lo <= hi)) continue;  // empty, or not a number
        // With lo = 3.2 and hi = 7.9, first is 4 and last is 8, so pixels 4 to 7 are drawn. The
        // clamp keeps the conversion to int defined.
        const int first = std::max(left, static_cast<int>(std::ceil(std::clamp(lo, -1e7f, 1e7f))));
        const int last = std::min(right, static_cast<int>(std::floor(std::clamp(hi, -1e7f, 1e7f))) + 1);
        if (first >= last) continue;
        uint32_t* out =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(_target->pixels) + y * _target->pitch);
        for (int x = first; x < last; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - origin.X;
            // Rounding can put a border pixel slightly outside 0 to 1, so s and t are held inside
            // before they pick texels and colours.
            const float s = std::clamp(sBase + sx * dx, 0.0f, 1.0f);
            const float t = std::clamp(tBase + tx * dx, 0.0f, 1.0f);
            uint32_t texel = kWhite;
            if (texture) {
                const int ix = TexelIndex(u0 + us * s + ut * t, texW);
                const int iy = TexelIndex(v0 + vs * s + vt * t, texH);
                texel = texels[static_cast<ptrdiff_t>(iy) * texPitch + ix];
            }
            if (uniform) {
                out[x] = Shade(out[x], texel, tint.A, tint.R, tint.G, tint.B);
            } else {
                // Across the edge from corner 0 to 1 and the one from 3 to 2 by s, then between
                // the two by t.
                const FloatColor m = Lerp(Lerp(c0, c1, s), Lerp(c3, c2, s), t);
                out[x] = Shade(out[x], texel, Byte(m.A), Byte(m.R), Byte(m.G), Byte(m.B));
            }
        }
    }
}

}  // namespace Platform
