/*
 * Stores keys in time order and evaluates the curve between them. The constructor sorts and AddKey
 * inserts in place, so Evaluate can use a binary search. The key at the start of a span decides
 * how that span is interpolated, and outside the keys the end values hold.
 */
#include "platform/interface/AnimationCurve.h"

#include <algorithm>

namespace Platform {

// The clip parser compares JSON text with these spellings, so changing one changes the file
// format.
std::string_view EnumName(KeyInterpolation interpolation) {
    switch (interpolation) {
        case KeyInterpolation::Linear:
            return "linear";
        case KeyInterpolation::Constant:
            return "constant";
        case KeyInterpolation::Cubic:
            return "cubic";
    }
    return "unknown";
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.Time < b.Time; });
}

void AnimationCurve::AddKey(Keyframe key) {
    const auto at = std::upper_bound(_keys.begin(), _keys.end(), key.Time,
                                     [](float time, const Keyframe& k) { return time < k.Time; });
    _keys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // The first key later than `time`: the span [next - 1, next) holds it.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.Time; });
    if (next == _keys.begin()) return _keys.front().Value;
    if (next == _keys.end()) return _keys.back().Value;
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.Time - a.Time;  // > 0: b is strictly later than time >= a.Time
    const float s = (time - a.Time) / span;
    switch (a.Interpolation) {
        case KeyInterpolation::Constant:
            return a.Value;
        case KeyInterpolation::Linear:
            // With keys 10 at time 1 and 20 at time 3, time 1.5 gives s = 0.25 and the result
            // 12.5.
            return a.Value + (b.Value - a.Value) * s;
        case KeyInterpolation::Cubic: {
            const float s2 = s * s;
            const float s3 = s2 * s;
            const float h00 = 2 * s3 - 3 * s2 + 1;
            const float h10 = s3 - 2 * s2 + s;
            const float h01 = -2 * s3 + 3 * s2;
            const float h11 = s3 - s2;
            // Cubic Hermite form. Tangents are slopes per unit of time, hence the factor span.
            // Halfway from 0 to 10 over a span of 2, an OutTangent of 4 and an InTangent of 0 give
            // 0.125 * 2 * 4 + 0.5 * 10 = 6.
            return h00 * a.Value + h10 * span * a.OutTangent + h01 * b.Value + h11 * span * b.InTangent;
        }
    }
    return a.Value;
}

}  // namespace Platform
