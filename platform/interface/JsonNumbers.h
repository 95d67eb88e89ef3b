#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace Platform {

// Reading numbers out of JSON documents (templates, animation files, the
// preference file) without the silent narrowing of a plain get<>():
// a value that does not fit gives nothing, so the caller can say so.

// A whole number that fits a signed 32-bit integer.
template <class Json>
std::optional<int32_t> JsonInt32(const Json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.template get<uint64_t>();
        if (number > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
        return static_cast<int32_t>(number);
    }
    if (!value.is_number_integer()) return std::nullopt;
    const auto number = value.template get<int64_t>();
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(number);
}

// Any number made a whole one: an integer as it is, a number with a fraction
// rounded to the nearest whole number (halves to the even one); nothing when
// the result does not fit a signed 32-bit integer.
template <class Json>
std::optional<int32_t> JsonRoundedInt32(const Json& value) {
    if (!value.is_number_float()) return JsonInt32(value);
    const double rounded = std::nearbyint(value.template get<double>());
    if (!(rounded >= std::numeric_limits<int32_t>::min() && rounded <= std::numeric_limits<int32_t>::max()))
        return std::nullopt;
    return static_cast<int32_t>(rounded);
}

// A number that is a finite float: not NaN or infinite, and not so large that
// it would round to infinity (from halfway between the largest float and 2^128 on).
template <class Json>
std::optional<float> JsonFiniteFloat(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const double number = value.template get<double>();
    const double limit = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
    if (!std::isfinite(number) || std::fabs(number) >= limit) return std::nullopt;
    return static_cast<float>(number);
}

// The same, for parsers that test and store in one step: true when the value
// was read into `out` (which is left alone otherwise).
template <class Json>
bool ReadJsonInt32(const Json& value, int32_t& out) {
    const std::optional<int32_t> number = JsonInt32(value);
    if (number) out = *number;
    return number.has_value();
}

template <class Json>
bool ReadJsonFiniteFloat(const Json& value, float& out) {
    const std::optional<float> number = JsonFiniteFloat(value);
    if (number) out = *number;
    return number.has_value();
}

}  // namespace Platform
