#pragma once

#include <cstdint>
#include <functional>

namespace Kiro::Game {

// What a caller of a rewarded advertisement is given once its outcome is known: a row index of
// K::App::RewardAdsResult (Success 0, Skipped 1, Failed 2, NotLoaded 3, Unknown 4).
using RewardAdsCallback = std::function<void(int32_t result)>;

// The advertisement manager's settings.
class AdsConfig {
public:
    AdsConfig() = delete;

    // After every show the turn passes to the next network.
    static constexpr bool RotationADs = true;
};

}  // namespace Kiro::Game
