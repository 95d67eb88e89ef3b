#pragma once

#include <cstdint>
#include <type_traits>

namespace Kiro::KiroSystem {

// A bonus that is either a plain integer amount or a percentage held in
// hundredths of a percent (10000 is 100 %, the fraction 1.0). Power holds a
// 32-bit amount, Power64 a 64-bit one. Integer arithmetic wraps in the
// amount's width.
template <class I>
class PowerOf {
    static_assert(std::is_same_v<I, int32_t> || std::is_same_v<I, int64_t>);

public:
    // Said when an integer operation meets a percent value, and the reverse;
    // nothing tests for it at run time.
    static constexpr const char* IntegerOnlyMessage = "이 값은 정수 사용 하는 값이다";
    static constexpr const char* PercentOnlyMessage = "이 값은 퍼센트로 사용 하는 값이다";

    bool IsPercent = false;

    PowerOf() = default;
    PowerOf(bool isPercent, I rawPower)
        : IsPercent(isPercent), _percentPower(isPercent ? Fraction(rawPower) : 0), _integerPower(rawPower) {}

    I PowerRaw() const { return _integerPower; }
    I IntegerPower() const { return _integerPower; }
    double PercentPower() const { return _percentPower; }

    void Append(I& value) const { value = Add(value, _integerPower); }
    void Append(double& value) const { value += _percentPower; }
    void Set(I& value) const { value = _integerPower; }
    void Set(double& value) const { value = _percentPower; }

    // Adds rhs's amount. A rhs of another kind (percent or not) is logged as an
    // error and added all the same; a zero amount changes nothing.
    void Accumulation(const PowerOf& rhs);

private:
    static double Fraction(I raw) { return static_cast<double>(raw) / 10000.0; }
    static I Add(I a, I b) {
        using U = std::make_unsigned_t<I>;
        return static_cast<I>(static_cast<U>(static_cast<U>(a) + static_cast<U>(b)));
    }

    double _percentPower = 0;
    I _integerPower = 0;
};

using Power = PowerOf<int32_t>;
using Power64 = PowerOf<int64_t>;

extern template class PowerOf<int32_t>;
extern template class PowerOf<int64_t>;

}  // namespace Kiro::KiroSystem
