#pragma once

#include <cstdint>
#include <string>

namespace Kiro::AWSSDK {

// The outcome of every cloud store operation. Every code is negative, success included: compare for equality.
enum class Result : int32_t {
    Fail_Unknown = -8000,
    Fail_ByHTTP = -7999,
    Fail_TimeOut = -7998,
    Fail_NotExistItem = -7997,
    Fail_HasContainInvalidTableName = -7996,
    Fail_HasContainInvalidItem = -7995,
    Success = -7994,
};

// The code's name; the decimal value for a value that is none of the codes.
std::string EnumName(Result result);

}  // namespace Kiro::AWSSDK
