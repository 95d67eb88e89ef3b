/*
 * Converts text between UTF-8 and UTF-16, decoding through Utf16Units in one direction and joining
 * surrogate pairs by hand in the other.
 */
#include "base/interface/Utf.h"

namespace Kiro::KiroSystem {

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for well-formed input, where no character takes more UTF-16 units than UTF-8 bytes.
    out.reserve(utf8.size());
    Utf16Units units(utf8);
    char16_t u = 0;
    while (units.Next(u)) out.push_back(u);
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t cp = utf16[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            // D83D DE00 becomes 0x10000 + 0xF400 + 0x200 = 0x1F600; the low half is then skipped
            // so it is not read again as a lone surrogate.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            // A surrogate without its partner, also at the end of the text, becomes U+FFFD.
            cp = 0xFFFD;
        }
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            // U+D55C is written as ED 95 9C.
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

}  // namespace Kiro::KiroSystem
