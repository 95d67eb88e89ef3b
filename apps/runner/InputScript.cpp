#include "apps/runner/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace Brewvale {
namespace {

// Reports no more than this many bad lines; a file of the wrong kind would otherwise give one per line.
constexpr int kMaxReported = 20;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        const size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

template <class T>
bool ParseNumber(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end;
}

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// Reads one event line; returns what is wrong with it, or nothing.
std::string ParseEvent(const std::vector<std::string_view>& w, InputEvent& event) {
    if (!ParseNumber(w[0], event.Frame) || event.Frame < 1) {
        return "the frame must be a whole number of at least 1, not " + Quoted(w[0]);
    }
    if (w.size() < 2) return "an action (tap, press or key) must follow the frame";
    const std::string_view action = w[1];
    if (action == "tap") {
        if (w.size() != 4) return "tap takes two coordinates: tap X Y";
        if (!ParseNumber(w[2], event.X) || !ParseNumber(w[3], event.Y) || !std::isfinite(event.X) ||
            !std::isfinite(event.Y)) {
            return "tap coordinates must be numbers, not " + Quoted(w[2]) + " " + Quoted(w[3]);
        }
        event.Action = InputAction::Tap;
        return {};
    }
    if (action == "press") {
        if (w.size() != 3) return "press takes one object name: press NAME";
        event.Action = InputAction::Press;
        event.Name = w[2];
        return {};
    }
    if (action == "key") {
        if (w.size() != 4) return "key takes a direction and a key: key down|up space|escape";
        if (w[2] == "down") {
            event.Action = InputAction::KeyDown;
        } else if (w[2] == "up") {
            event.Action = InputAction::KeyUp;
        } else {
            return "a key goes down or up, not " + Quoted(w[2]);
        }
        if (w[3] == "space") {
            event.Key = InputKey::Space;
        } else if (w[3] == "escape") {
            event.Key = InputKey::Escape;
        } else {
            return "the key must be space or escape, not " + Quoted(w[3]);
        }
        return {};
    }
    return "unknown action " + Quoted(action) + " (tap, press or key)";
}

}  // namespace

InputScriptParse InputScript::Parse(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark some editors write

    InputScript script;
    std::string errors;
    int reported = 0;
    int lineNumber = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        if (line.ends_with('\r')) line.remove_suffix(1);

        const std::vector<std::string_view> words = Words(line);
        if (words.empty() || words[0].starts_with('#')) continue;

        InputEvent event;
        event.Line = lineNumber;
        if (std::string problem = ParseEvent(words, event); !problem.empty()) {
            if (++reported <= kMaxReported) {
                if (!errors.empty()) errors += '\n';
                errors += "line " + std::to_string(lineNumber) + ": " + problem + " in \"" +
                          std::string(line) + "\"";
            }
            continue;
        }
        script._events.push_back(std::move(event));
    }
    if (reported > kMaxReported)
        errors += "\n(" + std::to_string(reported - kMaxReported) + " more bad lines)";
    if (reported > 0) return {std::nullopt, std::move(errors)};

    std::stable_sort(script._events.begin(), script._events.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.Frame < b.Frame; });
    return {std::move(script), {}};
}

InputScriptParse InputScript::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {std::nullopt, "cannot read the input script " + path};
    std::stringstream text;
    text << in.rdbuf();
    InputScriptParse parsed = Parse(text.str());
    if (!parsed.Script) parsed.Error = path + ":\n" + parsed.Error;
    return parsed;
}

std::span<const InputEvent> InputScript::EventsAt(int64_t frame) const {
    auto byFrame = [](const InputEvent& e, int64_t f) { return e.Frame < f; };
    auto first = std::lower_bound(_events.begin(), _events.end(), frame, byFrame);
    auto last = first;
    while (last != _events.end() && last->Frame == frame) ++last;
    return {first, last};
}

}  // namespace Brewvale
