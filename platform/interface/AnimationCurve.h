#pragma once

#include <string_view>
#include <vector>

namespace Platform {

// How a curve moves from one key to the next; the left key of a span decides.
//   Linear    a straight line to the next key's value
//   Constant  holds the key's value until the next key (a step)
//   Cubic     a Hermite curve leaving with the key's OutTangent and arriving
//             with the next key's InTangent (slopes in value per second)
enum class KeyInterpolation { Linear, Constant, Cubic };

std::string_view EnumName(KeyInterpolation interpolation);

struct Keyframe {
    float Time = 0;
    float Value = 0;
    KeyInterpolation Interpolation = KeyInterpolation::Linear;
    float InTangent = 0;
    float OutTangent = 0;
};

// A float over time, given by keys in time order. Before the first key it holds
// the first value, after the last the last one. Two keys may share a time to
// make a jump: at that time, and after it, the later key holds.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // The keys are put in time order (keys of equal time keep their order).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    float Evaluate(float time) const;

    // Inserts after any key of the same time.
    void AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return _keys; }
    bool Empty() const { return _keys.empty(); }

private:
    std::vector<Keyframe> _keys;
};

}  // namespace Platform
