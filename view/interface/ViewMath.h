#pragma once

#include <cstdint>
#include <limits>

namespace Kiro::View {

// The whole part of a non-negative ratio (a line or a frame number), kept
// inside the 32-bit integers where a plain conversion would be undefined.
inline int32_t WholePart(float value) {
    if (!(value < static_cast<float>(std::numeric_limits<int32_t>::max()))) {
        return std::numeric_limits<int32_t>::max();
    }
    if (!(value > static_cast<float>(std::numeric_limits<int32_t>::min()))) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(value);
}

}  // namespace Kiro::View
