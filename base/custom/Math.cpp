#include "base/interface/Math.h"

#include <algorithm>
#include <limits>

#include "base/interface/System.h"
#include "base/interface/Time.h"

namespace Kiro::KiroSystem {
namespace {

template <class U>
bool TestBit(U value, int32_t bit) {
    return bit < std::numeric_limits<U>::digits && ((value >> bit) & 1u) != 0;
}

template <class U>
U WithBit(U value, int32_t position, bool set) {
    const int32_t bit = position <= 0 ? 0 : position;
    if (bit >= std::numeric_limits<U>::digits) return value;
    const U mask = static_cast<U>(U{1} << bit);
    return set ? static_cast<U>(value | mask) : static_cast<U>(value & ~mask);
}

// 10^(position-1) in the unsigned width of S; none past the width's digits.
template <class S>
bool PlaceValue(int32_t position, std::make_unsigned_t<S>& place) {
    using U = std::make_unsigned_t<S>;
    if (position <= 0 || position > std::numeric_limits<S>::digits10 + 1) return false;
    place = 1;
    for (int32_t i = 1; i < position; ++i) place = static_cast<U>(place * 10u);
    return true;
}

template <class S>
int32_t DigitAt(S num, int32_t position) {
    std::make_unsigned_t<S> place = 0;
    if (!PlaceValue<S>(position, place)) return 0;
    // Every place value of the width fits S itself: 10^digits10 is below its maximum.
    return static_cast<int32_t>((num / static_cast<S>(place)) % 10);
}

template <class S>
S WithDigit(S num, int32_t position, int32_t digit) {
    using U = std::make_unsigned_t<S>;
    U place = 0;
    if (digit < 0 || digit > 9 || !PlaceValue<S>(position, place)) return num;
    const int32_t change = digit - DigitAt(num, position);
    const U delta = static_cast<U>(static_cast<U>(static_cast<S>(change)) * place);
    return static_cast<S>(static_cast<U>(static_cast<U>(num) + delta));
}

template <class S>
int32_t DigitCount(S num) {
    int32_t count = 0;
    for (; num > 0; num /= 10) ++count;
    return count;
}

}  // namespace

uint64_t Math::Pow(uint64_t val, int32_t position) {
    uint64_t result = 1;
    uint64_t base = val;
    for (auto e = static_cast<uint32_t>(std::max(position, 0)); e != 0; e >>= 1) {
        if (e & 1u) result *= base;
        base *= base;
    }
    return result;
}

float Math::IncreaseNormValueAndGet(float& val, float takeTime, float max) {
    float dt = SS::System::Time().DeltaTime(K::TimeType::Default);
    if (val >= max - 0.005f) return max;
    for (int pass = 0; pass < 100; ++pass) {
        const float x = max > 0.995f ? val : val / max;
        const float s = std::min(dt, 0.02f);
        const double angle = std::asin(static_cast<double>(x)) + static_cast<double>(s) * HalfPI / takeTime;
        val = max * static_cast<float>(std::sin(angle));
        if (dt < 0.02f) return val;
        dt -= 0.02f;
        if (pass == 99) return val;
        if (val >= max - 0.005f) return max;
    }
    return val;
}

float Math::DecreaseNormValueAndGet(float& val, float takeTime, float min) {
    if (val <= min + 0.005f) return min;
    float t = 1 - val;
    const float r = IncreaseNormValueAndGet(t, takeTime, 1 - min);
    val = 1 - r;
    return 1 - r;
}

float Math::Angle(::Platform::Vector2 vector) {
    float d = std::atan2(vector.X, vector.Y) * 57.29578f;
    if (vector.X < 0) d += 360;
    float a = 360 - d + 90;
    if (a >= 360) a -= 360;
    return a;
}

bool Math::Equal(::Platform::Vector2 a, ::Platform::Vector2 b) {
    return (a - b).Magnitude() < 0.0001f;
}
bool Math::Equal(::Platform::Vector3 a, ::Platform::Vector3 b) {
    return (a - b).Magnitude() < 0.0001f;
}
bool Math::Equal(::Platform::Vector4 a, ::Platform::Vector4 b) {
    return (a - b).Magnitude() < 0.0001f;
}

int32_t Math::GetByOrder(int32_t order, int32_t a, int32_t b, int32_t c) {
    if (order == 0) return std::min({a, b, c});
    if (order == 1) return std::min(std::max(a, b), c);
    return std::max({a, b, c});
}

bool Math::IsFlagTrue(uint64_t dest, int32_t position) {
    return TestBit(dest, position >= 2 ? position - 1 : 0);
}
bool Math::IsFlagTrue(int32_t dest, int32_t position) {
    return TestBit(static_cast<uint32_t>(dest), position >= 2 ? position - 1 : 0);
}
uint64_t Math::AddFlag(uint64_t dest, int32_t position) {
    return WithBit(dest, position, true);
}
uint32_t Math::AddFlag(uint32_t dest, int32_t position) {
    return WithBit(dest, position, true);
}
uint64_t Math::RemoveFlag(uint64_t dest, int32_t position) {
    return WithBit(dest, position, false);
}
uint32_t Math::RemoveFlag(uint32_t dest, int32_t position) {
    return WithBit(dest, position, false);
}

int32_t Math::NPositionNumber(int32_t num, int32_t position) {
    return DigitAt(num, position);
}
int32_t Math::NPositionNumber(int64_t num, int32_t position) {
    return DigitAt(num, position);
}
int32_t Math::MakeNPositionNumber(int32_t num, int32_t position, int32_t digit) {
    return WithDigit(num, position, digit);
}
int64_t Math::MakeNPositionNumber(int64_t num, int32_t position, int32_t digit) {
    return WithDigit(num, position, digit);
}
int32_t Math::NumberLength(int32_t num) {
    return DigitCount(num);
}
int32_t Math::NumberLength(int64_t num) {
    return DigitCount(num);
}

}  // namespace Kiro::KiroSystem
