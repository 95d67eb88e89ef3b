#pragma once

#include <cstdint>

namespace Kiro::App {

// The outcome of a component's self-test. Negative values are failures.
enum class ValidResult : int32_t {
    NotInit = -2,
    Error = -1,
    Success = 0,
    SuccessWithModify = 1,
};

}  // namespace Kiro::App
