#pragma once

#include <cstdint>
#include <string_view>

#include "base/interface/EnumNames.h"

#define KIRO_VALID_RESULT(X) X(NotInit, -2) X(Error, -1) X(Success, 0) X(SuccessWithModify, 1)

namespace Kiro::App {

// The outcome of a component's self-test. Negative values are failures.
enum class ValidResult : int32_t { KIRO_VALID_RESULT(KIRO_ENUM_MEMBER) };

std::string_view EnumName(ValidResult value);

}  // namespace Kiro::App
