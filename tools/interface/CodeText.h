#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Kiro::Tools {

// Text of a generated source file, written line by line with indentation.
class CodeText {
public:
    template <class... Parts>
    CodeText& Line(const Parts&... parts) {
        if constexpr (sizeof...(Parts) > 0) {
            _text.append(static_cast<size_t>(_depth) * 4, ' ');
            (Append(parts), ...);
        }
        _text += '\n';
        return *this;
    }
    CodeText& Blank() { return Line(); }
    CodeText& Raw(std::string_view text) {
        _text += text;
        return *this;
    }
    void Indent() { ++_depth; }
    void Outdent() { --_depth; }
    const std::string& Str() const { return _text; }

private:
    template <class T>
    void Append(const T& part) {
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, char> && !std::is_same_v<T, bool>) {
            _text += IntLiteral(static_cast<int64_t>(part));
        } else {
            _text += std::string_view(part);
        }
    }

public:
    // A literal of the value that stays an int for INT32_MIN too.
    static std::string IntLiteral(int64_t value) {
        if (value == INT32_MIN) return "(-2147483647 - 1)";
        return std::to_string(value);
    }
    // A C++ string literal of text, escaping what a literal cannot hold as it is.
    static std::string StringLiteral(std::string_view text);

private:
    std::string _text;
    int _depth = 0;
};

}  // namespace Kiro::Tools
