#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/interface/AnimatorController.h"
#include "platform/interface/Component.h"
#include "platform/interface/GameObject.h"
#include "platform/interface/Ref.h"

namespace Platform {

class IAnimatable;
class IAnimationEventReceiver;
class ResourceLoader;

// Plays an AnimatorController on its object: keeps the controller's parameter
// values, the current state and its play head, takes transitions, writes the
// current clip's curves to the objects below it and raises the clip's events.
//
// When it runs. In LateUpdate, on the frame's scaled time (or the unscaled time
// in UpdateMode::Unscaled), times Speed. So parameters set in any Update, and in
// routines resumed after the update, count in the same frame, and the pose is in
// place before the frame is drawn. Advance(seconds) runs the same step on demand.
//
// One step of `seconds`:
//   1. Transitions are tried at the play head: any-state transitions first, then
//      the current state's, each in file order. One whose conditions all hold and
//      whose exit time (if it has one) is reached is taken: the triggers among its
//      conditions are reset and its target state starts at time 0. A taken
//      transition cuts: nothing is blended (transitions have no duration).
//   2. The state plays on by seconds × the state's speed (× its speed parameter).
//      When an exit-time transition whose conditions hold falls inside that span,
//      the state plays up to its exit point, the transition is taken, and the rest
//      of the span plays in the new state (from step 1). At most
//      kMaxTransitionsPerStep transitions are taken in one step, so states that
//      lead to each other without waiting cannot hang a frame.
//   3. The current clip's curves are written at the play head. Properties the
//      clip does not animate keep what they hold, also after a state change.
// Negative speeds count as 0: time does not run backwards.
//
// Time and exit times. A clip's head runs from 0 to its length; a looping clip
// wraps to 0, any other holds its last pose. NormalizedTime is the time in the
// state over the clip's length: its whole part counts the loops played, and for
// a clip that does not loop it goes on past 1 while the state holds. An exit time
// below 1 on a looping state is reached at that fraction of every loop (from that
// point to the loop's end); any other is reached once the normalized time gets
// there. A state without a clip, or with a clip of length 0, has reached every
// exit time at once; a looping clip of length 0 plays as one that does not loop.
//
// Events fire exactly once each time the head reaches them: on the way from the
// old head (exclusive; inclusive right after the state started or wrapped) to the
// new head (inclusive), in time order, all of them when one step passes several,
// both the event at the clip's end and the one at its start when a loop wraps.
// A step that wraps a very short clip more than kMaxWrapsPerStep times plays the
// surplus loops without their events (and says so once).
//
// Activation. On disable (the component or its object) the animator goes back to
// the default state at time 0, unless KeepStateOnDisable; parameter values,
// set triggers included, are kept either way, so a trigger set while the object is
// hidden plays when it is shown.
class Animator : public Component {
public:
    enum class UpdateMode { Scaled, Unscaled };

    static constexpr int kMaxTransitionsPerStep = 8;
    static constexpr int kMaxWrapsPerStep = 1000;

    // The controller; parameters start at its defaults, the state at its default
    // state. Null stops the animator.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    // Through the resource loader; false, with an error logged, when it does not
    // load (the animator then has no controller).
    bool SetControllerPath(std::string_view path);
    bool SetControllerPath(std::string_view path, ResourceLoader& loader);
    const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    UpdateMode Mode() const { return _mode; }
    void SetMode(UpdateMode mode) { _mode = mode; }
    bool KeepStateOnDisable() const { return _keepStateOnDisable; }
    void SetKeepStateOnDisable(bool keep) { _keepStateOnDisable = keep; }

    // Parameters by name. A name the controller lacks, or a parameter of another
    // type, is reported once per name and changes nothing (reads give 0 / false).
    // GetBool also reads whether a trigger is set.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int32_t value);
    int32_t GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;

    // Starts a state at once, at a normalized time within its clip (0..1; a
    // looping clip takes the fraction). Events before that point do not fire; the
    // pose follows at the next step. False, with a warning, when there is no
    // such state.
    bool Play(std::string_view stateName, float normalizedTime = 0);

    // Empty when there is no controller.
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view stateName) const;
    double NormalizedTime() const;
    // The head within the current clip, in seconds.
    float StateTime() const { return static_cast<float>(_time); }
    float CurrentClipLength() const;
    // The length of the named state's clip; 0 for a state without a clip, and 0
    // with a warning when there is no such state.
    float ClipLength(std::string_view stateName) const;

    // One step of the state machine (see above) outside the frame: for tests, and
    // to put a pose in place at once. Ignored when called from inside a step (from
    // an event receiver, or a component the pose switches on or off).
    void Advance(float seconds);

protected:
    void OnDisable() override;
    void LateUpdate() override;
    // "controller" (a resource path), "speed", "updateMode" ("scaled" or
    // "unscaled"), "keepStateOnDisable".
    void LoadProperties(const TemplateProperties& properties) override;

private:
    struct Animatable {
        Ref<Component> Owner;
        IAnimatable* Target;
    };
    // One target object and what the clip drives on it: up to three axis curves of
    // a transform channel, or one curve of the other channels.
    struct Binding {
        Ref<GameObject> Target;
        AnimatedChannel Channel;
        const AnimationClipCurve* Axes[3] = {nullptr, nullptr, nullptr};
        std::vector<Animatable> Animatables;
        size_t SeenComponentCount = static_cast<size_t>(-1);
        bool Warned = false;
    };
    struct ParameterValue {
        float Float = 0;
        int32_t Int = 0;
        bool Bool = false;  // bools and triggers
    };
    enum class StepEnd { Done, Interrupted, Gone };

    void ResetParameters();
    void Enter(int state, float normalizedTime);
    const AnimatorState* State() const;
    const AnimationClip* Clip() const;
    double Length() const;
    bool Looping() const;
    double EffectiveSpeed() const;
    bool ConditionsHold(const AnimatorTransition& transition) const;
    double ExitDistance(const AnimatorTransition& transition) const;
    int FindTransition(double window, double& at) const;
    void Take(int transition);
    StepEnd Step(double seconds);
    StepEnd PlayFor(double stateSeconds);
    StepEnd FireEvents(double from, double to, bool includeFrom);
    StepEnd Dispatch(const AnimationClipEvent& event, const Ref<Animator>& self, uint64_t serial);
    void Bind();
    void ApplyPose();
    // False when a call into a component changed the animator's state or ended it.
    bool ApplyToAnimatables(Binding& binding, float time, const Ref<Animator>& self, uint64_t serial);
    void RefreshAnimatables(Binding& binding, GameObject& target);

    // -1 unless it names a parameter of one of the wanted types (reported otherwise).
    int Parameter(std::string_view name, AnimatorParameterType type, bool alsoTrigger) const;
    void WarnOnce(const std::string& key, const std::string& message) const;

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<ParameterValue> _values;
    float _speed = 1;
    UpdateMode _mode = UpdateMode::Scaled;
    bool _keepStateOnDisable = false;

    int _state = -1;
    // The head within the clip; for a clip that does not loop, the seconds it has
    // held its end; loops completed.
    double _time = 0;
    double _held = 0;
    int64_t _loops = 0;
    // Events at exactly the head have not fired yet (the state started or wrapped).
    bool _atFreshStart = true;
    // A clip that does not loop reached its end (its end events fired).
    bool _finished = false;
    // Moves on with every state entry and controller change: a step that sees it
    // move under an event call stops.
    uint64_t _serial = 0;
    bool _stepping = false;

    std::vector<Binding> _bindings;
    // The bindings belong to an earlier state: made again before the next pose.
    bool _bindingsStale = true;
    std::vector<Component*> _scratchComponents;
    std::vector<std::pair<Ref<Component>, IAnimationEventReceiver*>> _receivers;
    mutable std::set<std::string, std::less<>> _warned;
};

}  // namespace Platform
