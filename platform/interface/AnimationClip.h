#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/interface/AnimationCurve.h"
#include "platform/interface/Resource.h"

namespace Platform {

// What a curve of a clip drives on its target object.
//   LocalPosition     "position.x" / ".y" / ".z": the local position (the pivot in
//                     the parent's space; z is the local z)
//   AnchoredPosition  "anchoredPosition.x" / ".y": the offset from the anchors
//   Scale             "scale.x" / ".y" / ".z": the local scale
//   Rotation          "rotation.x" / ".y" / ".z": local Euler angles in degrees
//   Size              "size.x" / ".y": the rectangle's SizeDelta (its size when
//                     the anchors meet at one point)
//   Active            "active": the object's own active flag; keys are stepped
//                     whatever they say, and a value of 0.5 or more is active
//   Float             any other name with number keys ("color.a", "fillAmount"):
//                     handed to the target's IAnimatable components
//   Sprite            any name with text keys ("sprite"): a sprite by name, handed
//                     to the target's IAnimatable components; keys are stepped
enum class AnimatedChannel { LocalPosition, AnchoredPosition, Scale, Rotation, Size, Active, Float, Sprite };

std::string_view EnumName(AnimatedChannel channel);

// Sorts a property name into its channel and axis (0 = x, 1 = y, 2 = z; 0 for
// channels without axes). `textKeys` says whether the curve's keys are sprite
// names. False, with `error` set, for a transform name with a wrong axis
// ("position.w", "size.z", "scale") or text keys on a transform or "active".
bool ClassifyAnimatedProperty(std::string_view property, bool textKeys, AnimatedChannel& channel, int& axis,
                              std::string& error);

struct SpriteKeyframe {
    float Time = 0;
    std::string SpriteName;
};

// One animated property of one object below the animator's object.
struct AnimationClipCurve {
    // Names from the animator's object down: "" is that object, "Body/Hand" a grandchild.
    std::string Path;
    std::string Property;
    AnimatedChannel Channel = AnimatedChannel::Float;
    int Axis = 0;
    // Number keys (every channel but Sprite).
    AnimationCurve Curve;
    // Sprite keys in time order (Sprite only).
    std::vector<SpriteKeyframe> SpriteKeys;

    float Evaluate(float time) const;
    // The sprite that holds at `time`: the last key at or before it, else the first.
    const std::string& SpriteAt(float time) const;
};

// A callback placed in a clip: when the play head reaches `Time`, the animator
// calls `FunctionName` with `IntParameter` on the components of its object that
// receive animation events (AnimationEventReceiver.h).
struct AnimationClipEvent {
    float Time = 0;
    std::string FunctionName;
    int32_t IntParameter = 0;
};

// A timeline of curves and events: what one state of an animator plays.
//
// File format (a "*.anim.json" file of the resource pack):
//
//   {
//     "length": 1.5,                        seconds, required, 0 or more
//     "loop": false,                        default false
//     "curves": [                           default []
//       { "path": "Body/Hand",              default "" (the animator's object)
//         "property": "position.x",         required; see AnimatedChannel
//         "interpolation": "linear",        the keys' default: "linear" (the
//                                           default), "constant" or "cubic"
//         "keys": [                         required, at least one, in time order
//           { "time": 0, "value": 0 },
//           { "time": 0.5, "value": 12, "interpolation": "cubic",
//             "inTangent": 0, "outTangent": 0 },
//           [1.5, 3]                        short form: [time, value]
//         ] },
//       { "property": "sprite",
//         "keys": [ { "time": 0, "value": "GameStart_00" }, [0.8, "GameStart_01"] ] }
//     ],
//     "events": [                           default []; times within 0..length
//       { "time": 0.8, "function": "AnimationEvent", "argument": 1 }
//     ]                                     "argument" defaults to 0
//   }
//
// Any other member is an error: a misspelt "events" would otherwise lose every
// callback without a word. Times and values must be finite numbers.
class AnimationClip final : public Resource {
public:
    static constexpr ResourceKind StaticKind = ResourceKind::AnimationClip;

    // A clip made in code; `length` below 0 counts as 0.
    AnimationClip(std::string path, float length, bool loop);

    // Reads the format above. Null, with `error` saying what and where, when the
    // document does not follow it.
    static std::shared_ptr<AnimationClip> Parse(std::string path, const nlohmann::ordered_json& document,
                                                std::string& error);

    float Length() const { return _length; }
    bool Loop() const { return _loop; }
    const std::vector<AnimationClipCurve>& Curves() const { return _curves; }
    // In time order; events of equal time keep the order they were added in.
    const std::vector<AnimationClipEvent>& Events() const { return _events; }

    // Building in code. Throws std::invalid_argument for a property name that
    // ClassifyAnimatedProperty refuses, and for a curve without keys.
    void AddCurve(std::string path, std::string property, AnimationCurve curve);
    void AddSpriteCurve(std::string path, std::string property, std::vector<SpriteKeyframe> keys);
    void AddEvent(float time, std::string functionName, int32_t intParameter = 0);

private:
    float _length;
    bool _loop;
    std::vector<AnimationClipCurve> _curves;
    std::vector<AnimationClipEvent> _events;
};

}  // namespace Platform
