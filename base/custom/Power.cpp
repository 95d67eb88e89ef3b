#include "base/interface/Power.h"

#include "base/interface/Dev.h"

namespace Kiro::KiroSystem {

template <class I>
void PowerOf<I>::Accumulation(const PowerOf& rhs) {
    if (rhs._integerPower == 0) return;
    if (rhs.IsPercent != IsPercent) Dev::LogError("Power의 IsPercent값이 같아야 Accumulation 할 수 있다");
    _integerPower = Add(_integerPower, rhs._integerPower);
    if (IsPercent) _percentPower = Fraction(_integerPower);
}

template class PowerOf<int32_t>;
template class PowerOf<int64_t>;

}  // namespace Kiro::KiroSystem
