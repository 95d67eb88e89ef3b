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

// A script of inputs per frame, one event a line:
//
//     # comment
//     12 tap 315 560     # the start button
//     30 press Btn_Start
//     45 key down space
//
// A word that begins with '#' starts a comment to the end of its line; blank lines are skipped. Events of
// one frame keep the order of their lines; frames need not be in order.
class InputScript {
public:
    InputScript() = default;
    explicit InputScript(std::vector<InputEvent> events);

    std::span<const InputEvent> Events() const { return _events; }
    // The events of one frame, in the order of their lines.
    std::span<const InputEvent> EventsAt(int64_t frame) const;
    // The frame of the last event; 0 for an empty script.
    int64_t LastFrame() const { return _events.empty() ? 0 : _events.back().Frame; }

private:
    std::vector<InputEvent> _events;  // by frame, then by line
};

struct InputScriptParse {
    std::optional<InputScript> Script;  // unset when any line is bad or the file cannot be read
    // One line per fault, in the usual form: `run.txt:3: unknown action 'jump' (tap, press or key)`, or
    // `run.txt: cannot open the input script: No such file or directory`.
    std::vector<std::string> Errors;
};

// Reads a script's text; `fileName` only names it in the errors.
InputScriptParse ParseInputScript(std::string_view text, std::string_view fileName);
// Reads the script file; one that cannot be opened or read gives the system's reason.
InputScriptParse LoadInputScript(const std::string& path);

}  // namespace Brewvale
