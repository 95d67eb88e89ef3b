/*
 * Turns a result code into its name, for output that people read.
 */
#include "cloud/interface/Result.h"

#include <string>

namespace Kiro::AWSSDK {

std::string EnumName(Result result) {
    switch (result) {
        case Result::Fail_Unknown:
            return "Fail_Unknown";
        case Result::Fail_ByHTTP:
            return "Fail_ByHTTP";
        case Result::Fail_TimeOut:
            return "Fail_TimeOut";
        case Result::Fail_NotExistItem:
            return "Fail_NotExistItem";
        case Result::Fail_HasContainInvalidTableName:
            return "Fail_HasContainInvalidTableName";
        case Result::Fail_HasContainInvalidItem:
            return "Fail_HasContainInvalidItem";
        case Result::Success:
            return "Success";
    }
    // The switch has no default, so a value that matches none of the cases gets here and comes
    // back as its decimal number rather than as an empty text.
    return std::to_string(static_cast<int32_t>(result));
}

}  // namespace Kiro::AWSSDK
