/*
 * Plays one state of a controller at a time and writes that state's clip onto the owner and the
 * objects below it. Each frame LateUpdate passes the clock's delta to Advance, where Step spends
 * the time: it looks for the nearest transition, PlayFor moves the head and fires events, Take
 * enters the next state, and ApplyPose writes the final pose. Event receivers, animated components
 * and switched objects can call back in, replace the state or destroy the animator. A Ref to the
 * animator, the _serial counter and the _stepping flag therefore guard those calls.
 */
#include "platform/interface/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <typeinfo>

#include "platform/interface/AnimationEventReceiver.h"
#include "platform/interface/FrameClock.h"
#include "platform/interface/GuardedCall.h"
#include "platform/interface/IAnimatable.h"
#include "platform/interface/PlatformLog.h"
#include "platform/interface/ResourceLoader.h"
#include "platform/interface/TemplateProperties.h"

namespace Platform {
namespace {

// Events are compared with the head this much generously on both ends of a span, so
// a head that lands a rounding error short of an event's time still fires it, and
// the next span, which starts just as generously later, does not fire it again.
constexpr double kEventSlack = 1e-6;

// The comparison is false for NaN, so NaN becomes 0 along with negative numbers. Infinity passes
// through, and PlayFor copes with it when it skips loops.
double NonNegative(double value) {
    return value > 0 ? value : 0;  // NaN too
}

// These channels hold vectors with one curve per axis, so Bind may merge several curves into one
// binding. The remaining channels carry a single value per curve.
bool IsTransformChannel(AnimatedChannel channel) {
    return channel == AnimatedChannel::LocalPosition || channel == AnimatedChannel::AnchoredPosition ||
           channel == AnimatedChannel::Scale || channel == AnimatedChannel::Rotation ||
           channel == AnimatedChannel::Size;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Controller and parameters.

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    // A step in progress compares this counter with the value it noted earlier. A receiver that
    // swaps the controller thereby stops the step before it goes on with the old clip.
    ++_serial;
    // Bindings point at curves inside clips that the old controller may have owned, so they are
    // dropped here at once and not left until the next Bind.
    _bindings.clear();
    _bindingsStale = true;
    _state = -1;
    // The values must match the new controller's parameter list before a state is entered, because
    // speeds and conditions index into them.
    ResetParameters();
    if (_controller && _controller->DefaultState() >= 0) Enter(_controller->DefaultState(), 0);
}

bool Animator::SetControllerPath(std::string_view path) {
    return SetControllerPath(path, ResourceLoader::Process());
}

// A failed load still goes through SetController with null. The previous controller is dropped, no
// state is current, and Advance returns at once until another controller is set.
bool Animator::SetControllerPath(std::string_view path, ResourceLoader& loader) {
    std::shared_ptr<const AnimatorController> loaded = loader.Load<AnimatorController>(path);
    if (!loaded) {
        Log(LogSeverity::Error, "Animator on '" + Owner().HierarchyPath() + "': the controller '" +
                                    std::string(path) + "' did not load; the animator stands still");
    }
    SetController(std::move(loaded));
    return _controller != nullptr;
}

// Keeps _values parallel to the controller's Parameters(): the same index names the same parameter
// in both. States and transitions store those indices, so the order must not change.
void Animator::ResetParameters() {
    _values.clear();
    if (!_controller) return;
    for (const AnimatorParameter& p : _controller->Parameters()) {
        ParameterValue v;
        v.Float = p.DefaultFloat;
        v.Int = p.DefaultInt;
        // A trigger keeps its set or unset state in Bool as well, and it starts unset here even if
        // DefaultBool were true.
        v.Bool = p.Type == AnimatorParameterType::Bool && p.DefaultBool;
        _values.push_back(v);
    }
}

// The insertion reports whether the key is new, so each key logs once per animator. The prefixes
// keep a parameter and a state of equal name apart. SetController does not clear the set, so a
// repeat stays quiet under a new controller too.
void Animator::WarnOnce(const std::string& key, const std::string& message) const {
    if (_warned.insert(key).second) Log(LogSeverity::Warning, message);
}

// Turns a name into an index for _values, or -1 after a warning if there is no controller, no such
// name or another type. Setters then do nothing and getters return 0 or false. With alsoTrigger, a
// trigger is accepted where another type was asked for.
int Animator::Parameter(std::string_view name, AnimatorParameterType type, bool alsoTrigger) const {
    if (!_controller) {
        WarnOnce("controller", "Animator on '" + Owner().HierarchyPath() +
                                   "' has no controller; its parameter '" + std::string(name) +
                                   "' and any other do nothing");
        return -1;
    }
    const int p = _controller->FindParameter(name);
    if (p < 0) {
        WarnOnce("parameter:" + std::string(name), "Animator on '" + Owner().HierarchyPath() +
                                                       "': parameter '" + std::string(name) +
                                                       "' does not exist");
        return -1;
    }
    const AnimatorParameterType actual = _controller->Parameters()[static_cast<size_t>(p)].Type;
    if (actual != type && !(alsoTrigger && actual == AnimatorParameterType::Trigger)) {
        WarnOnce("type:" + std::string(name), "Animator on '" + Owner().HierarchyPath() + "': parameter '" +
                                                  std::string(name) + "' is a " +
                                                  std::string(EnumName(actual)) + " parameter, not a " +
                                                  std::string(EnumName(type)) + " one");
        return -1;
    }
    return p;
}

void Animator::SetFloat(std::string_view name, float value) {
    const int p = Parameter(name, AnimatorParameterType::Float, false);
    if (p >= 0) _values[static_cast<size_t>(p)].Float = value;
}

float Animator::GetFloat(std::string_view name) const {
    const int p = Parameter(name, AnimatorParameterType::Float, false);
    return p >= 0 ? _values[static_cast<size_t>(p)].Float : 0;
}

void Animator::SetInteger(std::string_view name, int32_t value) {
    const int p = Parameter(name, AnimatorParameterType::Int, false);
    if (p >= 0) _values[static_cast<size_t>(p)].Int = value;
}

int32_t Animator::GetInteger(std::string_view name) const {
    const int p = Parameter(name, AnimatorParameterType::Int, false);
    return p >= 0 ? _values[static_cast<size_t>(p)].Int : 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    const int p = Parameter(name, AnimatorParameterType::Bool, false);
    if (p >= 0) _values[static_cast<size_t>(p)].Bool = value;
}

bool Animator::GetBool(std::string_view name) const {
    // Reading accepts a trigger too and tells whether it is still waiting to be consumed. SetBool
    // is stricter and refuses one.
    const int p = Parameter(name, AnimatorParameterType::Bool, true);
    return p >= 0 && _values[static_cast<size_t>(p)].Bool;
}

// The trigger stays set across steps until Take consumes it, ResetTrigger clears it or the
// parameters are reset.
void Animator::SetTrigger(std::string_view name) {
    const int p = Parameter(name, AnimatorParameterType::Trigger, false);
    if (p >= 0) _values[static_cast<size_t>(p)].Bool = true;
}

void Animator::ResetTrigger(std::string_view name) {
    const int p = Parameter(name, AnimatorParameterType::Trigger, false);
    if (p >= 0) _values[static_cast<size_t>(p)].Bool = false;
}

bool Animator::HasParameter(std::string_view name) const {
    // Asks the controller directly instead of going through Parameter, so testing for a name logs
    // no warning.
    return _controller && _controller->FindParameter(name) >= 0;
}

// ---------------------------------------------------------------------------------------------------------
// States.

const AnimatorState* Animator::State() const {
    // The pointer leads into the controller's own list, so it is good only while that controller
    // is alive.
    if (!_controller || _state < 0) return nullptr;
    return &_controller->States()[static_cast<size_t>(_state)];
}

const AnimationClip* Animator::Clip() const {
    const AnimatorState* state = State();
    return state ? state->Clip.get() : nullptr;
}

double Animator::Length() const {
    const AnimationClip* clip = Clip();
    return clip ? clip->Length() : 0;
}

// A clip of zero length does not count as looping even if it is marked so. PlayFor and Enter rely
// on this: wrapping by a length of 0 would make no progress.
bool Animator::Looping() const {
    const AnimationClip* clip = Clip();
    return clip && clip->Loop() && clip->Length() > 0;
}

// Starts a state from scratch. The new serial tells a running step that its state is over, even
// when the same state is entered again. Parameters are left alone and no pose is written here;
// that waits for ApplyPose.
void Animator::Enter(int state, float normalizedTime) {
    ++_serial;
    _state = state;
    _bindingsStale = true;
    _time = 0;
    _held = 0;
    _loops = 0;
    _finished = false;
    // Lets the first span include events that lie exactly at the starting head. Later spans leave
    // their start out, since the span before has already covered it.
    _atFreshStart = true;
    const double length = Length();
    const double start = NonNegative(normalizedTime);
    // Without a length there is nothing to scale, so the requested start time is ignored and the
    // head stays at 0.
    if (length <= 0) return;
    // The whole part counts finished loops and the fraction places the head. Starting a looping 4
    // second clip at 2.25 gives _loops = 2 and _time = 1.
    if (Looping()) {
        const double whole = std::floor(start);
        // The cap keeps the conversion to a 64-bit integer in range for enormous start times.
        _loops = static_cast<int64_t>(std::min(whole, 1e15));
        _time = (start - whole) * length;
    } else {
        _time = std::min(start, 1.0) * length;
        _held = start > 1 ? (start - 1) * length : 0;
    }
}

// On failure the current state plays on untouched. On success the switch is immediate and skips
// transitions, even if that state is already playing, in which case it restarts.
bool Animator::Play(std::string_view stateName, float normalizedTime) {
    if (!_controller) {
        WarnOnce("controller", "Animator on '" + Owner().HierarchyPath() +
                                   "' has no controller; it cannot play '" + std::string(stateName) + "'");
        return false;
    }
    const int state = _controller->FindState(stateName);
    if (state < 0) {
        WarnOnce("state:" + std::string(stateName), "Animator on '" + Owner().HierarchyPath() +
                                                        "': there is no state '" + std::string(stateName) +
                                                        "'");
        return false;
    }
    Enter(state, normalizedTime);
    return true;
}

const std::string& Animator::CurrentStateName() const {
    // The method returns a reference, so the answer for no state needs a string that outlives the
    // call.
    static const std::string kNone;
    const AnimatorState* state = State();
    return state ? state->Name : kNone;
}

bool Animator::IsInState(std::string_view stateName) const {
    const AnimatorState* state = State();
    return state && state->Name == stateName;
}

// Counts on past 1. A looping 4 second clip with two loops done and the head at 1 gives 2 + 1/4 =
// 2.25, while a clip that has ended keeps growing through _held. A state without length reports 1,
// as if complete, and no state at all reports 0.
double Animator::NormalizedTime() const {
    if (!State()) return 0;
    const double length = Length();
    if (length <= 0) return 1;
    if (Looping()) return static_cast<double>(_loops) + _time / length;
    return (_time + _held) / length;
}

float Animator::CurrentClipLength() const {
    return static_cast<float>(Length());
}

float Animator::ClipLength(std::string_view stateName) const {
    // A missing controller takes the same path as an unknown state: one warning and a length of 0.
    const int state = _controller ? _controller->FindState(stateName) : -1;
    if (state < 0) {
        WarnOnce("state:" + std::string(stateName), "Animator on '" + Owner().HierarchyPath() +
                                                        "': there is no state '" + std::string(stateName) +
                                                        "'");
        return 0;
    }
    const AnimationClip* clip = _controller->States()[static_cast<size_t>(state)].Clip.get();
    return clip ? clip->Length() : 0;
}

double Animator::EffectiveSpeed() const {
    const AnimatorState* state = State();
    if (!state) return 0;
    double speed = state->Speed;
    if (state->SpeedParameter >= 0) speed *= _values[static_cast<size_t>(state->SpeedParameter)].Float;
    return NonNegative(speed);
}

// ---------------------------------------------------------------------------------------------------------
// Transitions.

bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& c : transition.Conditions) {
        const ParameterValue& v = _values[static_cast<size_t>(c.Parameter)];
        // Integers are compared as integers, since a float cannot tell large neighbours such as
        // 16777216 and 16777217 apart.
        const bool isInt =
            _controller->Parameters()[static_cast<size_t>(c.Parameter)].Type == AnimatorParameterType::Int;
        bool holds = false;
        switch (c.Mode) {
            case AnimatorConditionMode::Greater:
                holds = isInt ? v.Int > c.IntThreshold : v.Float > c.Threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = isInt ? v.Int < c.IntThreshold : v.Float < c.Threshold;
                break;
            case AnimatorConditionMode::Equals:
                // Reads only Int, which is enough because ConditionFits allows the two equality
                // modes for int parameters alone.
                holds = v.Int == c.IntThreshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = v.Int != c.IntThreshold;
                break;
            case AnimatorConditionMode::True:
            case AnimatorConditionMode::Trigger:
                holds = v.Bool;
                break;
            case AnimatorConditionMode::False:
                holds = !v.Bool;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Tells how many clip seconds the head must still play before this transition may be taken; 0
// means now. A transition without exit time, or a state without length, does not wait.
double Animator::ExitDistance(const AnimatorTransition& transition) const {
    if (!transition.HasExitTime) return 0;
    const double length = Length();
    if (length <= 0) return 0;
    const double exit = transition.ExitTime;
    // Below 1 the exit point recurs in every loop. With ExitTime 0.75 and a 4 second clip the
    // point is 3: a head at 1 waits 2 seconds, and a head at 3.5 may leave at once.
    if (Looping() && exit < 1) {
        const double point = exit * length;
        return _time >= point ? 0 : point - _time;
    }
    // From 1 upwards the exit time counts from the start of the state across loops. With ExitTime
    // 2.5, a 4 second clip, one loop done and the head at 1, the distance is 10 - 5 = 5.
    const double inState = Looping() ? static_cast<double>(_loops) * length + _time : _time + _held;
    return NonNegative(exit * length - inState);
}

// Picks the transition whose exit comes first within the window of clip seconds and puts its
// distance in at. Conditions are judged on the parameter values of this moment. It returns -1,
// with at set to 0, if none qualifies. The controller must not be null.
int Animator::FindTransition(double window, double& at) const {
    const std::vector<AnimatorTransition>& transitions = _controller->Transitions();
    int best = -1;
    double bestDistance = std::numeric_limits<double>::infinity();
    // Any-state transitions win ties over the state's own, then file order.
    for (const bool anyStatePass : {true, false}) {
        for (size_t i = 0; i < transitions.size(); ++i) {
            const AnimatorTransition& t = transitions[i];
            if (anyStatePass ? t.From != kAnyState : t.From != _state) continue;
            // Without this an any-state transition whose conditions stay true would keep
            // restarting its own target.
            if (t.From == kAnyState && t.To == _state && !t.CanTransitionToSelf) continue;
            if (!ConditionsHold(t)) continue;
            const double distance = ExitDistance(t);
            // The strict comparison keeps the first candidate found on a tie, which is what makes
            // the order of the passes and of the list count.
            if (distance <= window && distance < bestDistance) {
                best = static_cast<int>(i);
                bestDistance = distance;
            }
        }
    }
    at = best >= 0 ? bestDistance : 0;
    return best;
}

// Consumes only the triggers that this transition tests, so others stay set for later. They are
// cleared before the search runs again; otherwise one trigger could carry the animator through
// several states in a single step.
void Animator::Take(int transition) {
    const AnimatorTransition& t = _controller->Transitions()[static_cast<size_t>(transition)];
    for (const AnimatorCondition& c : t.Conditions) {
        if (c.Mode == AnimatorConditionMode::Trigger) _values[static_cast<size_t>(c.Parameter)].Bool = false;
    }
    Enter(t.To, 0);
}

// ---------------------------------------------------------------------------------------------------------
// Stepping.

void Animator::LateUpdate() {
    const FrameClock& clock = Frame();
    Advance(_mode == UpdateMode::Scaled ? clock.DeltaTime() : clock.UnscaledDeltaTime());
}

void Animator::OnDisable() {
    // Only the state returns to the default. Parameter values survive being disabled, and the pose
    // is not rewritten here.
    if (_keepStateOnDisable || !_controller || _controller->DefaultState() < 0) return;
    Enter(_controller->DefaultState(), 0);
}

void Animator::Advance(float seconds) {
    // A receiver that calls Advance from inside a step is turned away here, so the shared receiver
    // and component lists are not refilled while they are being walked.
    if (_stepping || !_controller || _state < 0) return;
    // Keeps the states' clips alive whatever a receiver does to the controller.
    const std::shared_ptr<const AnimatorController> keep = _controller;
    const Ref<Animator> self(this);
    _stepping = true;
    const StepEnd end = Step(NonNegative(seconds) * NonNegative(_speed));
    // Once the animator is gone, no member may be touched, not even _stepping. An interrupted step
    // goes on to release the flag but writes no pose.
    if (end == StepEnd::Gone || !self) return;
    // Still guarded: switching an object on or off calls into its components.
    if (end == StepEnd::Done) ApplyPose();
    if (self) _stepping = false;
}

// Spends the given seconds across as many states as they reach. The remainder is kept in step
// seconds, because each state converts it with its own speed. With 1 second left at speed 2 the
// window is 2; a transition at 0.5 costs 0.25, and 0.75 is left for the next state.
Animator::StepEnd Animator::Step(double seconds) {
    double remaining = seconds;
    int taken = 0;
    while (true) {
        const double speed = EffectiveSpeed();
        const double window = remaining * speed;
        double at = 0;
        const int transition = FindTransition(window, at);
        if (transition < 0) return PlayFor(window);
        // States can lead to each other with no waiting time, and then the remainder would never
        // shrink. After the limit the current state simply plays out the rest.
        if (taken >= kMaxTransitionsPerStep) {
            WarnOnce("transition loop",
                     "Animator on '" + Owner().HierarchyPath() + "' took " +
                         std::to_string(kMaxTransitionsPerStep) +
                         " transitions in one step and stops there: its states lead to each "
                         "other without waiting");
            return PlayFor(window);
        }
        // The head first plays up to the exit point so that events before it still fire. At
        // distance 0 this is skipped, so a state that is left the moment it is entered fires no
        // events.
        if (at > 0) {
            const StepEnd played = PlayFor(at);
            // A receiver may have entered another state meanwhile, and the transition chosen for
            // the old one must then not be taken.
            if (played != StepEnd::Done) return played;
            remaining = speed > 0 ? NonNegative(remaining - at / speed) : 0;
        }
        Take(transition);
        ++taken;
    }
}

// Moves the head by clip seconds and fires the events it passes. Anything but Done means that a
// receiver ended this state or the animator, so the callers and this method must leave the head as
// it is.
Animator::StepEnd Animator::PlayFor(double stateSeconds) {
    const double length = Length();
    const bool fresh = _atFreshStart;
    // A state without length fires its events at 0 once, on the first call after entry, and from
    // then on only gathers held time.
    if (length <= 0) {
        _held += stateSeconds;
        if (!fresh) return StepEnd::Done;
        _atFreshStart = false;
        return FireEvents(0, 0, true);
    }
    if (!Looping()) {
        // The events at the end have fired already, so only the time past it grows.
        if (_finished) {
            _held += stateSeconds;
            return StepEnd::Done;
        }
        const double from = _time;
        const double end = from + stateSeconds;
        const bool reachesEnd = end >= length;
        // Cleared before the events fire, because a receiver that calls Play sets it again for the
        // new state, and clearing it afterwards would undo that.
        _atFreshStart = false;
        const StepEnd fired = FireEvents(from, reachesEnd ? length : end, fresh);
        if (fired != StepEnd::Done) return fired;
        _time = reachesEnd ? length : end;
        // The head stops at the end and the excess is held. With length 2, the head at 1.5 and 1
        // second to play, _time becomes 2 and _held 0.5, a normalized time of 1.25.
        if (reachesEnd) {
            _finished = true;
            _held = end - length;
        }
        return StepEnd::Done;
    }
    double remaining = stateSeconds;
    int wraps = 0;
    // Each round plays to the end of the clip or to the end of the time. With length 2, the head
    // at 1.5 and 3 seconds to play, the spans are 1.5 to 2, 0 to 2 and 0 to 0.5, and two loops are
    // added.
    while (true) {
        const double from = _time;
        const double end = from + remaining;
        const bool includeFrom = _atFreshStart;
        _atFreshStart = false;
        if (end < length) {
            const StepEnd fired = FireEvents(from, end, includeFrom);
            if (fired != StepEnd::Done) return fired;
            _time = end;
            return StepEnd::Done;
        }
        const StepEnd fired = FireEvents(from, length, includeFrom);
        if (fired != StepEnd::Done) return fired;
        remaining = end - length;
        _time = 0;
        ++_loops;
        // The next loop starts at 0 with its first events still due. If the time runs out exactly
        // here, they wait for the next call.
        _atFreshStart = true;
        // After too many wraps the remaining whole loops are counted without being played, which
        // bounds the work of a huge step. With 9 seconds left of a 2 second clip, 4 loops are
        // skipped and 1 second is played. An infinite remainder turns to NaN in the subtraction,
        // and NonNegative makes it 0.
        if (++wraps >= kMaxWrapsPerStep && remaining >= length) {
            const double skipped = std::floor(remaining / length);
            _loops += static_cast<int64_t>(std::min(skipped, 1e15));
            remaining = NonNegative(remaining - skipped * length);
            WarnOnce("wraps", "Animator on '" + Owner().HierarchyPath() +
                                  "': one step wrapped the clip of state '" + CurrentStateName() +
                                  "' more than " + std::to_string(kMaxWrapsPerStep) +
                                  " times; the loops beyond that played without their events");
        }
        if (remaining <= 0) return StepEnd::Done;
    }
}

// Fires the events of one span in time order, which relies on the clip keeping its events sorted
// by time. From 1 to 2 without the start, an event at 1 is left out and one at 2 fires; the next
// span from 2 leaves that one out.
Animator::StepEnd Animator::FireEvents(double from, double to, bool includeFrom) {
    const AnimationClip* clip = Clip();
    if (!clip || clip->Events().empty()) return StepEnd::Done;
    const std::vector<AnimationClipEvent>& events = clip->Events();
    const double lower = includeFrom ? from - kEventSlack : from + kEventSlack;
    const double upper = to + kEventSlack;
    auto first = includeFrom
                     ? std::lower_bound(events.begin(), events.end(), lower,
                                        [](const AnimationClipEvent& e, double t) { return e.Time < t; })
                     : std::upper_bound(events.begin(), events.end(), lower,
                                        [](double t, const AnimationClipEvent& e) { return t < e.Time; });
    const Ref<Animator> self(this);
    // Noted before the first receiver runs, so Dispatch can tell whether any of them entered a
    // state, even the same one again.
    const uint64_t serial = _serial;
    for (size_t i = static_cast<size_t>(first - events.begin()); i < events.size(); ++i) {
        const AnimationClipEvent& event = events[i];
        if (event.Time > upper) break;
        // A receiver that asks sees the head at its event.
        _time = std::max(from, static_cast<double>(event.Time));
        const StepEnd end = Dispatch(event, self, serial);
        if (end != StepEnd::Done) return end;
    }
    return StepEnd::Done;
}

// Offers one event to each receiver on the owner. The receivers are gathered first as references,
// because a callback may add or destroy components while the list is walked. All of them hear the
// event even if an earlier one changed the state; the interruption is reported afterwards.
Animator::StepEnd Animator::Dispatch(const AnimationClipEvent& event, const Ref<Animator>& self,
                                     uint64_t serial) {
    _scratchComponents.clear();
    Owner().GetComponents<Component>(_scratchComponents);
    _receivers.clear();
    for (Component* c : _scratchComponents) {
        if (c->IsDestroying()) continue;
        if (auto* receiver = dynamic_cast<IAnimationEventReceiver*>(c))
            _receivers.push_back({Ref<Component>(c), receiver});
    }
    bool handled = false;
    for (size_t i = 0; i < _receivers.size(); ++i) {
        const auto [owner, receiver] = _receivers[i];
        Component* component = owner.Get();
        // An earlier receiver may have destroyed this one since the list was made.
        if (!component || component->IsDestroying()) continue;
        bool knew = false;
        const bool returned = GuardedCall(typeid(*component), "OnAnimationEvent", [&] {
            knew = receiver->OnAnimationEvent(event.FunctionName, event.IntParameter);
        });
        // Must come directly after the call: self lives on the caller's stack and stays readable,
        // while the members, including _receivers, may be gone.
        if (!self) return StepEnd::Gone;
        // One that threw has been reported already; it knew the name.
        handled = handled || knew || !returned;
    }
    if (!handled) {
        const AnimationClip* clip = Clip();
        WarnOnce("event:" + event.FunctionName, "Animation event '" + event.FunctionName + "' (argument " +
                                                    std::to_string(event.IntParameter) + ") of clip '" +
                                                    (clip ? clip->Path() : std::string()) +
                                                    "': no component on '" + Owner().HierarchyPath() +
                                                    "' receives it");
    }
    if (IsDestroying() || _serial != serial) return StepEnd::Interrupted;
    return StepEnd::Done;
}

// ---------------------------------------------------------------------------------------------------------
// Pose.

void Animator::Bind() {
    // Cleared even if there is no clip or a path is missing, so a failed lookup is not repeated
    // until a state is entered again.
    _bindingsStale = false;
    _bindings.clear();
    const AnimationClip* clip = Clip();
    if (!clip) return;
    for (const AnimationClipCurve& curve : clip->Curves()) {
        // An empty path means the animator's own object. A path that is not found costs only its
        // own curve; the others still play.
        GameObject* target = curve.Path.empty() ? &Owner() : Owner().FindChild(curve.Path);
        if (!target) {
            WarnOnce("path:" + curve.Path, "Animator on '" + Owner().HierarchyPath() + "': clip '" +
                                               clip->Path() + "' animates '" + curve.Path +
                                               "', which is not below it");
            continue;
        }
        const bool axes = IsTransformChannel(curve.Channel);
        Binding* binding = nullptr;
        // Curves for the same channel of the same object share a binding, so X and Y are read and
        // written in one go. Other channels get a binding per curve, since two of them may drive
        // different properties of one object.
        if (axes) {
            for (Binding& b : _bindings) {
                if (b.Channel == curve.Channel && b.Target.Get() == target) binding = &b;
            }
        }
        if (!binding) {
            binding = &_bindings.emplace_back();
            binding->Target = target;
            binding->Channel = curve.Channel;
        }
        // A second curve for the same axis replaces the first. Curves without axes always sit in
        // slot 0, where ApplyPose and ApplyToAnimatables read them.
        binding->Axes[axes ? curve.Axis : 0] = &curve;
    }
}

namespace {

// Overwrites only the axes that have a curve, so the rest keep the value just read from the
// transform. For a vector without Z the third slot stays null and a curve on that axis is ignored.
template <class V>
void SetAxes(V& value, const AnimationClipCurve* const* axes, float time) {
    float* fields[3] = {&value.X, &value.Y, nullptr};
    if constexpr (requires { value.Z; }) fields[2] = &value.Z;
    for (int a = 0; a < 3; ++a) {
        if (axes[a] && fields[a]) *fields[a] = axes[a]->Evaluate(time);
    }
}

}  // namespace

// Writes the clip's values at the current head, rebinding first if the state has changed. Targets
// destroyed since then are skipped.
void Animator::ApplyPose() {
    if (!State()) return;
    if (_bindingsStale) Bind();
    const float time = static_cast<float>(_time);
    const Ref<Animator> self(this);
    const uint64_t serial = _serial;
    for (size_t i = 0; i < _bindings.size(); ++i) {
        Binding& b = _bindings[i];
        GameObject* target = b.Target.Get();
        if (!target) continue;
        RectTransform& transform = target->Transform();
        switch (b.Channel) {
            case AnimatedChannel::LocalPosition: {
                Vector3 v = transform.LocalPosition();
                SetAxes(v, b.Axes, time);
                transform.SetLocalPosition(v);
                break;
            }
            case AnimatedChannel::AnchoredPosition: {
                Vector2 v = transform.AnchoredPosition();
                SetAxes(v, b.Axes, time);
                transform.SetAnchoredPosition(v);
                break;
            }
            case AnimatedChannel::Scale: {
                Vector3 v = transform.LocalScale();
                SetAxes(v, b.Axes, time);
                transform.SetLocalScale(v);
                break;
            }
            case AnimatedChannel::Rotation: {
                Vector3 v = transform.LocalEulerAngles();
                SetAxes(v, b.Axes, time);
                transform.SetLocalEulerAngles(v);
                break;
            }
            case AnimatedChannel::Size: {
                Vector2 v = transform.SizeDelta();
                SetAxes(v, b.Axes, time);
                transform.SetSizeDelta(v);
                break;
            }
            case AnimatedChannel::Active: {
                // A curve value of 0.5 or more means on, so 0.49 switches the object off.
                const bool active = b.Axes[0]->Evaluate(time) >= 0.5f;
                // An unchanged flag is not set again, which spares the target a needless call on
                // each frame.
                if (target->ActiveSelf() == active) break;
                // Components on the target hear of it at once and may do anything.
                target->SetActive(active);
                // The call may have destroyed the animator or cleared _bindings through
                // SetController, which would leave b dangling, so the loop must stop before it
                // touches either.
                if (!self || _serial != serial) return;
                break;
            }
            case AnimatedChannel::Float:
            case AnimatedChannel::Sprite:
                if (!ApplyToAnimatables(b, time, self, serial)) return;
                break;
        }
    }
}

// Keeps the list of animatable components between frames and rebuilds it if the component count
// differs or a listed component is gone.
void Animator::RefreshAnimatables(Binding& binding, GameObject& target) {
    bool stale = target.ComponentCount() != binding.SeenComponentCount;
    for (const Animatable& a : binding.Animatables) stale = stale || !a.Owner;
    if (!stale) return;
    binding.SeenComponentCount = target.ComponentCount();
    binding.Animatables.clear();
    _scratchComponents.clear();
    target.GetComponents<Component>(_scratchComponents);
    for (Component* c : _scratchComponents) {
        if (c->IsDestroying()) continue;
        if (auto* animatable = dynamic_cast<IAnimatable*>(c))
            binding.Animatables.push_back({Ref<Component>(c), animatable});
    }
}

// Offers the curve's value to each animatable component on the target, and several may take it.
// False means that the animator is gone or has entered a state, and ApplyPose must stop at once. A
// value that nobody takes still returns true.
bool Animator::ApplyToAnimatables(Binding& binding, float time, const Ref<Animator>& self, uint64_t serial) {
    GameObject* target = binding.Target.Get();
    if (!target) return true;
    RefreshAnimatables(binding, *target);
    const AnimationClipCurve& curve = *binding.Axes[0];
    const bool sprite = binding.Channel == AnimatedChannel::Sprite;
    const float value = sprite ? 0.0f : curve.Evaluate(time);
    // A reference needs something to refer to, so the float case borrows the property name and
    // does not use it.
    const std::string& spriteName = sprite ? curve.SpriteAt(time) : curve.Property;
    bool taken = false;
    for (size_t i = 0; i < binding.Animatables.size(); ++i) {
        // Copied, because the call may lead to SetController, which destroys the binding and its
        // list.
        const Animatable a = binding.Animatables[i];
        Component* component = a.Owner.Get();
        if (!component) continue;
        bool took = false;
        GuardedCall(typeid(*component), sprite ? "SetAnimatedSprite" : "SetAnimatedFloat", [&] {
            took = sprite ? a.Target->SetAnimatedSprite(curve.Property, spriteName)
                          : a.Target->SetAnimatedFloat(curve.Property, value);
        });
        // Checked before the binding is used again, for it may have been destroyed during the
        // call.
        if (!self || _serial != serial) return false;
        taken = taken || took;
    }
    // The flag saves building the message on every frame. WarnOnce still keeps it to one line
    // after a rebind, which starts with new bindings.
    if (!taken && !binding.Warned) {
        binding.Warned = true;
        const AnimationClip* clip = Clip();
        WarnOnce("property:" + curve.Path + ":" + curve.Property,
                 "Animator on '" + Owner().HierarchyPath() + "': no component on '" +
                     target->HierarchyPath() + "' takes the animated property '" + curve.Property +
                     "' of clip '" + (clip ? clip->Path() : std::string()) + "'");
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Templates.

void Animator::LoadProperties(const TemplateProperties& properties) {
    _speed = properties.GetFloat("speed", 1);
    _keepStateOnDisable = properties.GetBool("keepStateOnDisable", false);
    const std::string mode = properties.GetString("updateMode", "scaled");
    if (mode == "unscaled") {
        _mode = UpdateMode::Unscaled;
    } else if (mode == "scaled") {
        _mode = UpdateMode::Scaled;
    } else {
        Log(LogSeverity::Error, "Animator on '" + Owner().HierarchyPath() +
                                    "': \"updateMode\" must be \"scaled\" or \"unscaled\", not \"" + mode +
                                    "\"; it runs on scaled time");
    }
    const std::string controller = properties.GetString("controller");
    // An empty path leaves the animator with whatever controller it already has.
    if (!controller.empty()) SetControllerPath(controller);
}

}  // namespace Platform
