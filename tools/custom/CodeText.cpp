#include "tools/interface/CodeText.h"

namespace Kiro::Tools {

std::string CodeText::StringLiteral(std::string_view text) {
    static const char* digits = "0123456789abcdef";
    std::string s = "\"";
    for (char c : text) {
        unsigned char u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            s += '\\';
            s += c;
        } else if (u < 0x20 || u == 0x7F) {
            s += "\\x";
            s += digits[u >> 4];
            s += digits[u & 0xF];
            s += "\"\"";  // ends the escape, so a following hex digit is not taken into it
        } else {
            s += c;
        }
    }
    return s + "\"";
}

}  // namespace Kiro::Tools
