#pragma once

#include <cstdint>

namespace Kiro::App {

// What the scene's starting component starts: the game, or an interface test.
enum class DevMode : int32_t {
    None = -1,
    NormalGame = 0,
    UITest = 1,
};

}  // namespace Kiro::App
