#pragma once

#include <cstdint>
#include <string_view>

namespace Kiro::K::KiroSystem {

// The languages of the built-in texts; the value is the index of a language in
// every packed text table. `End` counts the languages and is none itself.
enum class Localization : int32_t {
    None = -1,
    US = 0,
    KR = 1,
    JP = 2,
    TW = 3,
    End = 4,
};

std::string_view EnumName(Localization value);

}  // namespace Kiro::K::KiroSystem
