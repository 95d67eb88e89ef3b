#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Kiro::R {

// The callbacks registered for one resource bundle, by the bundle's 32-bit name hash.
struct DoAfterAssetBundleLoadComplete {
    int32_t AssetBundleRHash = 0;
    std::vector<std::function<void()>> Actions;
};

}  // namespace Kiro::R
