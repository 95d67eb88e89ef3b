/*
 * Evaluates a gradient whose colour and alpha have separate key lists. The setters sort their list
 * by time, and Evaluate relies on that order when it samples each list and joins the two results.
 */
#include "platform/interface/ColorGradient.h"

#include <algorithm>

namespace Platform {
namespace {

template <class Key>
void SortByTime(std::vector<Key>& keys) {
    // A stable sort keeps keys with equal times in the order given, which decides the two sides of
    // a hard step.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.Time < b.Time; });
}

// The value of a sorted key list at t: linear between neighbours, held past the ends.
template <class Key, class Get, class Lerp>
auto Sample(const std::vector<Key>& keys, float t, Get get, Lerp lerp) {
    // The list must not be empty; Evaluate checks that before calling.
    if (t <= keys.front().Time) return get(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        // Stops at the first key at or after t. With keys at 0, 0.5, 0.5 and 1, t = 0.5 gives the
        // first of the pair, and anything just above blends from the second.
        if (t > keys[i].Time) continue;
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        const float span = b.Time - a.Time;
        return span > 0 ? lerp(get(a), get(b), (t - a.Time) / span) : get(b);
    }
    return get(keys.back());
}

}  // namespace

ColorGradient::ColorGradient()
    : _colorKeys{{Color::Black(), 0}, {Color::White(), 1}}, _alphaKeys{{1, 0}, {1, 1}} {}

void ColorGradient::SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys) {
    SetColorKeys(std::move(colorKeys));
    SetAlphaKeys(std::move(alphaKeys));
}

void ColorGradient::SetColorKeys(std::vector<ColorKey> colorKeys) {
    _colorKeys = std::move(colorKeys);
    SortByTime(_colorKeys);
}

void ColorGradient::SetAlphaKeys(std::vector<AlphaKey> alphaKeys) {
    _alphaKeys = std::move(alphaKeys);
    SortByTime(_alphaKeys);
}

Color ColorGradient::Evaluate(float time) const {
    Color out = Color::White();
    if (!_colorKeys.empty()) {
        out = Sample(
            _colorKeys, time, [](const ColorKey& k) { return k.Value; },
            [](const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); });
    }
    // Alpha comes from the alpha keys alone, replacing whatever the colour keys carried. Without
    // keys the colour is white and the alpha 1.
    out.A = 1;
    if (!_alphaKeys.empty()) {
        out.A = Sample(
            _alphaKeys, time, [](const AlphaKey& k) { return k.Alpha; },
            [](float a, float b, float t) { return a + (b - a) * t; });
    }
    return out;
}

}  // namespace Platform
