/*
 * Builds an animator controller, the parameters, states and transitions that an Animator plays,
 * either from JSON or by calls from code. Parse hands the document to a parser that resolves names
 * to indices as it goes, so parameters come before states and states before transitions. The
 * parser stops at the first problem with an error text and a null result. The Add methods check
 * the same references again and throw, which protects controllers put together without the parser.
 * Entries are only appended, so an index stays good once given out.
 */
#include "platform/interface/AnimatorController.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "platform/interface/JsonNumbers.h"

namespace Platform {
namespace {

using Json = nlohmann::ordered_json;

// Reserved for the "from" of a transition. State and AddState refuse it as a name, since such a
// state could not be told apart there.
constexpr std::string_view kAnyStateName = "*";

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Does the work of a single Parse call. Its bool methods return false only after _error has been
// filled, so callers pass the failure on without adding a text. It keeps references to its
// arguments and must not outlive them.
class ControllerParser {
public:
    ControllerParser(const std::string& path, const AnimatorController::ClipSource& clips, std::string& error)
        : _path(path), _clips(clips), _error(error) {}

    std::shared_ptr<AnimatorController> Controller(const Json& json) {
        if (!json.is_object()) return Failed("", "the controller must be a JSON object");
        auto made = std::make_shared<AnimatorController>(_path);
        // Unknown members are refused before anything is read, so a misspelt "transition" is an
        // error and not a controller that silently lacks its transitions.
        for (const auto& [key, value] : json.items()) {
            if (key != "parameters" && key != "states" && key != "defaultState" && key != "transitions") {
                return Failed("", "unknown member " + Quoted(key));
            }
        }
        // Parameters before states (a state's speed parameter), states before transitions.
        if (const auto p = json.find("parameters"); p != json.end()) {
            if (!p->is_array()) return Failed("", "\"parameters\" must be an array");
            for (size_t i = 0; i < p->size(); ++i) {
                // The helper has written the error with the exact place in it, so null is all that
                // is left to return.
                if (!Parameter((*p)[i], "parameters[" + std::to_string(i) + "]", *made)) return nullptr;
            }
        }
        const auto s = json.find("states");
        // An empty list is refused too, so a parsed controller has at least one state and
        // therefore a default one.
        if (s == json.end() || !s->is_array() || s->empty()) {
            return Failed("", "\"states\" (an array of at least one state) is required");
        }
        for (size_t i = 0; i < s->size(); ++i) {
            if (!State((*s)[i], "states[" + std::to_string(i) + "]", *made)) return nullptr;
        }
        // Optional: without it the first state in the file is the default, because AddState has
        // already chosen it.
        if (const auto d = json.find("defaultState"); d != json.end()) {
            if (!d->is_string()) return Failed("", "\"defaultState\" must be a state's name");
            const int state = made->FindState(d->get<std::string>());
            if (state < 0)
                return Failed("", "\"defaultState\" names no state: " + Quoted(d->get<std::string>()));
            made->SetDefaultState(state);
        }
        if (const auto t = json.find("transitions"); t != json.end()) {
            if (!t->is_array()) return Failed("", "\"transitions\" must be an array");
            for (size_t i = 0; i < t->size(); ++i) {
                if (!Transition((*t)[i], "transitions[" + std::to_string(i) + "]", *made)) return nullptr;
            }
        }
        return made;
    }

private:
    // Gives the failure the null result that Controller returns, where Fail serves the methods
    // that return bool.
    std::shared_ptr<AnimatorController> Failed(const std::string& where, const std::string& what) {
        Fail(where, what);
        return nullptr;
    }

    // Always returns false, so a check can fail and leave in one statement. A typical text is:
    // Animator controller 'door.json' at states[1] ("Open"): unknown member "sped". Problems of
    // the document as a whole pass an empty place, and the "at" part drops out.
    bool Fail(const std::string& where, const std::string& what) {
        _error = "Animator controller '" + _path + "'" + (where.empty() ? "" : " at " + where) + ": " + what;
        return false;
    }

    // Writes out only on success. It runs before the other members are read, so later errors can
    // quote the name beside the index.
    bool Name(const Json& json, const std::string& where, std::string& out) {
        const auto n = json.find("name");
        if (n == json.end() || !n->is_string() || n->get<std::string>().empty()) {
            return Fail(where, "\"name\" (a non-empty string) is required");
        }
        out = n->get<std::string>();
        return true;
    }

    // Reads one parameter and appends it. The duplicate check here turns what would be an
    // exception from AddParameter into an ordinary parse error.
    bool Parameter(const Json& json, const std::string& where, AnimatorController& controller) {
        if (!json.is_object()) return Fail(where, "a parameter must be a JSON object");
        AnimatorParameter p;
        if (!Name(json, where, p.Name)) return false;
        const std::string here = where + " (" + Quoted(p.Name) + ")";
        if (controller.FindParameter(p.Name) >= 0)
            return Fail(here, "a parameter of that name exists already");
        // Looked up before the loop because members may come in any order, and "default" can only
        // be read once the type is known. A missing type or one that is not a string ends in the
        // same error as an unknown word.
        const auto type = json.find("type");
        const std::string typeName = type != json.end() && type->is_string() ? type->get<std::string>() : "";
        if (typeName == "float") {
            p.Type = AnimatorParameterType::Float;
        } else if (typeName == "int") {
            p.Type = AnimatorParameterType::Int;
        } else if (typeName == "bool") {
            p.Type = AnimatorParameterType::Bool;
        } else if (typeName == "trigger") {
            p.Type = AnimatorParameterType::Trigger;
        } else {
            return Fail(here, "\"type\" must be \"float\", \"int\", \"bool\" or \"trigger\"");
        }
        for (const auto& [key, value] : json.items()) {
            if (key == "name" || key == "type") continue;
            if (key != "default") return Fail(here, "unknown member " + Quoted(key));
            // The default is read strictly by type: an int parameter takes only a 32-bit whole
            // number and a bool only true or false. Without a default, the field keeps the value
            // that AnimatorParameter gives it.
            switch (p.Type) {
                case AnimatorParameterType::Float:
                    if (!ReadJsonFiniteFloat(value, p.DefaultFloat))
                        return Fail(here, "\"default\" must be a finite number");
                    break;
                case AnimatorParameterType::Int:
                    if (!ReadJsonInt32(value, p.DefaultInt))
                        return Fail(here, "\"default\" must be a 32-bit whole number");
                    break;
                case AnimatorParameterType::Bool:
                    if (!value.is_boolean()) return Fail(here, "\"default\" must be true or false");
                    p.DefaultBool = value.get<bool>();
                    break;
                case AnimatorParameterType::Trigger:
                    return Fail(here, "a trigger has no \"default\": it starts unset");
            }
        }
        controller.AddParameter(std::move(p));
        return true;
    }

    // Reads one state and appends it. "clip" is optional: a state without one has length 0 for the
    // Animator, which lets it leave without waiting for an exit time.
    bool State(const Json& json, const std::string& where, AnimatorController& controller) {
        if (!json.is_object()) return Fail(where, "a state must be a JSON object");
        AnimatorState state;
        if (!Name(json, where, state.Name)) return false;
        const std::string here = where + " (" + Quoted(state.Name) + ")";
        if (state.Name == kAnyStateName) return Fail(here, "\"*\" stands for any state and cannot name one");
        if (controller.FindState(state.Name) >= 0) return Fail(here, "a state of that name exists already");
        for (const auto& [key, value] : json.items()) {
            if (key == "name") continue;
            if (key == "clip") {
                if (!Clip(value, here, state)) return false;
            } else if (key == "speed") {
                // Negative speeds pass here, but the Animator plays a negative product of speed
                // and parameter as 0.
                if (!ReadJsonFiniteFloat(value, state.Speed)) return Fail(here, "\"speed\" must be a number");
            } else if (key == "speedParameter") {
                // Only parameters already added can be found, which is why they are parsed first.
                // A value that is not a string gives -1 and shares the error below.
                const int p = value.is_string() ? controller.FindParameter(value.get<std::string>()) : -1;
                if (p < 0 ||
                    controller.Parameters()[static_cast<size_t>(p)].Type != AnimatorParameterType::Float) {
                    return Fail(here, "\"speedParameter\" must name a float parameter");
                }
                state.SpeedParameter = p;
            } else {
                return Fail(here, "unknown member " + Quoted(key));
            }
        }
        controller.AddState(std::move(state));
        return true;
    }

    // Accepts a clip written in place or the path of a separate one. The state's name must be set
    // already, because it becomes part of the name of a clip written in place.
    bool Clip(const Json& value, const std::string& where, AnimatorState& state) {
        if (value.is_object()) {
            std::string problem;
            // A clip inside state "Open" of door.json is named "door.json#Open", so later messages
            // can point to it although it has no file of its own.
            state.Clip = AnimationClip::Parse(_path + "#" + state.Name, value, problem);
            if (!state.Clip) return Fail(where, problem);
            return true;
        }
        if (!value.is_string() || value.get<std::string>().empty()) {
            return Fail(where, "\"clip\" must be a clip's resource path or a clip object");
        }
        const std::string clipPath = value.get<std::string>();
        // A caller may pass no clip source. Paths then fail like clips that did not load, while
        // clips written in place still work.
        state.Clip = _clips ? _clips(clipPath) : nullptr;
        if (!state.Clip) return Fail(where, "the clip " + Quoted(clipPath) + " did not load");
        return true;
    }

    // Turns a state's name into its index. It returns -2 after writing the error; callers test for
    // exactly that value, so it must stay different from kAnyState, or "*" would look like a
    // failure.
    int StateRef(const Json& json, const char* key, const std::string& where, AnimatorController& controller,
                 bool allowAny) {
        const auto v = json.find(key);
        if (v == json.end() || !v->is_string()) {
            Fail(where, Quoted(key) + " (a state's name" + (allowAny ? std::string(", or \"*\"") : "") +
                            ") is required");
            return -2;
        }
        const std::string name = v->get<std::string>();
        if (allowAny && name == kAnyStateName) return kAnyState;
        const int state = controller.FindState(name);
        if (state < 0) Fail(where, Quoted(key) + " names no state: " + Quoted(name));
        return state < 0 ? -2 : state;
    }

    // Reads one transition and appends it. Both ends are resolved before the other members, so an
    // error in them is reported first whatever the order in the file.
    bool Transition(const Json& json, const std::string& where, AnimatorController& controller) {
        if (!json.is_object()) return Fail(where, "a transition must be a JSON object");
        AnimatorTransition t;
        t.From = StateRef(json, "from", where, controller, true);
        if (t.From == -2) return false;
        // Any state can be left but not entered, so "*" is refused here.
        t.To = StateRef(json, "to", where, controller, false);
        if (t.To == -2) return false;
        for (const auto& [key, value] : json.items()) {
            if (key == "from" || key == "to") continue;
            if (key == "conditions") {
                if (!value.is_array()) return Fail(where, "\"conditions\" must be an array");
                for (size_t i = 0; i < value.size(); ++i) {
                    AnimatorCondition c;
                    if (!Condition(value[i], where + ".conditions[" + std::to_string(i) + "]", controller,
                                   c)) {
                        return false;
                    }
                    t.Conditions.push_back(c);
                }
            } else if (key == "hasExitTime") {
                if (!value.is_boolean()) return Fail(where, "\"hasExitTime\" must be true or false");
                t.HasExitTime = value.get<bool>();
            } else if (key == "exitTime") {
                // 1 is the end of the clip's first pass, and larger values count further passes.
                // The value is stored even if "hasExitTime" is false, but the Animator then does
                // not look at it.
                if (!ReadJsonFiniteFloat(value, t.ExitTime) || t.ExitTime < 0) {
                    return Fail(where, "\"exitTime\" must be a normalized time, 0 or more");
                }
            } else if (key == "duration") {
                // Accepted only as 0 and not stored, because the Animator switches states at once.
                float duration = 0;
                if (!ReadJsonFiniteFloat(value, duration) || duration != 0) {
                    return Fail(where, "\"duration\" can only be 0: transitions cut, states are not blended");
                }
            } else if (key == "canTransitionToSelf") {
                if (!value.is_boolean()) return Fail(where, "\"canTransitionToSelf\" must be true or false");
                t.CanTransitionToSelf = value.get<bool>();
            } else {
                return Fail(where, "unknown member " + Quoted(key));
            }
        }
        // Such a transition would be ready again the moment it was taken, and each step would run
        // into the Animator's transition limit. An any-state transition does not match here, as
        // "to" is always a real state.
        if (t.From == t.To && t.Conditions.empty() && !t.HasExitTime) {
            return Fail(where, "a transition from a state to itself needs a condition or an exit time");
        }
        controller.AddTransition(std::move(t));
        return true;
    }

    // Reads one condition. The parameter comes first, because its type decides which modes fit and
    // how the threshold is read.
    bool Condition(const Json& json, const std::string& where, const AnimatorController& controller,
                   AnimatorCondition& c) {
        if (!json.is_object()) return Fail(where, "a condition must be a JSON object");
        const auto p = json.find("parameter");
        if (p == json.end() || !p->is_string())
            return Fail(where, "\"parameter\" (a parameter's name) is required");
        c.Parameter = controller.FindParameter(p->get<std::string>());
        if (c.Parameter < 0)
            return Fail(where, "\"parameter\" names no parameter: " + Quoted(p->get<std::string>()));
        const AnimatorParameter& parameter = controller.Parameters()[static_cast<size_t>(c.Parameter)];
        const auto m = json.find("mode");
        const std::string mode = m != json.end() && m->is_string() ? m->get<std::string>() : "";
        bool known = false;
        // Compares with the same words that EnumName returns, so the names in files and in
        // messages cannot drift apart. A missing mode stays empty and matches none of them.
        for (AnimatorConditionMode candidate :
             {AnimatorConditionMode::Greater, AnimatorConditionMode::Less, AnimatorConditionMode::Equals,
              AnimatorConditionMode::NotEqual, AnimatorConditionMode::True, AnimatorConditionMode::False,
              AnimatorConditionMode::Trigger}) {
            if (mode == EnumName(candidate)) {
                c.Mode = candidate;
                known = true;
            }
        }
        if (!known) {
            return Fail(
                where,
                "\"mode\" must be \"greater\", \"less\", \"equals\", \"notEqual\", \"true\", \"false\" or "
                "\"trigger\"");
        }
        // Refused here with a readable text; AddTransition would throw for the same mismatch.
        if (!ConditionFits(c.Mode, parameter.Type)) {
            return Fail(where, "the mode " + Quoted(mode) + " does not fit the " +
                                   std::string(EnumName(parameter.Type)) + " parameter " +
                                   Quoted(parameter.Name));
        }
        const bool needsThreshold =
            c.Mode == AnimatorConditionMode::Greater || c.Mode == AnimatorConditionMode::Less ||
            c.Mode == AnimatorConditionMode::Equals || c.Mode == AnimatorConditionMode::NotEqual;
        bool hasThreshold = false;
        for (const auto& [key, value] : json.items()) {
            if (key == "parameter" || key == "mode") continue;
            // A threshold on a true, false or trigger condition counts as unknown, since it would
            // have no effect.
            if (key != "threshold" || !needsThreshold) return Fail(where, "unknown member " + Quoted(key));
            hasThreshold = true;
            // An int threshold is read as an integer, so 16777217 stays exact where a float would
            // round it to 16777216. A fraction such as 2.5 is meant for float parameters only.
            const bool ok = parameter.Type == AnimatorParameterType::Int
                                ? ReadJsonInt32(value, c.IntThreshold)
                                : ReadJsonFiniteFloat(value, c.Threshold);
            if (!ok) {
                return Fail(where, parameter.Type == AnimatorParameterType::Int
                                       ? "\"threshold\" must be a 32-bit whole number for an int parameter"
                                       : "\"threshold\" must be a finite number");
            }
            // Keeps both threshold fields in agreement. The Animator compares int parameters with
            // IntThreshold, so rounding in this copy does not affect the result.
            if (parameter.Type == AnimatorParameterType::Int)
                c.Threshold = static_cast<float>(c.IntThreshold);
        }
        // Without this a forgotten threshold would quietly compare with the field's default.
        if (needsThreshold && !hasThreshold)
            return Fail(where, "the mode " + Quoted(mode) + " needs a \"threshold\"");
        return true;
    }

    // References to the arguments of Parse, which live until its single statement is done. _error
    // belongs to the caller and is written only on failure.
    const std::string& _path;
    const AnimatorController::ClipSource& _clips;
    std::string& _error;
};

}  // namespace

std::string_view EnumName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    // Reached only by a value outside the enumeration, for example one cast from a number.
    return "unknown";
}

// These words are part of the file format: the parser matches "mode" against them, so changing one
// changes which documents load.
std::string_view EnumName(AnimatorConditionMode mode) {
    switch (mode) {
        case AnimatorConditionMode::Greater:
            return "greater";
        case AnimatorConditionMode::Less:
            return "less";
        case AnimatorConditionMode::Equals:
            return "equals";
        case AnimatorConditionMode::NotEqual:
            return "notEqual";
        case AnimatorConditionMode::True:
            return "true";
        case AnimatorConditionMode::False:
            return "false";
        case AnimatorConditionMode::Trigger:
            return "trigger";
    }
    return "unknown";
}

// Says which modes a parameter type allows. The Animator relies on it when it tests conditions: it
// reads Float for greater and less unless the parameter is an int, and reads Int for equality
// without looking at the type.
bool ConditionFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
            return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEqual:
            // Floats have no equality test; a file has to use greater and less for them.
            return type == AnimatorParameterType::Int;
        case AnimatorConditionMode::True:
        case AnimatorConditionMode::False:
            return type == AnimatorParameterType::Bool;
        case AnimatorConditionMode::Trigger:
            // A trigger fits this mode alone, and "true" is refused for it. Take clears only
            // parameters tested with this mode, so a trigger read as a bool would not be consumed.
            return type == AnimatorParameterType::Trigger;
    }
    return false;
}

// Returns null with error filled if the document does not fit, and leaves error untouched on
// success. The path is used in messages, as the controller's own path and in the names of clips
// written in place.
std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string path,
                                                              const nlohmann::ordered_json& document,
                                                              const ClipSource& clips, std::string& error) {
    return ControllerParser(path, clips, error).Controller(document);
}

// Names are unique, so the first match is the only one. The comparison is exact, including case,
// and -1 means not found.
int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].Name == name) return static_cast<int>(i);
    }
    return -1;
}

// "*" is not found either, because no state can carry that name; StateRef handles it before it
// asks here.
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].Name == name) return static_cast<int>(i);
    }
    return -1;
}

// Returns the index by which states and conditions refer to the parameter. It throws before
// changing anything, so a refused parameter leaves the controller as it was.
int AnimatorController::AddParameter(AnimatorParameter parameter) {
    if (parameter.Name.empty()) throw std::invalid_argument("an animator parameter needs a name");
    if (FindParameter(parameter.Name) >= 0) {
        throw std::invalid_argument("the animator parameter '" + parameter.Name + "' exists already");
    }
    _parameters.push_back(std::move(parameter));
    return static_cast<int>(_parameters.size() - 1);
}

int AnimatorController::AddState(AnimatorState state) {
    if (state.Name.empty() || state.Name == kAnyStateName) {
        throw std::invalid_argument("an animator state needs a name other than \"*\"");
    }
    if (FindState(state.Name) >= 0)
        throw std::invalid_argument("the animator state '" + state.Name + "' exists already");
    // A negative index means no speed parameter. Otherwise the parameter must have been added
    // before the state: with two parameters, 0 and 1 are possible and 2 is refused. The range is
    // tested first, so the lookup stays inside the list.
    if (state.SpeedParameter >= static_cast<int>(_parameters.size()) ||
        (state.SpeedParameter >= 0 &&
         _parameters[static_cast<size_t>(state.SpeedParameter)].Type != AnimatorParameterType::Float)) {
        throw std::invalid_argument("the speed parameter of state '" + state.Name +
                                    "' is not a float parameter");
    }
    _states.push_back(std::move(state));
    // The first state becomes the default, so a controller with states has one even if
    // SetDefaultState is not called.
    if (_defaultState < 0) _defaultState = 0;
    return static_cast<int>(_states.size() - 1);
}

void AnimatorController::SetDefaultState(int state) {
    // Throws and keeps the previous default if the index is out of range, so the Animator can
    // enter the default without checking it against the list.
    if (state < 0 || state >= static_cast<int>(_states.size())) {
        throw std::invalid_argument("the default state must be one of the controller's states");
    }
    _defaultState = state;
}

// Both states and all tested parameters must exist beforehand. The order of the calls matters too:
// among transitions due at the same moment and of the same kind, the Animator takes the one added
// first.
int AnimatorController::AddTransition(AnimatorTransition transition) {
    const int states = static_cast<int>(_states.size());
    // Only the source may be kAnyState; the target must be a real index, since the Animator enters
    // it directly.
    if ((transition.From != kAnyState && (transition.From < 0 || transition.From >= states)) ||
        transition.To < 0 || transition.To >= states) {
        throw std::invalid_argument("a transition must lead between the controller's states");
    }
    for (const AnimatorCondition& c : transition.Conditions) {
        // The Animator indexes its values with this number unchecked, so a bad one has to be
        // stopped here. Negative numbers are ruled out before the cast to size_t, which would turn
        // them into huge indices.
        if (c.Parameter < 0 || c.Parameter >= static_cast<int>(_parameters.size()) ||
            !ConditionFits(c.Mode, _parameters[static_cast<size_t>(c.Parameter)].Type)) {
            throw std::invalid_argument("a transition's condition does not fit its parameter");
        }
    }
    _transitions.push_back(std::move(transition));
    return static_cast<int>(_transitions.size() - 1);
}

}  // namespace Platform
