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
        if (_pendingLow != 0) {
            unit = _pendingLow;
            _pendingLow = 0;
            return true;
        }
        if (_pos >= _text.size()) return false;
        char32_t cp = Decode(_text, _pos);
        if (cp >= 0x10000) {
            unit = High(cp);
            _pendingLow = Low(cp);
        } else {
            unit = static_cast<char16_t>(cp);
        }
        return true;
    }

    // Hands every code unit of the text to `sink` in order, in one pass. The
    // common forms have loops of their own, laid out so that a run of them
    // costs few instructions and one predictable branch: ASCII (all of most
    // names) eight bytes at a time, then bytewise, and three-byte characters
    // (Hangul, CJK). Everything else goes through Decode.
    template <class Sink>
    static constexpr void ForEach(std::string_view utf8, Sink&& sink) {
        const size_t size = utf8.size();
        size_t pos = 0;
        auto byte = [&](size_t i) -> uint32_t { return static_cast<unsigned char>(utf8[i]); };
        while (pos < size) {
            if (byte(pos) < 0x80) {
                // The second byte keeps a lone space between Hangul words
                // from paying for an eight-byte test.
                while (size - pos >= 8 && byte(pos + 1) < 0x80) {
                    uint32_t any = 0;
                    for (size_t k = 0; k < 8; ++k) any |= byte(pos + k);
                    if (any >= 0x80) break;
                    for (size_t k = 0; k < 8; ++k) sink(static_cast<char16_t>(byte(pos + k)));
                    pos += 8;
                }
                for (uint32_t b = 0; pos < size && (b = byte(pos)) < 0x80; ++pos)
                    sink(static_cast<char16_t>(b));
                if (pos == size) return;
            }
            if (size - pos >= 3) {
                char32_t cp = ThreeBytes(byte(pos), byte(pos + 1), byte(pos + 2));
                if (cp != 0) {
                    do {
                        sink(static_cast<char16_t>(cp));
                        pos += 3;
                    } while (size - pos >= 3 &&
                             (cp = ThreeBytes(byte(pos), byte(pos + 1), byte(pos + 2))) != 0);
                    continue;
                }
            }
            const Decoded d = DecodeApart(utf8, pos);
            pos = d.next;
            if (d.cp >= 0x10000) {
                sink(High(d.cp));
                sink(Low(d.cp));
            } else {
                sink(static_cast<char16_t>(d.cp));
            }
        }
    }

    static constexpr int32_t Count(std::string_view utf8) {
        int32_t n = 0;
        ForEach(utf8, [&](char16_t) { ++n; });
        return n;
    }

private:
    static constexpr char16_t High(char32_t cp) {
        return static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
    }
    static constexpr char16_t Low(char32_t cp) {
        return static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    }
    static constexpr bool IsTrail(uint32_t b) { return (b & 0xC0) == 0x80; }

    // The character of a well-formed three-byte sequence (Hangul, CJK), or 0;
    // without branches, so a run of them costs one branch a character.
    static constexpr char32_t ThreeBytes(uint32_t b0, uint32_t b1, uint32_t b2) {
        const uint32_t cp = ((b0 & 0x0F) << 12) | ((b1 & 0x3F) << 6) | (b2 & 0x3F);
        const bool form = (b0 & 0xF0) == 0xE0 && (((b1 & 0xC0) << 8) | (b2 & 0xC0)) == 0x8080;
        const bool shortest = cp >= 0x800 && cp - 0xD800 >= 0x800;
        return form & shortest ? cp : 0;
    }

    // Decode out of line, returning its position rather than writing through
    // a reference: either way in line, the loops above lose their registers.
    struct Decoded {
        char32_t cp;
        size_t next;
    };
    [[gnu::noinline]] static constexpr Decoded DecodeApart(std::string_view text, size_t pos) {
        const char32_t cp = Decode(text, pos);
        return {cp, pos};
    }

    // Decodes the character at `pos` and moves past it; a sequence that is
    // cut short, overlong, a surrogate or past U+10FFFF costs one byte and
    // gives U+FFFD. The three-byte form comes first: it holds Hangul and CJK.
    static constexpr char32_t Decode(std::string_view text, size_t& pos) {
        const size_t left = text.size() - pos;
        auto byte = [&](size_t i) -> uint32_t { return static_cast<unsigned char>(text[pos + i]); };
        const uint32_t b0 = byte(0);
        if (b0 < 0x80) {
            ++pos;
            return b0;
        }
        if (b0 >= 0xE0 && b0 < 0xF0) {
            if (left >= 3) {
                const char32_t cp = ThreeBytes(b0, byte(1), byte(2));
                if (cp != 0) {
                    pos += 3;
                    return cp;
                }
            }
        } else if (b0 >= 0xC2 && b0 < 0xE0) {
            if (left >= 2) {
                const uint32_t b1 = byte(1);
                if (IsTrail(b1)) {
                    pos += 2;
                    return ((b0 & 0x1F) << 6) | (b1 & 0x3F);
                }
            }
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            if (left >= 4) {
                const uint32_t b1 = byte(1), b2 = byte(2), b3 = byte(3);
                const char32_t cp =
                    ((b0 & 0x07) << 18) | ((b1 & 0x3F) << 12) | ((b2 & 0x3F) << 6) | (b3 & 0x3F);
                if (IsTrail(b1) && IsTrail(b2) && IsTrail(b3) && cp >= 0x10000 && cp <= 0x10FFFF) {
                    pos += 4;
                    return cp;
                }
            }
        }
        ++pos;
        return 0xFFFD;
    }

    std::string_view _text;
    size_t _pos = 0;
    char16_t _pendingLow = 0;
};

std::u16string Utf8ToUtf16(std::string_view utf8);
// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);

}  // namespace Kiro::KiroSystem
