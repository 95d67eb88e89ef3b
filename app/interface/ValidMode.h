#pragma once

#include <cstdint>

namespace Kiro::App {

// How a component's self-test runs: only look, or also put right what it can.
enum class ValidMode : int32_t {
    Check = 0,
    Modify = 1,
};

}  // namespace Kiro::App
