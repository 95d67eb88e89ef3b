/*
 * Checks integer and angle helpers, the frame-timed easing pair and the Power value types, mostly
 * at the edges of their ranges where results wrap, saturate or stay unchanged. The Math and Power
 * tests work on local values, while the EasedMovement tests depend on the process-wide frame delta
 * and reset it around each test. Many float results are compared exactly, which works in the
 * easing tests because the expected value is built with the same mix of float and double steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "base/interface/Dev.h"
#include "base/interface/Math.h"
#include "base/interface/Power.h"
#include "base/interface/ProcessState.h"
#include "platform/interface/FrameClock.h"
#include "platform/interface/ProcessState.h"

using namespace Kiro;
using namespace Kiro::KiroSystem;
using ::Platform::Vector2;
using ::Platform::Vector3;
using ::Platform::Vector4;

TEST(Math, PowWrapsModulo2To64) {
    EXPECT_EQ(Math::Pow(2, 0), 1u);
    // A negative exponent gives 1, just as zero does.
    EXPECT_EQ(Math::Pow(2, -1), 1u);
    EXPECT_EQ(Math::Pow(3, 4), 81u);
    EXPECT_EQ(Math::Pow(2, 63), uint64_t{1} << 63);
    EXPECT_EQ(Math::Pow(2, 64), 0u);
    // UINT64_MAX is -1 modulo 2^64, so an even power gives 1 and an odd one, such as INT32_MAX,
    // gives UINT64_MAX back.
    EXPECT_EQ(Math::Pow(UINT64_MAX, 2), 1u);
    EXPECT_EQ(Math::Pow(UINT64_MAX, INT32_MAX), UINT64_MAX);
    EXPECT_EQ(Math::Pow(0, 5), 0u);
    // By squaring: 3^(2^30) is 3 squared thirty times, and 3^(2^31 - 1) times 3 is its square.
    uint64_t squared = 3;
    for (int i = 0; i < 30; ++i) squared *= squared;
    EXPECT_EQ(Math::Pow(3, 1 << 30), squared);
    EXPECT_EQ(Math::Pow(3, INT32_MAX) * 3, squared * squared);
}

TEST(Math, ClampSelectionAndOrder) {
    // The bounds are crossed here, 10 below and 0 above; 5 is under the lower bound, and that
    // bound wins.
    EXPECT_EQ(Math::Clamp(5, 10, 0), 10);
    EXPECT_EQ(Math::Clamp(-1, 0, 3), 0);
    EXPECT_EQ(Math::Clamp(7, 0, 3), 3);
    struct Case {
        int32_t order, a, b, c, result;
    };
    // Order 0 picks the smallest and 2 the largest. An order outside 0 to 2 also gives the
    // largest: 7 picks -1 from -1, -5, -3, and -1 picks 9 from 4, 9, 2.
    const Case cases[] = {
        {0, 3, 1, 2, 1}, {2, 3, 1, 2, 3},     {1, 1, 2, 3, 2},
        {1, 3, 2, 1, 1}, {7, -1, -5, -3, -1}, {-1, 4, 9, 2, 9},
    };
    for (const Case& c : cases) EXPECT_EQ(Math::GetByOrder(c.order, c.a, c.b, c.c), c.result);
}

TEST(Math, FlagsCountPositionsFromDifferentBases) {
    // IsFlagTrue counts bits from 1, whereas AddFlag and RemoveFlag count from 0: AddFlag(0, 1)
    // gives 2, and that bit is read back at position 2. Positions below the first are taken as the
    // first, so -4 here and -9 below both mean the lowest bit.
    EXPECT_TRUE(Math::IsFlagTrue(2, 2));
    EXPECT_FALSE(Math::IsFlagTrue(2, 1));
    EXPECT_TRUE(Math::IsFlagTrue(1, -4));
    EXPECT_TRUE(Math::IsFlagTrue(INT32_MIN, 32));
    // All 32 bits are set, yet position 33 lies past the width and reads as false instead of
    // wrapping to the lowest bit.
    EXPECT_FALSE(Math::IsFlagTrue(-1, 33));
    EXPECT_TRUE(Math::IsFlagTrue(uint64_t{1} << 63, 64));
    EXPECT_FALSE(Math::IsFlagTrue(UINT64_MAX, 65));

    EXPECT_EQ(Math::AddFlag(uint32_t{0}, 0), 1u);
    EXPECT_EQ(Math::AddFlag(uint32_t{0}, 1), 2u);
    EXPECT_EQ(Math::AddFlag(uint32_t{0}, 3), 8u);
    EXPECT_EQ(Math::AddFlag(uint32_t{0}, -9), 1u);
    EXPECT_EQ(Math::AddFlag(uint32_t{0}, 31), 0x80000000u);
    // A position past the width leaves the number as it was, for adding and for removing.
    EXPECT_EQ(Math::AddFlag(uint32_t{5}, 32), 5u);
    EXPECT_EQ(Math::AddFlag(uint64_t{0}, 63), uint64_t{1} << 63);
    EXPECT_EQ(Math::AddFlag(uint64_t{5}, 64), 5u);
    EXPECT_EQ(Math::RemoveFlag(uint32_t{15}, 0), 14u);
    EXPECT_EQ(Math::RemoveFlag(uint32_t{15}, 2), 11u);
    EXPECT_EQ(Math::RemoveFlag(uint32_t{15}, 40), 15u);
    EXPECT_EQ(Math::RemoveFlag(UINT64_MAX, 63), UINT64_MAX >> 1);
    EXPECT_EQ(Math::RemoveFlag(UINT64_MAX, INT32_MAX), UINT64_MAX);
}

TEST(Math, DecimalDigitsInTheNumbersWidth) {
    struct Case {
        int64_t num;
        int32_t position;
        int32_t digit;
    };
    // Positions count from 1 at the units, so position 3 of 12345 is 3. Position 0 and positions
    // past the last digit give 0. A digit carries the sign of its number: position 2 of -123 is
    // -2.
    const Case digits[] = {
        {12345, 3, 3}, {12345, 0, 0},       {12345, 7, 0},      {12345, 1, 5},
        {-123, 2, -2}, {INT64_MIN, 19, -9}, {INT64_MIN, 20, 0}, {INT64_MAX, 1, 7},
    };
    for (const Case& c : digits) EXPECT_EQ(Math::NPositionNumber(c.num, c.position), c.digit) << c.num;
    EXPECT_EQ(Math::NPositionNumber(INT32_MIN, 10), -2);
    EXPECT_EQ(Math::NPositionNumber(INT32_MAX, 11), 0);

    // The result is the number plus the digit difference times its place value: replacing the 4 in
    // 12345 by 9 adds 50. A value that is no single digit, or a position outside the number type's
    // digits, changes nothing.
    EXPECT_EQ(Math::MakeNPositionNumber(12345, 2, 9), 12395);
    EXPECT_EQ(Math::MakeNPositionNumber(12345, 2, 10), 12345);
    EXPECT_EQ(Math::MakeNPositionNumber(12345, 0, 1), 12345);
    // The old digit is -2, so the difference is 5 - (-2) = 7 and 70 is added: -123 becomes -53,
    // not -153.
    EXPECT_EQ(Math::MakeNPositionNumber(-123, 2, 5), -53);
    EXPECT_EQ(Math::MakeNPositionNumber(12345, 11, 1), 12345);
    EXPECT_EQ(Math::MakeNPositionNumber(int64_t{12345}, 20, 1), 12345);
    // Past the width's largest value the result wraps around it.
    EXPECT_EQ(Math::MakeNPositionNumber(INT32_MAX, 10, 9),
              static_cast<int32_t>(static_cast<uint32_t>(2147483647ull + 7000000000ull)));
    EXPECT_EQ(Math::MakeNPositionNumber(INT64_MAX, 19, 1), 1223372036854775807);
    EXPECT_EQ(Math::MakeNPositionNumber(INT64_MAX, 18, 9),
              static_cast<int64_t>(uint64_t{INT64_MAX} + 700000000000000000ull));

    // Zero and negative numbers both have length 0.
    for (auto [num, length] : {std::pair<int64_t, int32_t>{0, 0}, {9, 1}, {10, 2}, {-5, 0}, {INT64_MAX, 19}})
        EXPECT_EQ(Math::NumberLength(num), length) << num;
    EXPECT_EQ(Math::NumberLength(int32_t{1000000000}), 10);
    EXPECT_EQ(Math::NumberLength(INT32_MAX), 10);
}

TEST(Math, AngleInSinglePrecisionAndToleratedEquality) {
    struct Case {
        Vector2 v;
        float degrees;
    };
    // Degrees run from 0 up to 360 and not from -180 to 180, so (0, -1) is 270. The zero vector
    // has no direction and gives 90.
    const Case cases[] = {{{1, 0}, 0}, {{0, 1}, 90}, {{-1, 0}, 180}, {{0, -1}, 270}, {{0, 0}, 90}};
    for (const Case& c : cases) EXPECT_EQ(Math::Angle(c.v), c.degrees) << c.v.X << "," << c.v.Y;
    EXPECT_FLOAT_EQ(Math::Angle({1, 1}), 45);
    EXPECT_FLOAT_EQ(Math::Angle({1, -1}), 315);
    // The pairs here and below bracket the tolerance on one component: a difference of 0.00009
    // still counts as equal, 0.00011 does not.
    EXPECT_TRUE(Math::Equal(Vector2(0, 0), Vector2(0.00005f, 0)));
    EXPECT_FALSE(Math::Equal(Vector2(0, 0), Vector2(0.0002f, 0)));
    EXPECT_TRUE(Math::Equal(Vector3(1, 2, 3), Vector3(1, 2, 3.00009f)));
    EXPECT_FALSE(Math::Equal(Vector4(0, 0, 0, 0), Vector4(0, 0, 0, 0.00011f)));
}

namespace {

// The easing functions take their time step from the platform's frame clock, which outlives a
// single test. Resetting before and after keeps a delta set here from reaching other tests.
class EasedMovement : public testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        ::Platform::ResetProcessState();
    }
    void TearDown() override { ::Platform::ResetProcessState(); }
    static void FrameOf(float seconds) { ::Platform::Frame().BeginFrame(seconds); }
};

}  // namespace

TEST_F(EasedMovement, ARiseAdvancesInSlicesOfTheFrameDelta) {
    FrameOf(0.05f);
    float val = 0;
    // Three slices, 0.02, 0.02 and 0.01, in the same mixed precision.
    float expected = 0;
    // asin turns the current value back into a phase on the quarter sine, the slice advances that
    // phase, and sin gives the next value. The cast back to float after each slice must stay,
    // since its rounding is part of the exact comparison.
    for (float slice : {0.02f, 0.02f, 0.01f})
        expected = 1.0f * static_cast<float>(std::sin(std::asin(static_cast<double>(expected)) +
                                                      slice * Math::HalfPI / 1.0f));
    EXPECT_EQ(Math::IncreaseNormValueAndGet(val, 1, 1), expected);
    EXPECT_EQ(val, expected);
    // Taking the whole 0.05 in one step agrees only within a tolerance, because it skips the
    // rounding between slices.
    EXPECT_NEAR(val, std::sin(0.05 * Math::HalfPI), 1e-6);

    // Close enough to the top, the call returns the maximum but leaves the variable alone, so the
    // returned and the stored value can differ.
    float near = 0.996f;
    EXPECT_EQ(Math::IncreaseNormValueAndGet(near, 1, 1), 1.0f);
    EXPECT_EQ(near, 0.996f);

    // A long frame reaches the top and snaps to it, the value keeping its last slice.
    FrameOf(5.0f);
    float from = 0;
    EXPECT_EQ(Math::IncreaseNormValueAndGet(from, 1, 1), 1.0f);
    EXPECT_GE(from, 0.995f);
    EXPECT_LT(from, 1.0f);

    // Below a max under 1 the value is normalised first.
    FrameOf(0.01f);
    float half = 0.25f;
    // 0.25 under a maximum of 0.5 is normalised to 0.5, hence asin(0.5). The duration 2 divides
    // the phase step, and the result is scaled back by 0.5. A delta of 0.01 fits in one slice.
    const float step = 0.5f * static_cast<float>(std::sin(std::asin(0.5) + 0.01f * Math::HalfPI / 2.0f));
    EXPECT_EQ(Math::IncreaseNormValueAndGet(half, 2, 0.5f), step);
}

TEST_F(EasedMovement, AFallMirrorsTheRise) {
    FrameOf(0.05f);
    float val = 1;
    const float r = Math::DecreaseNormValueAndGet(val, 1, 0);
    float mirror = 0;
    // With the same frame delta, falling from 1 must equal 1 minus rising from 0, bit for bit.
    EXPECT_EQ(r, 1 - Math::IncreaseNormValueAndGet(mirror, 1, 1));
    EXPECT_EQ(val, r);
    float low = 0.204f;
    EXPECT_EQ(Math::DecreaseNormValueAndGet(low, 1, 0.2f), 0.2f);
    EXPECT_EQ(low, 0.204f);
}

TEST(Power, IntegerAndPercentValues) {
    // The raw value of a percent power counts ten-thousandths, so 2500 is 0.25. A power that is
    // not a percent reports 0 as its percent value.
    const Power percent(true, 2500);
    EXPECT_EQ(percent.PercentPower(), 0.25);
    EXPECT_EQ(percent.IntegerPower(), 2500);
    EXPECT_EQ(percent.PowerRaw(), 2500);
    const Power plain(false, 30);
    EXPECT_EQ(plain.PercentPower(), 0);
    int32_t amount = 10;
    plain.Append(amount);
    EXPECT_EQ(amount, 40);
    plain.Set(amount);
    EXPECT_EQ(amount, 30);
    double fraction = 1;
    percent.Append(fraction);
    EXPECT_EQ(fraction, 1.25);
    percent.Set(fraction);
    EXPECT_EQ(fraction, 0.25);
    int32_t top = INT32_MAX;
    // Adding past INT32_MAX wraps around to INT32_MIN instead of stopping at the top.
    Power(false, 1).Append(top);
    EXPECT_EQ(top, INT32_MIN);
}

TEST(Power, AccumulationAddsAndComplainsAboutMixedKinds) {
    CapturingLogSink log;
    // Must be in place before the first Accumulation, so that the log being empty further down
    // really covers the calls in between.
    ScopedLogSink capture(log);
    Power a(true, 2500);
    a.Accumulation(Power(true, 100));
    EXPECT_EQ(a.PowerRaw(), 2600);
    EXPECT_EQ(a.PercentPower(), 0.26);
    a.Accumulation(Power(true, 0));
    // Adding zero is silent even when the kinds differ.
    a.Accumulation(Power(false, 0));
    EXPECT_TRUE(log.Entries.empty());
    a.Accumulation(Power(false, 5));
    // A mixed kind is reported but not refused: the raw 5 is still added to 2600.
    EXPECT_EQ(a.PowerRaw(), 2605);
    EXPECT_EQ(
        log.Entries,
        (std::vector<LogEntry>{{LogLevel::Error, "Power의 IsPercent값이 같아야 Accumulation 할 수 있다"}}));

    Power64 big(false, INT64_MAX);
    big.Accumulation(Power64(false, 1));
    EXPECT_EQ(big.PowerRaw(), INT64_MIN);
    EXPECT_EQ(big.PercentPower(), 0);
    // 2^40 does not fit in 32 bits, so this checks that the percent value is computed from the
    // full 64-bit raw value.
    Power64 big64(true, int64_t{1} << 40);
    EXPECT_EQ(big64.PercentPower(), static_cast<double>(int64_t{1} << 40) / 10000.0);
}
