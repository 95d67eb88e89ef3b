#pragma once

#include <cmath>
#include <cstdint>
#include <type_traits>

namespace Kiro::KiroSystem {

// Small numeric functions; no state, every operation static.
class Math {
public:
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
