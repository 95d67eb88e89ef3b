/*
 * Checks Math::Clamp for four number types and the Version type that relies on three-part numbers:
 * building, printing and parsing. The tables state the exact text or number expected, and a trace
 * names the failing row. Much of what is pinned concerns limits: crossed bounds, parts out of
 * range, negative packed numbers and input that cannot be parsed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "base/interface/Math.h"
#include "base/interface/Version.h"

using namespace Kiro::KiroSystem;

namespace {

// Uses non-fatal checks, so one wrong part does not hide the other two.
void ExpectParts(const Version& v, int32_t main, int32_t sub, int32_t debug) {
    EXPECT_EQ(v.MainVersion, main);
    EXPECT_EQ(v.SubVersion, sub);
    EXPECT_EQ(v.DebugVersion, debug);
}

}  // namespace

TEST(Math, ClampTakesMinWhenTheBoundsCross) {
    struct Case {
        int32_t value, min, max, expected;
    };
    // Crossed bounds show which test comes first: 5 in 10..0 is below min and gives 10, where
    // testing max first would give 0.
    const Case cases[] = {
        {5, 10, 0, 10}, {-1, 0, 3, 0},          {7, 0, 3, 3},          {2, 0, 3, 2},
        {0, 0, 0, 0},   {INT32_MIN, -5, 5, -5}, {INT32_MAX, -5, 5, 5}, {-20, 10, -10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " in " << c.min << ".." << c.max);
        EXPECT_EQ(Math::Clamp(c.value, c.min, c.max), c.expected);
        EXPECT_EQ(Math::Clamp(int64_t{c.value}, int64_t{c.min}, int64_t{c.max}), c.expected);
        EXPECT_EQ(
            Math::Clamp(static_cast<float>(c.value), static_cast<float>(c.min), static_cast<float>(c.max)),
            static_cast<float>(c.expected));
        EXPECT_EQ(
            Math::Clamp(static_cast<double>(c.value), static_cast<double>(c.min), static_cast<double>(c.max)),
            static_cast<double>(c.expected));
    }
    EXPECT_EQ(Math::Clamp(INT64_MAX, int64_t{0}, int64_t{1} << 40), int64_t{1} << 40);
    EXPECT_EQ(Math::Clamp(0.25f, 0.0f, 1.0f), 0.25f);
    EXPECT_TRUE(std::isnan(Math::Clamp(std::nan(""), 0.0, 1.0)));
    // A plain "value > max" is false for a NaN bound and would hand back 0.5, so this pins that
    // the NaN reaches the result.
    EXPECT_TRUE(std::isnan(Math::Clamp(0.5f, 0.0f, std::nanf(""))));
    // Fails at compile time, which also keeps Clamp usable in constant expressions.
    static_assert(Math::Clamp(150, 0, 99) == 99);
}

TEST(Version, PartsAreClampedOnlyWhenBuiltFromParts) {
    ExpectParts(Version(150, -4, 1000), 99, 0, 999);
    ExpectParts(Version(-1, 1000, -1), 0, 999, 0);
    ExpectParts(Version(1, 2, 3), 1, 2, 3);
    // A single number is split by thousands without clamping: 123456789 gives 123, 456 and 789,
    // although 123 is above the 99 allowed when building from parts.
    ExpectParts(Version(123456789), 123, 456, 789);
    ExpectParts(Version(1002003), 1, 2, 3);
    ExpectParts(Version(999), 0, 0, 999);
    // Division truncates toward zero, so each part carries the sign.
    ExpectParts(Version(-1002003), -1, -2, -3);
    EXPECT_EQ(Version(1002003), Version(1, 2, 3));
    EXPECT_FALSE(Version(1002004) == Version(1, 2, 3));
}

TEST(Version, DisplayForms) {
    struct Case {
        Version version;
        int32_t add;
        std::string text, assetBundle, mainAndSub;
        int32_t number;
    };
    // The addition changes the main part alone, and the asset bundle form ignores it: 1.2.3 plus 2
    // gives 3.002.003 and 3002003, but still 1_002_003. Padding counts digits and not the sign,
    // hence "-005".
    const Case cases[] = {
        {Version(1, 2, 3), 0, "1.002.003", "1_002_003", "1002", 1002003},
        {Version(1, 2, 3), 2, "3.002.003", "1_002_003", "3002", 3002003},
        {Version(0, 0, 1), 0, "0.000.001", "0_000_001", "0000", 1},
        {Version(99, 999, 999), 0, "99.999.999", "99_999_999", "99999", 99999999},
        {Version(12, 34, 5), -12, "0.034.005", "12_034_005", "0034", 34005},
        {Version(123456789), 0, "123.456.789", "123_456_789", "123456", 123456789},
        {Version(-5), 0, "0.000.-005", "0_000_-005", "0000", -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.version.DisplayByText(c.add), c.text);
        EXPECT_EQ(c.version.DisplayByAssetBundle(), c.assetBundle);
        EXPECT_EQ(c.version.DisplayDyTextOnlyMainAndSub(c.add), c.mainAndSub);
        EXPECT_EQ(c.version.DisplayByNumber(c.add), c.number);
        // The round trip holds only without an addition, since the number otherwise describes a
        // different version.
        if (c.add == 0) {
            EXPECT_EQ(Version(c.version.DisplayByNumber(0)), c.version);
        }
    }
    // An addition beyond the 32-bit range wraps instead of overflowing.
    EXPECT_EQ(Version(1, 0, 0).DisplayByText(INT32_MAX), std::to_string(INT32_MIN) + ".000.000");
}

TEST(Version, TryParseFromLambdaConfig) {
    struct Case {
        const char* text;
        bool parsed;
        std::string shown;
    };
    // Blanks around a part are accepted, but a blank part is not. Parsed parts are clamped, so
    // 150_2000_-1 succeeds as 99.999.000, while 2147483648, one above the int32_t maximum, fails
    // the parse.
    const Case cases[] = {
        {" 1_2_3 ", true, "1.002.003"},
        {"1_2_3", true, "1.002.003"},
        {"\t10_20_30\r\n", true, "10.020.030"},
        {"150_2000_-1", true, "99.999.000"},
        {"+1_-0_007", true, "1.000.007"},
        {"1_ 2_3", true, "1.002.003"},
        {"1_2", false, "0.000.001"},
        {"1__3", false, "0.000.001"},
        {"a_2_3", false, "0.000.001"},
        {"1_2_3_4", false, "0.000.001"},
        {"1_2_3_", false, "0.000.001"},
        {"_1_2", false, "0.000.001"},
        {"1_2_3x", false, "0.000.001"},
        {"1.2.3", false, "0.000.001"},
        {"1_2_2147483648", false, "0.000.001"},
        {"1_+-2_3", false, "0.000.001"},
        {"1_ _3", false, "0.000.001"},
        {"   ", false, "0.000.001"},
        {"", false, "0.000.001"},
        {nullptr, false, "0.000.001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        // Starts from 7.7.7 so that a failed parse is seen to overwrite the output with 0.0.1
        // instead of leaving it alone.
        Version version(7, 7, 7);
        EXPECT_EQ(Version::TryParseFromLambdaConfig(c.text, version), c.parsed);
        EXPECT_EQ(version.DisplayByText(0), c.shown);
    }
    Version version;
    EXPECT_TRUE(Version::TryParseFromLambdaConfig(std::string(" 4_5_6 "), version));
    EXPECT_EQ(version, Version(4, 5, 6));
}
