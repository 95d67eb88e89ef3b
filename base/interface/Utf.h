/*
 * Converts between UTF-8 and UTF-16 and counts UTF-16 units without building a string. A walker
 * holds a view, a byte position and at most one low surrogate still owed, so the viewed text must
 * outlive it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Kiro::KiroSystem {

// Walks UTF-8 text as UTF-16 code units: a character outside the Basic
// Multilingual Plane yields its two surrogates, high first; a malformed
// sequence yields U+FFFD for each byte it could not use.
class Utf16Units {
public:
    constexpr explicit Utf16Units(std::string_view utf8) : _text(utf8) {}

    constexpr bool Next(char16_t& unit) {
        // Zero can mark "nothing owed" because a low surrogate is at least 0xDC00. A NUL character
        // in the text still returns true with unit 0, so the end shows only in the return value.
        if (_pendingLow != 0) {
            unit = _pendingLow;
            _pendingLow = 0;
            return true;
        }
        if (_pos >= _text.size()) return false;
        char32_t cp = Decode();
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600 here, giving 0xD83D now and 0xDE00 on the next call.
            cp -= 0x10000;
            unit = static_cast<char16_t>(0xD800 + (cp >> 10));
            _pendingLow = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            unit = static_cast<char16_t>(cp);
        }
        return true;
    }

    static constexpr int32_t Count(std::string_view utf8) {
        Utf16Units units(utf8);
        int32_t n = 0;
        char16_t u = 0;
        while (units.Next(u)) ++n;
        return n;
    }

private:
    constexpr char32_t Decode() {
        auto byte = [&](size_t i) { return static_cast<unsigned char>(_text[i]); };
        unsigned char b0 = byte(_pos);
        if (b0 < 0x80) {
            ++_pos;
            return b0;
        }
        // 0xC0 and 0xC1 could only start overlong two-byte forms, so they are refused here and the
        // later overlong test needs no case for them.
        int extra = b0 >= 0xF0 && b0 <= 0xF4  ? 3
                    : b0 >= 0xE0 && b0 < 0xF0 ? 2
                    : b0 >= 0xC2 && b0 < 0xE0 ? 1
                                              : -1;
        if (extra < 0 || _pos + static_cast<size_t>(extra) >= _text.size()) {
            ++_pos;
            return 0xFFFD;
        }
        char32_t cp = b0 & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            unsigned char b = byte(_pos + k);
            // Only the lead byte is skipped, so E2 82 41 gives U+FFFD twice and then "A".
            if ((b & 0xC0) != 0x80) {
                ++_pos;
                return 0xFFFD;
            }
            cp = (cp << 6) | (b & 0x3F);
        }
        bool overlong = (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000);
        if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            ++_pos;
            return 0xFFFD;
        }
        _pos += static_cast<size_t>(extra) + 1;
        return cp;
    }

    std::string_view _text;
    size_t _pos = 0;
    char16_t _pendingLow = 0;
};

std::u16string Utf8ToUtf16(std::string_view utf8);
// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);

}  // namespace Kiro::KiroSystem
