#pragma once

#include <concepts>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace Brewvale {

// The headless run's account of what happened, one line per event, each starting with the frame number:
//
//     12 start DemoObject.Mover
//     40 show TitleMenu
//     311 score 1200
//
// Parts are separated by single spaces. Backslashes, line breaks and other control characters inside a text
// part are escaped (\\, \n, \r, \t, \xNN), so every event stays on one line; an empty text part is written as
// "". When tracing is off a call returns before formatting anything; callers that build a costly argument ask
// `Enabled()` first.
class Trace {
public:
    Trace() = default;  // off
    explicit Trace(std::ostream& out) : _out(&out) {}

    bool Enabled() const { return _out != nullptr; }

    template <class... Parts>
    void Line(int64_t frame, const Parts&... parts) {
        if (!_out) return;
        _line.clear();
        AppendNumber(frame);
        (Append(parts), ...);
        _line += '\n';
        _out->write(_line.data(), static_cast<std::streamsize>(_line.size()));
    }

    void Flush() {
        if (_out) _out->flush();
    }

private:
    template <class T>
    void Append(const T& part) {
        _line += ' ';
        if constexpr (std::same_as<T, bool>) {
            _line += part ? "true" : "false";
        } else if constexpr (std::integral<T>) {
            AppendNumber(static_cast<int64_t>(part));
        } else if constexpr (std::floating_point<T>) {
            AppendReal(static_cast<double>(part), std::same_as<T, float>);
        } else {
            AppendText(std::string_view(part));
        }
    }
    void AppendNumber(int64_t value);
    void AppendReal(double value, bool single);
    void AppendText(std::string_view text);

    std::ostream* _out = nullptr;
    std::string _line;  // reused, so a traced frame allocates only while lines grow
};

}  // namespace Brewvale
