/*
 * Formats the parts of a trace line, appending each to the shared line buffer that Line clears,
 * fills and writes out.
 */
#include "apps/runner/Trace.h"

#include <charconv>

namespace Brewvale {

void Trace::AppendNumber(int64_t value) {
    // The longest value, -9223372036854775808, takes 20 characters, so the conversion always fits
    // and its error needs no check.
    char buffer[24];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    _line.append(buffer, end);
}

// The shortest text that reads back as the same value, so traces of the same run compare equal byte for byte.
void Trace::AppendReal(double value, bool single) {
    char buffer[32];
    // A float is narrowed back first: 0.1f then prints as 0.1, where its double value would print
    // as 0.10000000149011612.
    auto [end, error] = single ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value))
                               : std::to_chars(buffer, buffer + sizeof buffer, value);
    _line.append(buffer, end);
}

void Trace::AppendText(std::string_view text) {
    if (text.empty()) {
        _line += "\"\"";
        return;
    }
    for (char c : text) {
        switch (c) {
            case '\\':
                _line += "\\\\";
                break;
            case '\n':
                _line += "\\n";
                break;
            case '\r':
                _line += "\\r";
                break;
            case '\t':
                _line += "\\t";
                break;
            default:
                // Plain char may be signed. Without the cast, UTF-8 bytes from 0x80 up could
                // compare as negative and be escaped; they pass through unchanged, while 0x1B
                // becomes \x1b.
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                    static constexpr char kHex[] = "0123456789abcdef";
                    _line += "\\x";
                    _line += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
                    _line += kHex[static_cast<unsigned char>(c) & 0xF];
                } else {
                    _line += c;
                }
        }
    }
}

}  // namespace Brewvale
