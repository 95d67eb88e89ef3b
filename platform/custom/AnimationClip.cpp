/*
 * Turns a JSON document into an animation clip: curves of number or sprite-name keys bound to
 * named properties, and timed events. Parsing stops at the first problem, leaves a message naming
 * the clip and the spot, and yields no clip at all. The parser adds its results through the clip's
 * Add methods, and both sides use ClassifyAnimatedProperty to turn a property name into a channel
 * and axis. Keys within a curve and events within a clip are kept in time order, which the binary
 * searches rely on.
 */
#include "platform/interface/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/interface/JsonNumbers.h"

namespace Platform {
namespace {

using Json = nlohmann::ordered_json;

// A row describes a property that is split by axis. Axes is how many of x, y and z it accepts,
// counted from x, so 2 allows only x and y.
struct ChannelName {
    std::string_view Prefix;
    AnimatedChannel Channel;
    int Axes;
};

constexpr ChannelName kTransformChannels[] = {
    {"position", AnimatedChannel::LocalPosition, 3},
    {"anchoredPosition", AnimatedChannel::AnchoredPosition, 2},
    {"scale", AnimatedChannel::Scale, 3},
    {"rotation", AnimatedChannel::Rotation, 3},
    {"size", AnimatedChannel::Size, 2},
};

// Holds references to the path and the error text, so both must outlive it; Parse uses it as a
// temporary within one statement. Apart from KeyTime, a bool method that returns false has put its
// message in _error.
class ClipParser {
public:
    ClipParser(const std::string& path, std::string& error) : _path(path), _error(error) {}

    std::shared_ptr<AnimationClip> Clip(const Json& json) {
        std::shared_ptr<AnimationClip> made;
        // The pointer is already set when a later curve or event fails, so the flag decides; a
        // half-filled clip is dropped.
        return Clip(json, made) ? made : nullptr;
    }

private:
    bool Clip(const Json& json, std::shared_ptr<AnimationClip>& made) {
        if (!json.is_object()) return Fail("", "the clip must be a JSON object");
        // The length and loop members are looked up before the walk over all members, because the
        // clip is built from them and events are checked against its length. In the file they may
        // come after the curves and events.
        const auto length = json.find("length");
        float seconds = 0;
        if (length == json.end()) return Fail("", "\"length\" (seconds) is required");
        if (!ReadJsonFiniteFloat(*length, seconds) || seconds < 0) {
            return Fail("", "\"length\" must be a number of seconds, 0 or more");
        }
        bool loop = false;
        if (const auto l = json.find("loop"); l != json.end()) {
            if (!l->is_boolean()) return Fail("", "\"loop\" must be true or false");
            loop = l->get<bool>();
        }
        made = std::make_shared<AnimationClip>(_path, seconds, loop);
        for (const auto& [key, value] : json.items()) {
            if (key == "length" || key == "loop") continue;
            if (key == "curves") {
                if (!value.is_array()) return Fail("", "\"curves\" must be an array");
                for (size_t i = 0; i < value.size(); ++i) {
                    if (!Curve(value[i], "curves[" + std::to_string(i) + "]", *made)) return false;
                }
            } else if (key == "events") {
                if (!value.is_array()) return Fail("", "\"events\" must be an array");
                for (size_t i = 0; i < value.size(); ++i) {
                    if (!Event(value[i], "events[" + std::to_string(i) + "]", *made)) return false;
                }
            } else {
                return Fail("", "unknown member \"" + key + "\"");
            }
        }
        return true;
    }

    // Returns false so that callers can report and leave in one statement. An empty where stands
    // for the clip as a whole.
    bool Fail(const std::string& where, const std::string& what) {
        _error = "Animation clip '" + _path + "'" + (where.empty() ? "" : " at " + where) + ": " + what;
        return false;
    }

    // Compares with EnumName, so files must use exactly the spelling that function gives. On
    // failure out is untouched.
    bool Interpolation(const Json& value, const std::string& where, KeyInterpolation& out) {
        if (value.is_string()) {
            const std::string name = value.get<std::string>();
            for (KeyInterpolation k :
                 {KeyInterpolation::Linear, KeyInterpolation::Constant, KeyInterpolation::Cubic}) {
                if (name == EnumName(k)) {
                    out = k;
                    return true;
                }
            }
        }
        return Fail(where, "\"interpolation\" must be \"linear\", \"constant\" or \"cubic\"");
    }

    // First gathers the members, then reads the keys, because the property and interpolation may
    // come after the keys in the file and both affect how keys are read. The clip gains the curve
    // only once all its keys have passed.
    bool Curve(const Json& json, const std::string& where, AnimationClip& clip) {
        if (!json.is_object()) return Fail(where, "a curve must be a JSON object");
        AnimationClipCurve curve;
        KeyInterpolation interpolation = KeyInterpolation::Linear;
        bool interpolationGiven = false;
        const Json* keys = nullptr;
        bool hasProperty = false;
        for (const auto& [key, value] : json.items()) {
            if (key == "path") {
                if (!value.is_string()) return Fail(where, "\"path\" must be a string");
                curve.Path = value.get<std::string>();
            } else if (key == "property") {
                if (!value.is_string() || value.get<std::string>().empty()) {
                    return Fail(where, "\"property\" must be a non-empty string");
                }
                curve.Property = value.get<std::string>();
                hasProperty = true;
            } else if (key == "interpolation") {
                if (!Interpolation(value, where, interpolation)) return false;
                interpolationGiven = true;
            } else if (key == "keys") {
                keys = &value;
            } else {
                return Fail(where, "unknown member \"" + key + "\"");
            }
        }
        if (!hasProperty) return Fail(where, "\"property\" is required");
        if (!keys || !keys->is_array() || keys->empty()) {
            return Fail(where, "\"keys\" (an array of at least one key) is required");
        }
        // The first key's value settles whether the curve holds sprite names or numbers. A first
        // key without a value part counts as a number here, and the loop below refuses it.
        const bool textKeys = KeyValue(keys->front()).is_string();
        std::string problem;
        if (!ClassifyAnimatedProperty(curve.Property, textKeys, curve.Channel, curve.Axis, problem)) {
            return Fail(where, problem);
        }
        // Only an explicit linear or cubic is refused. Without the member, the Linear default
        // plays no part for sprite keys.
        if (textKeys && interpolationGiven && interpolation != KeyInterpolation::Constant) {
            return Fail(where, "sprite keys are always stepped; \"interpolation\" can only be \"constant\"");
        }
        // Minus infinity lets the first key have any finite time, negative ones included.
        float previous = -INFINITY;
        for (size_t i = 0; i < keys->size(); ++i) {
            const std::string here = where + ".keys[" + std::to_string(i) + "]";
            const Json& entry = (*keys)[i];
            float time = 0;
            const Json& value = KeyValue(entry);
            if (!KeyTime(entry, time)) {
                return Fail(here, "a key is {\"time\": t, \"value\": v, ...} or [t, v] with a finite time");
            }
            // Equal times pass, which allows a jump: with values 5 and 9 both at time 1, a linear
            // curve nears 5 before time 1 and gives 9 at time 1, as the later key wins.
            if (time < previous) {
                return Fail(here, "keys must be in time order (" + Number(time) + " comes after " +
                                      Number(previous) + ")");
            }
            previous = time;
            if (textKeys) {
                if (!value.is_string())
                    return Fail(here, "the curve's keys are sprite names; this one is not");
                // KeyTime has made sure that both time and value are there, so a size other than 2
                // means an extra member.
                if (entry.is_object() && entry.size() != 2) {
                    return Fail(here, "a sprite key has only \"time\" and \"value\"");
                }
                curve.SpriteKeys.push_back({time, value.get<std::string>()});
                continue;
            }
            Keyframe k;
            k.Time = time;
            // This is the curve's setting; KeyExtras may replace it for a key in object form,
            // while the array form has no place for extras.
            k.Interpolation = interpolation;
            if (!ReadJsonFiniteFloat(value, k.Value)) return Fail(here, "\"value\" must be a finite number");
            if (entry.is_object() && !KeyExtras(entry, here, k)) return false;
            curve.Curve.AddKey(k);
        }
        // The channel and axis found above are not handed on; the Add methods classify the
        // property again. Checking here first gives a bad file a message with its position instead
        // of the exception those methods throw.
        if (textKeys) {
            clip.AddSpriteCurve(std::move(curve.Path), std::move(curve.Property),
                                std::move(curve.SpriteKeys));
        } else {
            clip.AddCurve(std::move(curve.Path), std::move(curve.Property), std::move(curve.Curve));
        }
        return true;
    }

    // Returns the value part of a key in either form, or a JSON null when there is none. The
    // result refers into the entry or to a static, so it must not outlive the document.
    static const Json& KeyValue(const Json& entry) {
        static const Json kNone;
        if (entry.is_array() && entry.size() == 2) return entry[1];
        if (entry.is_object()) {
            const auto v = entry.find("value");
            if (v != entry.end()) return *v;
        }
        return kNone;
    }

    // An object passes only if its value is there as well, so once this returns true KeyValue has
    // a member to give.
    static bool KeyTime(const Json& entry, float& time) {
        if (entry.is_array()) return entry.size() == 2 && ReadJsonFiniteFloat(entry[0], time);
        if (!entry.is_object()) return false;
        const auto t = entry.find("time");
        return t != entry.end() && entry.contains("value") && ReadJsonFiniteFloat(*t, time);
    }

    bool KeyExtras(const Json& entry, const std::string& where, Keyframe& k) {
        for (const auto& [key, value] : entry.items()) {
            if (key == "time" || key == "value") continue;
            if (key == "interpolation") {
                if (!Interpolation(value, where, k.Interpolation)) return false;
            } else if (key == "inTangent") {
                if (!ReadJsonFiniteFloat(value, k.InTangent))
                    return Fail(where, "\"inTangent\" must be a number");
            } else if (key == "outTangent") {
                if (!ReadJsonFiniteFloat(value, k.OutTangent))
                    return Fail(where, "\"outTangent\" must be a number");
            } else {
                return Fail(where, "unknown member \"" + key + "\"");
            }
        }
        return true;
    }

    bool Event(const Json& json, const std::string& where, AnimationClip& clip) {
        if (!json.is_object()) return Fail(where, "an event must be a JSON object");
        float time = 0;
        bool hasTime = false;
        std::string function;
        int32_t argument = 0;
        for (const auto& [key, value] : json.items()) {
            if (key == "time") {
                if (!ReadJsonFiniteFloat(value, time)) return Fail(where, "\"time\" must be a finite number");
                hasTime = true;
            } else if (key == "function") {
                if (!value.is_string() || value.get<std::string>().empty()) {
                    return Fail(where, "\"function\" must be a non-empty string");
                }
                function = value.get<std::string>();
            } else if (key == "argument") {
                if (!ReadJsonInt32(value, argument))
                    return Fail(where, "\"argument\" must be a 32-bit whole number");
            } else {
                return Fail(where, "unknown member \"" + key + "\"");
            }
        }
        if (!hasTime) return Fail(where, "\"time\" is required");
        if (function.empty()) return Fail(where, "\"function\" is required");
        // Both ends count as inside: in a clip of 2 seconds an event at 2 is accepted and one at
        // 2.5 refused. The length is known here because the clip is built before its events are
        // read.
        if (time < 0 || time > clip.Length()) {
            return Fail(where, "the time " + Number(time) + " lies outside the clip (0 to " +
                                   Number(clip.Length()) + " s), so the event would never fire");
        }
        clip.AddEvent(time, std::move(function), argument);
        return true;
    }

    // Shortens the six decimals of to_string for messages: 1.500000 becomes 1.5, and 2.000000
    // loses its zeros and then the point to give 2.
    static std::string Number(float value) {
        std::string text = std::to_string(value);
        while (text.size() > 1 && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
        return text;
    }

    const std::string& _path;
    std::string& _error;
};

}  // namespace

std::string_view EnumName(AnimatedChannel channel) {
    switch (channel) {
        case AnimatedChannel::LocalPosition:
            return "LocalPosition";
        case AnimatedChannel::AnchoredPosition:
            return "AnchoredPosition";
        case AnimatedChannel::Scale:
            return "Scale";
        case AnimatedChannel::Rotation:
            return "Rotation";
        case AnimatedChannel::Size:
            return "Size";
        case AnimatedChannel::Active:
            return "Active";
        case AnimatedChannel::Float:
            return "Float";
        case AnimatedChannel::Sprite:
            return "Sprite";
    }
    return "Unknown";
}

// A head found in the table must be followed by a permitted axis: position.y gives LocalPosition
// and axis 1, while size.z and a bare position fail. The name active has its own channel and takes
// number keys only. Any other name is accepted, as Sprite or Float by the kind of key. The axis is
// reset at once, but channel is set only on success and error only on failure.
bool ClassifyAnimatedProperty(std::string_view property, bool textKeys, AnimatedChannel& channel, int& axis,
                              std::string& error) {
    axis = 0;
    const size_t dot = property.find('.');
    const std::string_view head = property.substr(0, dot);
    for (const ChannelName& name : kTransformChannels) {
        if (head != name.Prefix) continue;
        const std::string_view tail =
            dot == std::string_view::npos ? std::string_view() : property.substr(dot + 1);
        const int found = tail == "x" ? 0 : tail == "y" ? 1 : tail == "z" ? 2 : -1;
        if (found < 0 || found >= name.Axes) {
            error = "\"" + std::string(property) + "\" needs an axis: " + std::string(name.Prefix) + ".x, " +
                    std::string(name.Prefix) + ".y" +
                    (name.Axes == 3 ? " or " + std::string(name.Prefix) + ".z" : "");
            return false;
        }
        if (textKeys) {
            error = "\"" + std::string(property) + "\" takes number keys, not sprite names";
            return false;
        }
        channel = name.Channel;
        axis = found;
        return true;
    }
    if (property == "active") {
        if (textKeys) {
            error = "\"active\" takes number keys (0 or 1), not sprite names";
            return false;
        }
        channel = AnimatedChannel::Active;
        return true;
    }
    channel = textKeys ? AnimatedChannel::Sprite : AnimatedChannel::Float;
    return true;
}

float AnimationClipCurve::Evaluate(float time) const {
    return Curve.Evaluate(time);
}

// Sprites step from key to key: the last key at or before the time holds. With a at 0 and b at
// 0.5, time 0.4 gives a and 0.5 gives b; a time before the first key gives the first name. The
// reference belongs to the curve, or to a static empty string when there are no sprite keys.
const std::string& AnimationClipCurve::SpriteAt(float time) const {
    static const std::string kNone;
    if (SpriteKeys.empty()) return kNone;
    const auto next = std::upper_bound(SpriteKeys.begin(), SpriteKeys.end(), time,
                                       [](float t, const SpriteKeyframe& k) { return t < k.Time; });
    return next == SpriteKeys.begin() ? next->SpriteName : (next - 1)->SpriteName;
}

// Negative and NaN lengths become 0, since neither compares above 0.
AnimationClip::AnimationClip(std::string path, float length, bool loop)
    : Resource(StaticKind, std::move(path)), _length(length > 0 ? length : 0), _loop(loop) {}

std::shared_ptr<AnimationClip> AnimationClip::Parse(std::string path, const nlohmann::ordered_json& document,
                                                    std::string& error) {
    return ClipParser(path, error).Clip(document);
}

// Throws before the clip's list is touched, so a refused curve leaves the clip as it was.
void AnimationClip::AddCurve(std::string path, std::string property, AnimationCurve curve) {
    AnimationClipCurve c;
    std::string error;
    if (!ClassifyAnimatedProperty(property, false, c.Channel, c.Axis, error))
        throw std::invalid_argument(error);
    if (curve.Empty()) throw std::invalid_argument("the curve of \"" + property + "\" has no keys");
    if (c.Channel == AnimatedChannel::Active) {
        // An object is on or off: nothing lies between two keys.
        std::vector<Keyframe> keys = curve.Keys();
        for (Keyframe& k : keys) k.Interpolation = KeyInterpolation::Constant;
        curve = AnimationCurve(std::move(keys));
    }
    c.Path = std::move(path);
    c.Property = std::move(property);
    c.Curve = std::move(curve);
    _curves.push_back(std::move(c));
}

void AnimationClip::AddSpriteCurve(std::string path, std::string property, std::vector<SpriteKeyframe> keys) {
    AnimationClipCurve c;
    std::string error;
    if (!ClassifyAnimatedProperty(property, true, c.Channel, c.Axis, error))
        throw std::invalid_argument(error);
    if (keys.empty()) throw std::invalid_argument("the sprite curve of \"" + property + "\" has no keys");
    // The stable sort keeps keys of equal time in the order given, so the later one wins in
    // SpriteAt.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const SpriteKeyframe& a, const SpriteKeyframe& b) { return a.Time < b.Time; });
    c.Path = std::move(path);
    c.Property = std::move(property);
    c.SpriteKeys = std::move(keys);
    _curves.push_back(std::move(c));
}

// Inserts after events of the same time, so those keep the order in which they were added. The
// time is taken as given; the check against the length is made in the parser.
void AnimationClip::AddEvent(float time, std::string functionName, int32_t intParameter) {
    const auto at = std::upper_bound(_events.begin(), _events.end(), time,
                                     [](float t, const AnimationClipEvent& e) { return t < e.Time; });
    _events.insert(at, AnimationClipEvent{time, std::move(functionName), intParameter});
}

}  // namespace Platform
