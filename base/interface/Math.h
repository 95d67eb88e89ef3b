#pragma once

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "platform/interface/Vector2.h"
#include "platform/interface/Vector3.h"
#include "platform/interface/Vector4.h"

namespace Kiro::KiroSystem {

// Small numeric functions; no state, every operation static. Integer results
// wrap in the value's unsigned width instead of overflowing.
class Math {
public:
    // The quarter turn of the eased movements.
    static constexpr double HalfPI = 1.5707963267948966;

    // val to the power position, modulo 2^64; 1 when position <= 0.
    static uint64_t Pow(uint64_t val, int32_t position);

    // An eased rise of val toward max along a quarter sine wave that takes
    // takeTime seconds from 0 to max, advanced by this frame's delta in slices
    // of at most 0.02 s (at most 100). Within 0.005 of max it gives max. val
    // and max are meant to lie in 0..1 and takeTime to be positive; outside
    // that the result is not a number or infinite.
    static float IncreaseNormValueAndGet(float& val, float takeTime, float max);
    // The mirror image: a fall toward min.
    static float DecreaseNormValueAndGet(float& val, float takeTime, float min);

    // The counter-clockwise angle from +x in degrees, 0 <= result < 360, in
    // single precision; the zero vector gives 90.
    static float Angle(::Platform::Vector2 vector);

    // The length of the difference is below 0.0001.
    static bool Equal(::Platform::Vector2 a, ::Platform::Vector2 b);
    static bool Equal(::Platform::Vector3 a, ::Platform::Vector3 b);
    static bool Equal(::Platform::Vector4 a, ::Platform::Vector4 b);

    // order 0: the smallest; order 1: the smaller of (the larger of a and b)
    // and c, which is not always the middle one; otherwise the largest.
    static int32_t GetByOrder(int32_t order, int32_t a, int32_t b, int32_t c);

    // Flag positions: IsFlagTrue counts from 1 (position p >= 2 tests bit p-1,
    // p <= 1 bit 0), AddFlag and RemoveFlag from 0 (p >= 1 is bit p, p <= 0 bit
    // 0). A position past the value's width selects no bit: false, or the value
    // unchanged.
    static bool IsFlagTrue(uint64_t dest, int32_t position);
    static bool IsFlagTrue(int32_t dest, int32_t position);
    static uint64_t AddFlag(uint64_t dest, int32_t position);
    static uint32_t AddFlag(uint32_t dest, int32_t position);
    static uint64_t RemoveFlag(uint64_t dest, int32_t position);
    static uint32_t RemoveFlag(uint32_t dest, int32_t position);

    // The decimal digit at position (1 = units), with the sign of num; 0 for
    // position <= 0 and for positions past the number's width (11 and above for
    // 32 bits, 20 and above for 64).
    static int32_t NPositionNumber(int32_t num, int32_t position);
    static int32_t NPositionNumber(int64_t num, int32_t position);
    // num with the digit at position replaced; num unchanged for position <= 0,
    // a position past the width or a digit outside 0..9. A result that does not
    // fit the width wraps around it.
    static int32_t MakeNPositionNumber(int32_t num, int32_t position, int32_t digit);
    static int64_t MakeNPositionNumber(int64_t num, int32_t position, int32_t digit);
    // The count of decimal digits; 0 for num <= 0.
    static int32_t NumberLength(int32_t num);
    static int32_t NumberLength(int64_t num);

    // The larger of (the smaller of value and max) and min, so min wins when
    // min > max. A NaN in value or max gives NaN, as the platform's Min and Max do.
    static constexpr int32_t Clamp(int32_t value, int32_t min, int32_t max) {
        return ClampOf(value, min, max);
    }
    static constexpr int64_t Clamp(int64_t value, int64_t min, int64_t max) {
        return ClampOf(value, min, max);
    }
    static float Clamp(float value, float min, float max) { return ClampOf(value, min, max); }
    static double Clamp(double value, double min, double max) { return ClampOf(value, min, max); }

private:
    template <class T>
    static constexpr T MinOf(T a, T b) {
        if constexpr (!std::is_integral_v<T>) {
            if (std::isnan(a) || std::isnan(b)) return a + b;
        }
        return b < a ? b : a;
    }
    template <class T>
    static constexpr T MaxOf(T a, T b) {
        if constexpr (!std::is_integral_v<T>) {
            if (std::isnan(a) || std::isnan(b)) return a + b;
        }
        return a < b ? b : a;
    }
    template <class T>
    static constexpr T ClampOf(T value, T min, T max) {
        return MaxOf(MinOf(value, max), min);
    }
};

}  // namespace Kiro::KiroSystem
