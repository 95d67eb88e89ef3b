/*
 * Builds text from composite formats such as "{0,5:F2}". FormatComposite scans the format once,
 * copies plain characters, and for each placeholder has FormatArg::AppendTo write the chosen
 * argument into a separate piece, which it then pads to the asked width. AppendTo picks the
 * conversion from the stored kind and the format letter; F and N round decimal text digit by digit
 * instead of in floating point. Malformed placeholders, bad indexes and unsupported number
 * specifiers end in FormatException.
 */
#include "base/interface/Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "base/interface/Exceptions.h"

namespace Kiro {
namespace {

// Rounds a plain decimal text ("-12.3456") to `decimals` places, halves away
// from zero, as the composite formats "F" and "N" do.
std::string RoundDecimalText(std::string text, int decimals) {
    bool negative = !text.empty() && text[0] == '-';
    if (negative) text.erase(0, 1);
    size_t dot = text.find('.');
    std::string whole = dot == std::string::npos ? text : text.substr(0, dot);
    std::string frac = dot == std::string::npos ? std::string() : text.substr(dot + 1);
    // Padding covers whole numbers too: "5" at two places has an empty fraction, becomes the
    // digits "500" and ends as "5.00".
    if (frac.size() < static_cast<size_t>(decimals)) frac.append(decimals - frac.size(), '0');
    // The first dropped digit alone decides. "-12.3456" at two places keeps 34, sees 5 and becomes
    // "-12.35".
    bool roundUp = frac.size() > static_cast<size_t>(decimals) && frac[decimals] >= '5';
    frac.resize(decimals);
    std::string digits = whole + frac;
    if (roundUp) {
        int i = static_cast<int>(digits.size()) - 1;
        for (; i >= 0; --i) {
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                break;
            }
        }
        // The carry ran past the first digit, so the number grows by one digit: "9.996" at two
        // places turns 999 into 000, then 1000, and gives "10.00".
        if (i < 0) digits.insert(digits.begin(), '1');
    }
    std::string result = digits.substr(0, digits.size() - decimals);
    if (decimals > 0) {
        result += '.';
        result.append(digits, digits.size() - decimals, std::string::npos);
    }
    // A negative value that rounds to zero loses its sign, so "-0.004" at two places gives "0.00".
    bool allZero = result.find_first_not_of("0.") == std::string::npos;
    if (negative && !allZero) result.insert(result.begin(), '-');
    return result;
}

std::string FixedText(double value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // Forty places hold every tie of a binary double at the precisions used
    // here exactly, so the rounding below sees the true digits.
    char buf[400];
    // The largest double has 309 digits before the point, so with sign, point, forty places and
    // terminator the text needs at most 352 bytes.
    std::snprintf(buf, sizeof buf, "%.40f", value);
    return RoundDecimalText(buf, decimals);
}

std::string GroupThousands(const std::string& text) {
    size_t start = text[0] == '-' ? 1 : 0;
    size_t end = text.find('.');
    if (end == std::string::npos) end = text.size();
    std::string out = text.substr(0, start);
    for (size_t i = start; i < end; ++i) {
        out += text[i];
        // A comma follows a digit when a nonzero multiple of three whole digits is still to come:
        // "-1234567.50" becomes "-1,234,567.50".
        size_t remaining = end - i - 1;
        if (remaining > 0 && remaining % 3 == 0) out += ',';
    }
    return out + text.substr(end);
}

// Reads the number after the format letter. A lone letter takes the fallback, so "F" means two
// places while "F0" means none; "F2x" and "F100" throw.
int ParsePrecision(std::string_view spec, int fallback) {
    if (spec.size() <= 1) return fallback;
    int value = 0;
    auto [ptr, ec] = std::from_chars(spec.data() + 1, spec.data() + spec.size(), value);
    if (ec != std::errc() || ptr != spec.data() + spec.size() || value > 99)
        throw FormatException("Format specifier was invalid: " + std::string(spec));
    return value;
}

// Without a precision, to_chars gives the shortest text that reads back as the same T, so the type
// matters: 0.1f prints as 0.1, but widened to double as 0.10000000149011612.
template <class T>
std::string ShortestText(T value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    char buf[64];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    (void)ec;
    std::string text(buf, ptr);
    return text == "-0" ? "0" : text;
}

}  // namespace

void FormatArg::AppendTo(std::string& out, std::string_view spec) const {
    // Clearing bit 0x20 turns a lower-case letter into upper case. A digit matches no case
    // afterwards, so a pattern such as "0.00" throws for numbers.
    char kind = spec.empty() ? '\0' : static_cast<char>(spec[0] & ~0x20);  // upper case
    bool isInteger = _kind == Kind::Signed || _kind == Kind::Unsigned;
    bool isNumber = isInteger || _kind == Kind::Real || _kind == Kind::Single;
    auto asDouble = [&] {
        return _kind == Kind::Signed     ? static_cast<double>(_signed)
               : _kind == Kind::Unsigned ? static_cast<double>(_unsigned)
                                         : _real;
    };
    auto integerText = [&] {
        return _kind == Kind::Signed ? std::to_string(_signed) : std::to_string(_unsigned);
    };

    // Text and booleans skip this block, so a specifier on them has no effect.
    if (!spec.empty() && isNumber) {
        switch (kind) {
            case 'D': {
                if (!isInteger) throw FormatException("Format specifier D needs an integer");
                std::string digits = integerText();
                // The sign is set aside so that the width counts digits only: -5 with D3 gives
                // "-005".
                bool negative = digits[0] == '-';
                if (negative) digits.erase(0, 1);
                size_t width = static_cast<size_t>(ParsePrecision(spec, 0));
                if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
                if (negative) out += '-';
                out += digits;
                return;
            }
            case 'F':
                // Integers are rounded as text, since a trip through double could lose digits
                // above 2^53.
                out += isInteger ? RoundDecimalText(integerText(), ParsePrecision(spec, 2))
                                 : FixedText(asDouble(), ParsePrecision(spec, 2));
                return;
            case 'N':
                out += GroupThousands(isInteger ? RoundDecimalText(integerText(), ParsePrecision(spec, 2))
                                                : FixedText(asDouble(), ParsePrecision(spec, 2)));
                return;
            case 'X': {
                if (!isInteger) throw FormatException("Format specifier X needs an integer");
                char buf[32];
                bool lower = spec[0] == 'x';
                // A negative value shows its 64-bit two's complement, so -1 gives sixteen F
                // digits.
                std::snprintf(buf, sizeof buf, lower ? "%llx" : "%llX",
                              static_cast<unsigned long long>(
                                  _kind == Kind::Signed ? static_cast<uint64_t>(_signed) : _unsigned));
                std::string digits = buf;
                size_t width = static_cast<size_t>(ParsePrecision(spec, 0));
                if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
                out += digits;
                return;
            }
            default:
                throw FormatException("Format specifier was invalid: " + std::string(spec));
        }
    }
    switch (_kind) {
        case Kind::Text:
            out += _text;
            break;
        case Kind::Boolean:
            out += _signed ? "True" : "False";
            break;
        case Kind::Signed:
        case Kind::Unsigned:
            out += integerText();
            break;
        case Kind::Single:
            out += ShortestText(static_cast<float>(_real));
            break;
        case Kind::Real:
            out += ShortestText(_real);
            break;
    }
}

std::string FormatComposite(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    size_t i = 0;
    auto fail = [&] {
        throw FormatException("Input string was not in a correct format: " + std::string(format));
    };
    while (i < format.size()) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            fail();
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        size_t close = format.find('}', i);
        if (close == std::string_view::npos) fail();
        std::string_view body = format.substr(i + 1, close - i - 1);
        std::string_view spec;
        // The specifier is cut off before the comma is sought, so a comma after the colon is not
        // read as a width.
        if (size_t colon = body.find(':'); colon != std::string_view::npos) {
            spec = body.substr(colon + 1);
            body = body.substr(0, colon);
        }
        int width = 0;
        if (size_t comma = body.find(','); comma != std::string_view::npos) {
            std::string_view w = body.substr(comma + 1);
            while (!w.empty() && w.front() == ' ') w.remove_prefix(1);
            auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), width);
            if (ec != std::errc() || p != w.data() + w.size()) fail();
            body = body.substr(0, comma);
        }
        while (!body.empty() && body.back() == ' ') body.remove_suffix(1);
        size_t index = 0;
        // For an unsigned type from_chars takes no minus sign, so "-1" is refused like any other
        // text that is not a number.
        auto [p, ec] = std::from_chars(body.data(), body.data() + body.size(), index);
        if (body.empty() || ec != std::errc() || p != body.data() + body.size()) fail();
        if (index >= args.size())
            throw FormatException(
                "Index (zero based) must be greater than or equal to zero and less than the size of "
                "the argument list: " +
                std::string(format));
        std::string piece;
        args[index].AppendTo(piece, spec);
        // A positive width aligns right and a negative one left: 42 under "{0,5}" gets three
        // spaces in front, under "{0,-5}" three behind. Longer pieces are not cut.
        size_t pad = static_cast<size_t>(width < 0 ? -width : width);
        if (piece.size() < pad) {
            if (width > 0)
                piece.insert(0, pad - piece.size(), ' ');
            else
                piece.append(pad - piece.size(), ' ');
        }
        out += piece;
        i = close + 1;
    }
    return out;
}

}  // namespace Kiro
