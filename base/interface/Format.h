#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Kiro {

// An enumeration shows by its name in formatted text when its namespace
// declares `std::string_view EnumName(E)`; otherwise by its number.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumName(e) } -> std::convertible_to<std::string_view>;
};

// One argument of a composite format: "{0}", "{1,5}", "{0:D2}", "{1:F0}", "{0:n0}".
class FormatArg {
public:
    enum class Kind { Text, Signed, Unsigned, Real, Single, Boolean };

    FormatArg(bool v) : _kind(Kind::Boolean), _signed(v) {}
    template <std::signed_integral T>
    FormatArg(T v) : _kind(Kind::Signed), _signed(v) {}
    template <std::unsigned_integral T>
    requires(!std::same_as<T, bool>) FormatArg(T v) : _kind(Kind::Unsigned), _unsigned(v) {}
    FormatArg(float v) : _kind(Kind::Single), _real(v) {}
    FormatArg(double v) : _kind(Kind::Real), _real(v) {}
    FormatArg(std::string_view v) : _kind(Kind::Text), _text(v) {}
    FormatArg(const std::string& v) : _kind(Kind::Text), _text(v) {}
    // A null text formats as nothing.
    FormatArg(const char* v) : _kind(Kind::Text), _text(v ? std::string_view(v) : std::string_view()) {}
    FormatArg(char) = delete;  // ambiguous between a number and a character; convert explicitly
    template <class E>
    requires std::is_enum_v<E> FormatArg(E v) {
        if constexpr (NamedEnum<E>) {
            _kind = Kind::Text;
            _text = EnumName(v);
        } else {
            _kind = Kind::Signed;
            _signed = static_cast<int64_t>(v);
        }
    }

    // Appends this argument's text under the given format specifier (may be empty).
    void AppendTo(std::string& out, std::string_view spec) const;

private:
    Kind _kind = Kind::Text;
    int64_t _signed = 0;
    uint64_t _unsigned = 0;
    double _real = 0;
    std::string_view _text;
};

// Composite formatting: numbered placeholders with optional alignment and
// format ("{index[,width][:spec]}"), "{{" and "}}" for literal braces.
// A placeholder beyond the arguments or a malformed brace throws FormatException.
std::string FormatComposite(std::string_view format, std::span<const FormatArg> args);

inline std::string FormatComposite(std::string_view format, std::initializer_list<FormatArg> args) {
    return FormatComposite(format, std::span<const FormatArg>(args.begin(), args.size()));
}

}  // namespace Kiro
