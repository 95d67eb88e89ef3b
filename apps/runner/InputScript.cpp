/*
 * Reads a script of timed inputs and hands them out frame by frame. LoadInputScript gathers the
 * file's bytes and passes them to ParseInputScript, which cuts the text into lines, the lines into
 * words and the words into events, collecting messages as it goes. The words are views into the
 * text, so the text has to outlive them. A script comes back only when no line was bad; its
 * constructor then sorts the events by frame, which the lookup by frame and the last frame both
 * rely on.
 */
#include "apps/runner/InputScript.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>

namespace Brewvale {
namespace {

// Reports no more than this many bad lines; a file of the wrong kind would otherwise give one per line.
constexpr int kMaxReported = 20;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The words of a line up to its comment.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        const size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) ++i;
        // Only blanks were left, so start is the line's size and reading line[start] below would
        // run past the end.
        if (i == start) break;
        // Looks at a word's first character only: 'press Btn#1' keeps its name whole, while 'press
        // #1' is left without one.
        if (line[start] == '#') break;
        words.push_back(line.substr(start, i - start));
    }
    return words;
}

// True only when the whole text is the number: '12x' stops at the x and fails, though value may
// already hold 12.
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
    // Needs at least one word, which ParseInputScript ensures by skipping blank lines.
    if (!ParseNumber(w[0], event.Frame) || event.Frame < 1) {
        return "the frame must be a whole number of at least 1, not " + Quoted(w[0]);
    }
    if (w.size() < 2) return "an action (tap, press or key) must follow the frame";
    const std::string_view action = w[1];
    if (action == "tap") {
        if (w.size() != 4) return "tap takes two coordinates: tap X Y";
        // from_chars also accepts 'inf' and 'nan', which the finite checks turn away.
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

InputScriptParse Unreadable(const std::string& what, const std::string& path, int error) {
    return {std::nullopt, {path + ": cannot " + what + " the input script: " + std::strerror(error)}};
}

}  // namespace

InputScript::InputScript(std::vector<InputEvent> events) : _events(std::move(events)) {
    // Has to be stable: events of one frame keep the order they were given in, which is the order
    // of their lines.
    std::stable_sort(_events.begin(), _events.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.Frame < b.Frame; });
}

std::span<const InputEvent> InputScript::EventsAt(int64_t frame) const {
    auto byFrame = [](const InputEvent& e, int64_t f) { return e.Frame < f; };
    // With events at frames 5, 5 and 9, asking for 5 gives the first two; asking for 7 lands on 9
    // and gives an empty span.
    auto first = std::lower_bound(_events.begin(), _events.end(), frame, byFrame);
    auto last = first;
    while (last != _events.end() && last->Frame == frame) ++last;
    return {first, last};
}

InputScriptParse ParseInputScript(std::string_view text, std::string_view fileName) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark some editors write

    std::vector<InputEvent> events;
    std::vector<std::string> errors;
    int reported = 0;
    int lineNumber = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Counted before blank lines are skipped, so the numbers match the file's own lines.
        ++lineNumber;
        if (line.ends_with('\r')) line.remove_suffix(1);

        const std::vector<std::string_view> words = Words(line);
        if (words.empty()) continue;

        InputEvent event;
        event.Line = lineNumber;
        if (std::string problem = ParseEvent(words, event); !problem.empty()) {
            // Counting goes on past the limit: 25 bad lines give 20 messages and then '5 more bad
            // lines'.
            if (++reported <= kMaxReported)
                errors.push_back(std::string(fileName) + ":" + std::to_string(lineNumber) + ": " + problem);
            continue;
        }
        events.push_back(std::move(event));
    }
    if (reported > kMaxReported)
        errors.push_back(std::string(fileName) + ": " + std::to_string(reported - kMaxReported) +
                         " more bad lines");
    if (reported > 0) return {std::nullopt, std::move(errors)};
    return {InputScript(std::move(events)), {}};
}

InputScriptParse LoadInputScript(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Unreadable("open", path, errno);
    std::string text;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            text.append(buffer, static_cast<size_t>(got));
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            // Saved first, because close may overwrite errno. An interrupted read never gets here;
            // the loop simply tries again.
            const int error = errno;
            ::close(fd);
            return Unreadable("read", path, error);
        }
    }
    ::close(fd);
    return ParseInputScript(text, path);
}

}  // namespace Brewvale
