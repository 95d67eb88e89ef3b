#include "app/interface/WaitSecondsCache.h"

#include <cmath>
#include <limits>

namespace Kiro::App {

int32_t WaitSecondsCache::KeyOf(float seconds) {
    // Step by step in float: the same sum in double gives other keys (0.7 s would be 699).
    float millis = seconds;
    millis *= 1000.0f;
    millis = std::floor(millis);
    if (std::isnan(millis)) return 0;
    // 2^31 is exact in float; anything at or beyond it would be undefined to convert.
    if (millis >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (millis < -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(millis);
}

const Platform::WaitSeconds& WaitSecondsCache::Get(float seconds) {
    // Node-based map: references to stored waits survive later insertions.
    return _waits.try_emplace(KeyOf(seconds), Platform::WaitSeconds{seconds}).first->second;
}

}  // namespace Kiro::App
