#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Brewvale {

enum class InputAction { Tap, Press, KeyDown, KeyUp };
enum class InputKey { Space, Escape };

// One scripted input, delivered at the start of its frame (frames count from 1).
struct InputEvent {
    int64_t Frame = 0;
    InputAction Action = InputAction::Tap;
    float X = 0;  // Tap: design-canvas coordinates
    float Y = 0;
    std::string Name;  // Press: the button's object name
    InputKey Key = InputKey::Space;
    int Line = 0;  // where it was written
    friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

struct InputScriptParse;

// A script of inputs per frame, one event a line:
//
//     # comment
//     12 tap 315 560
//     30 press Btn_Start
//     45 key down space
//
// Blank lines and lines whose first non-blank character is '#' are skipped. Events of one frame keep the
// order of their lines; frames need not be in order.
class InputScript {
public:
    static InputScriptParse Parse(std::string_view text);
    static InputScriptParse Load(const std::string& path);

    std::span<const InputEvent> Events() const { return _events; }
    // The events of one frame, in the order of their lines.
    std::span<const InputEvent> EventsAt(int64_t frame) const;
    // The frame of the last event; 0 for an empty script.
    int64_t LastFrame() const { return _events.empty() ? 0 : _events.back().Frame; }

private:
    std::vector<InputEvent> _events;  // by frame, then by line
};

struct InputScriptParse {
    std::optional<InputScript> Script;  // unset when any line is bad
    // One line per bad line: `line 3: unknown action 'jump' in "12 jump"`.
    std::string Error;
};

}  // namespace Brewvale
