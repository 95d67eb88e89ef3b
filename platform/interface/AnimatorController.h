#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/interface/AnimationClip.h"
#include "platform/interface/Resource.h"

namespace Platform {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
std::string_view EnumName(AnimatorParameterType type);

struct AnimatorParameter {
    std::string Name;
    AnimatorParameterType Type = AnimatorParameterType::Float;
    // The value an animator starts with (a trigger starts unset).
    float DefaultFloat = 0;
    int32_t DefaultInt = 0;
    bool DefaultBool = false;
};

// What a condition asks of its parameter:
//   Greater, Less      float parameter against Threshold, int parameter against
//                      IntThreshold (strictly)
//   Equals, NotEqual   int parameter against IntThreshold
//   True, False        bool parameter
//   Trigger            trigger parameter is set; the transition that takes it resets it
enum class AnimatorConditionMode { Greater, Less, Equals, NotEqual, True, False, Trigger };
std::string_view EnumName(AnimatorConditionMode mode);

struct AnimatorCondition {
    int Parameter = 0;  // index into Parameters()
    AnimatorConditionMode Mode = AnimatorConditionMode::Trigger;
    float Threshold = 0;
    int32_t IntThreshold = 0;
};

struct AnimatorState {
    std::string Name;
    // Null for a state that plays nothing (its length is 0).
    std::shared_ptr<const AnimationClip> Clip;
    float Speed = 1;
    // A float parameter the speed is multiplied by, or -1.
    int SpeedParameter = -1;
};

inline constexpr int kAnyState = -1;

// A switch from one state (or from any state) to another. Every transition cuts:
// the target starts at once with nothing blended, so a transition has no duration.
struct AnimatorTransition {
    int From = kAnyState;  // a state index, or kAnyState
    int To = 0;
    // All must hold.
    std::vector<AnimatorCondition> Conditions;
    // Waits until the source state's normalized time reaches ExitTime (see Animator.h).
    bool HasExitTime = false;
    float ExitTime = 1;
    // For any-state transitions: whether one may restart the state it leads to.
    // Without it, a condition that keeps holding would restart that state every frame.
    bool CanTransitionToSelf = false;
};

// The state machine of an animator: parameters with their defaults, states with
// their clips, the default state and the transitions. Shared by every animator
// that uses it; the per-object state (parameter values, current state, time)
// lives in the Animator.
//
// File format (a "*.controller.json" file of the resource pack):
//
//   {
//     "parameters": [                          default []
//       { "name": "Speed", "type": "float", "default": 1 },
//       { "name": "Count", "type": "int", "default": 0 },
//       { "name": "Shadow", "type": "bool", "default": false },
//       { "name": "Show", "type": "trigger" }    "default" is optional except for triggers,
//     ],                                         which have none
//     "states": [                              required, at least one
//       { "name": "Idle",
//         "clip": "R/Anim/GameStart/Idle",     optional: a clip by resource path, or a clip
//                                              object written inline (AnimationClip.h)
//         "speed": 1,                          default 1
//         "speedParameter": "Speed" }          optional: a float parameter it is multiplied by
//     ],
//     "defaultState": "Idle",                  default: the first state
//     "transitions": [                         default []
//       { "from": "Idle",                      a state, or "*" for any state
//         "to": "Show",
//         "conditions": [                      default [] (all must hold)
//           { "parameter": "Show", "mode": "trigger" },
//           { "parameter": "Speed", "mode": "greater", "threshold": 0.5 },
//           { "parameter": "Count", "mode": "equals", "threshold": 3 },
//           { "parameter": "Shadow", "mode": "true" }
//         ],                                   modes: "greater", "less" (float, int),
//                                              "equals", "notEqual" (int), "true", "false"
//                                              (bool), "trigger" (trigger)
//         "hasExitTime": false,                default false
//         "exitTime": 1,                       normalized; default 1
//         "duration": 0,                       only 0 is accepted: transitions cut
//         "canTransitionToSelf": false }       default false; for "*" transitions
//     ]
//   }
//
// Names of parameters and of states are unique, and no state is called "*".
// Any other member is an error, as is a transition that could never fire (no
// conditions and no exit time, from a state to itself).
class AnimatorController final : public Resource {
public:
    static constexpr ResourceKind StaticKind = ResourceKind::AnimatorController;
    // Loads the clip a state names by path; null when it does not load.
    using ClipSource = std::function<std::shared_ptr<const AnimationClip>(const std::string& path)>;

    explicit AnimatorController(std::string path = {}) : Resource(StaticKind, std::move(path)) {}

    // Reads the format above. Null, with `error` saying what and where, when the
    // document does not follow it or a clip it names does not load.
    static std::shared_ptr<AnimatorController> Parse(std::string path, const nlohmann::ordered_json& document,
                                                     const ClipSource& clips, std::string& error);

    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    const std::vector<AnimatorState>& States() const { return _states; }
    // In the order they are tried (see Animator.h).
    const std::vector<AnimatorTransition>& Transitions() const { return _transitions; }
    int DefaultState() const { return _defaultState; }

    // -1 when there is none of that name.
    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;

    // Building in code. Each returns the new index; they throw std::invalid_argument
    // for a repeated name or an index that names nothing. The first state added is
    // the default until SetDefaultState.
    int AddParameter(AnimatorParameter parameter);
    int AddState(AnimatorState state);
    void SetDefaultState(int state);
    // A condition's mode must fit its parameter's type.
    int AddTransition(AnimatorTransition transition);

private:
    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _transitions;
    int _defaultState = -1;
};

// True when `mode` can be asked of a parameter of `type`.
bool ConditionFits(AnimatorConditionMode mode, AnimatorParameterType type);

}  // namespace Platform
