/*
 * Checks two readers of 32-bit whole numbers from JSON: one takes whole numbers only, the other
 * also rounds fractions. Both give nullopt for values out of range and for strings, null and
 * booleans.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/interface/JsonNumbers.h"

namespace {

using Json = nlohmann::ordered_json;

TEST(JsonNumbers, WholeNumbersOf32BitsWithAndWithoutRounding) {
    struct Case {
        const char* Text;
        std::optional<int32_t> Exact;
        std::optional<int32_t> Rounded;
    };
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The range applies after
    // rounding, so 2147483647.5 becomes 2147483648 and is refused, while -2147483648.5 becomes
    // INT32_MIN and fits.
    const Case cases[] = {
        {"7", 7, 7},
        {"-2147483648", INT32_MIN, INT32_MIN},
        {"2147483647", INT32_MAX, INT32_MAX},
        {"2147483648", std::nullopt, std::nullopt},
        {"-2147483649", std::nullopt, std::nullopt},
        {"18446744073709551615", std::nullopt, std::nullopt},
        {"2.5", std::nullopt, 2},
        {"3.5", std::nullopt, 4},
        {"-0.5", std::nullopt, 0},
        {"1.49", std::nullopt, 1},
        {"2147483647.4", std::nullopt, INT32_MAX},
        {"2147483647.5", std::nullopt, std::nullopt},
        {"-2147483648.5", std::nullopt, INT32_MIN},
        {"1e300", std::nullopt, std::nullopt},
        {"\"5\"", std::nullopt, std::nullopt},
        {"null", std::nullopt, std::nullopt},
        {"true", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const Json value = Json::parse(c.Text);
        EXPECT_EQ(Platform::JsonInt32(value), c.Exact) << c.Text;
        EXPECT_EQ(Platform::JsonRoundedInt32(value), c.Rounded) << c.Text;
    }
}

}  // namespace
