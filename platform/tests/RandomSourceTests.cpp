/*
 * Pins down the random generator on three levels: its raw 32-bit output, the mapping of that
 * output to bounded integers and doubles, and the process-wide seed. Fixed seeds make each run
 * draw the same numbers, so the statistical checks cannot fail by chance. BoundedDraw takes its
 * source as a callable, which lets a script stand in for the generator and count the draws.
 * Equality of two sources compares their state and so shows whether a call drew.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <vector>

#include "platform/interface/DeviceClock.h"
#include "platform/interface/ProcessState.h"
#include "platform/interface/RandomSource.h"

using Platform::RandomSource;

TEST(RandomSource, MatchesThePcg32ReferenceSequence) {
    // The published first outputs for seed 42 on stream 54.
    RandomSource source(42, 54);
    const std::array<uint32_t, 6> expected = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                              0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (uint32_t value : expected) EXPECT_EQ(source.NextUInt32(), value);
}

TEST(RandomSource, SameSeedSameSequenceAndCopiesContinueIt) {
    RandomSource a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 32; ++i) {
        uint32_t x = a.NextUInt32();
        EXPECT_EQ(x, b.NextUInt32());
        differs |= x != c.NextUInt32();
    }
    EXPECT_TRUE(differs);
    // Copied after 32 draws, so the copy must carry the current state and not just the seed. One
    // more draw from a alone then breaks the equality.
    RandomSource copy = a;
    EXPECT_EQ(copy, a);
    EXPECT_EQ(copy.NextBelow(1000), a.NextBelow(1000));
    a.NextUInt32();
    EXPECT_FALSE(copy == a);
}

TEST(RandomSource, BoundedDrawRejectsTheBiasedSlice) {
    // For bound 2^31 + 1 the biased slice is every low half below 2^31 - 1.
    // 2 lands in it (2 * bound = 2^32 + 2, low half 2) and must be drawn again;
    // 1 is accepted and maps to 0. Without the rejection the result would be 1.
    const uint32_t bound = 0x80000001u;
    std::vector<uint32_t> script = {2, 1};
    size_t used = 0;
    EXPECT_EQ(Platform::BoundedDraw(bound, [&] { return script[used++]; }), 0u);
    EXPECT_EQ(used, 2u);

    // The top of the source maps to the top of the range in one draw.
    used = 0;
    // (2^32 - 1) * (2^31 + 1) has the high half 2^31, which is bound - 1, and the low half 2^31 -
    // 1, the first one that is accepted.
    script = {0xFFFFFFFFu};
    EXPECT_EQ(Platform::BoundedDraw(bound, [&] { return script[used++]; }), bound - 1);
    EXPECT_EQ(used, 1u);
}

TEST(RandomSource, BoundsAtTheEdges) {
    struct Case {
        int32_t begin, end;
    };
    // The end is exclusive: {INT32_MAX - 1, INT32_MAX} can give only INT32_MAX - 1. The widest
    // case spans 2^32 - 1 values, more than an int32_t difference can hold.
    const Case cases[] = {
        {INT32_MIN, INT32_MAX}, {INT32_MAX - 1, INT32_MAX}, {INT32_MIN, INT32_MIN + 1},
        {-1, 1},                {0, 1},                     {INT32_MIN, 0},
        {0, INT32_MAX},         {-3, 2},
    };
    RandomSource source(123);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.begin << ".." << c.end);
        for (int i = 0; i < 2000; ++i) {
            int32_t v = source.Range(c.begin, c.end);
            ASSERT_GE(v, c.begin);
            ASSERT_LT(v, c.end);
        }
    }
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(source.NextBelow(1), 0u);
        ASSERT_LT(source.NextBelow(0xFFFFFFFFu), 0xFFFFFFFFu);
        ASSERT_LT(source.NextBelow(0x80000001u), 0x80000001u);
    }
}

TEST(RandomSource, EmptyRangesAndZeroBoundDoNotDraw) {
    RandomSource source(5);
    const RandomSource before = source;
    EXPECT_EQ(source.Range(5, 5), 5);
    EXPECT_EQ(source.Range(7, 3), 7);
    EXPECT_EQ(source.Range(INT32_MAX, INT32_MIN), INT32_MAX);
    EXPECT_EQ(source.NextBelow(0), 0u);
    EXPECT_EQ(source, before);
}

TEST(RandomSource, SmallBoundIsEvenlyFilled) {
    RandomSource source(99);
    std::array<int, 6> counts{};
    const int draws = 60000;
    for (int i = 0; i < draws; ++i) ++counts[source.NextBelow(6)];
    for (int count : counts) {
        // A value expects 10000 hits and may have 9501 to 10499, over five standard deviations
        // (about 91) either way.
        EXPECT_GT(count, draws / 6 * 95 / 100);
        EXPECT_LT(count, draws / 6 * 105 / 100);
    }
    // A top-heavy bound: a modulo mapping would give the lower third twice the share.
    const uint32_t bound = 0xC0000000u;
    // An even spread puts 20000 of the 60000 draws here; a modulo mapping would put about 30000,
    // far past the limit of 21000.
    int lowThird = 0;
    for (int i = 0; i < draws; ++i) lowThird += source.NextBelow(bound) < bound / 3;
    EXPECT_GT(lowThird, draws / 3 * 95 / 100);
    EXPECT_LT(lowThird, draws / 3 * 105 / 100);
}

TEST(RandomSource, NextDoubleStaysInTheUnitInterval) {
    RandomSource source(1);
    double sum = 0;
    for (int i = 0; i < 10000; ++i) {
        double v = source.NextDouble();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        sum += v;
    }
    EXPECT_NEAR(sum / 10000, 0.5, 0.02);
}

TEST(RandomSource, ProcessSeedIsSetOrTakenFromTheTickCountOnce) {
    Platform::VirtualDeviceClock clock(0, 0, 12345);
    Platform::ResetProcessState();
    Platform::SetDeviceClock(&clock);

    Platform::ClearProcessSeed();
    EXPECT_EQ(Platform::ProcessSeed(), 12345u);
    clock.SetTickMs(99999);
    EXPECT_EQ(Platform::ProcessSeed(), 12345u);  // kept once taken

    Platform::SetProcessSeed(42);
    EXPECT_EQ(Platform::ProcessSeed(), 42u);

    Platform::ClearProcessSeed();
    // Clearing dropped the 42, and this read takes the tick count of the moment, 99999, not the
    // 12345 taken before.
    EXPECT_EQ(Platform::ProcessSeed(), 99999u);

    // The clock is a local registered by address, so the state is reset while it is still alive.
    Platform::ResetProcessState();
}
