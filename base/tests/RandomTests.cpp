/*
 * Checks the ranges, percentages, shuffles and strings drawn through the system's random service,
 * mostly by their properties and not by fixed values. The argument -1 draws from one shared
 * generator, while the other seeds tried here give repeatable results and leave it untouched. That
 * state outlives a single test, so the checks either hold from whatever point it has reached or
 * set it and put it back. DrawsNothing compares the state around a call, which is how a test
 * proves that a shortcut or a rejected argument consumed nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <vector>

#include "base/interface/Exceptions.h"
#include "base/interface/Random.h"
#include "base/interface/System.h"

using namespace Kiro;
using namespace Kiro::KiroSystem;

namespace {

// Checks that a call leaves the shared generator where it was.
template <class F>
bool DrawsNothing(F&& call) {
    // The copy captures the state, so equality afterwards means that no number was taken. A call
    // that throws skips the comparison, which is why the throwing cases catch inside the lambda.
    const ::Platform::RandomSource before = Random::SharedGenerator();
    call();
    return Random::SharedGenerator() == before;
}

const Random& Rand() {
    return SS::System::Random();
}

}  // namespace

TEST(Random, EmptyIntegerRangesGiveBeginWithoutDrawing) {
    struct Case {
        int32_t begin, end, expected;
    };
    // A reversed range counts as empty here, so 7 to 3 gives 7. The INT32_MAX to INT32_MIN pair
    // would overflow a 32-bit subtraction of begin from end.
    const Case cases[] = {{5, 5, 5}, {7, 3, 7}, {INT32_MAX, INT32_MIN, INT32_MAX}, {-1, -1, -1}};
    for (const Case& c : cases) {
        for (int32_t seed : {-1, 42}) {
            int32_t result = 0;
            EXPECT_TRUE(DrawsNothing([&] { result = Rand().Range(c.begin, c.end, seed); }));
            EXPECT_EQ(result, c.expected);
        }
    }
}

TEST(Random, IntegerRangesExcludeTheirEnd) {
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(Rand().Range(0, 1, -1), 0);
        EXPECT_EQ(Rand().Range(-8, -7, i), -8);
        // The width is 4294967295, which does not fit in an int32_t, so a signed 32-bit width
        // would break this draw.
        int32_t v = Rand().Range(INT32_MIN, INT32_MAX, -1);
        EXPECT_LT(v, INT32_MAX);
        v = Rand().Range(-3, 3, i);
        EXPECT_GE(v, -3);
        EXPECT_LT(v, 3);
    }
}

TEST(Random, ASeedGivesTheSameResultAndLeavesTheSharedGeneratorAlone) {
    EXPECT_TRUE(DrawsNothing([] {
        EXPECT_EQ(Rand().Range(0, 100, 42), Rand().Range(0, 100, 42));
        EXPECT_EQ(Rand().Range(0.0f, 100.0f, 42), Rand().Range(0.0f, 100.0f, 42));
        // A negative seed other than -1 is still a seed: -7 repeats its result and must not touch
        // the shared generator.
        EXPECT_EQ(Rand().PercentRandom(-7), Rand().PercentRandom(-7));
        EXPECT_EQ(Rand().IsOccure(0.5, 3), Rand().IsOccure(0.5, 3));
        std::vector<int> a(50), b(50);
        std::iota(a.begin(), a.end(), 0);
        b = a;
        Rand().Shuffle(a, 9);
        Rand().Shuffle(b, 9);
        EXPECT_EQ(a, b);
    }));
    // Seeds are not all alike.
    std::set<int32_t> seen;
    for (int32_t seed = 0; seed < 20; ++seed) seen.insert(Rand().Range(0, 1000000, seed));
    // Two seeds may fall on the same number by chance, so up to four repeats among twenty are
    // accepted.
    EXPECT_GT(seen.size(), 15u);
    // The shared generator moves on between calls.
    std::set<int32_t> shared;
    for (int i = 0; i < 20; ++i) shared.insert(Rand().Range(0, 1000000, -1));
    EXPECT_GT(shared.size(), 15u);
}

TEST(Random, FloatRangeNeverReachesItsEnd) {
    // Above 2 the 0.0000001 grid is finer than the floats, so the last grid
    // steps below end round to end itself; a range one float wide lands there
    // on most draws.
    for (float end : {2.0f, 2.5f, 3.0f, 4.0f, 10.0f, 100.0f, 200.0f, 214.7f, -0.7f, -100.0f}) {
        // The next float below end is the one value the half-open range holds, so both assertions
        // together demand exactly begin.
        const float begin = std::nextafter(end, -1000.0f);
        SCOPED_TRACE(end);
        for (int32_t seed = -1; seed < 300; ++seed) {
            float v = Rand().Range(begin, end, seed);
            ASSERT_LT(v, end);
            ASSERT_GE(v, begin);
        }
    }
    // The range is 300 wide, or 3000000000 steps of 0.0000001. That is more than an int32_t holds,
    // although each bound alone fits.
    for (int32_t seed = -1; seed < 300; ++seed) {
        float v = Rand().Range(-100.0f, 200.0f, seed);
        ASSERT_GE(v, -100.0f);
        ASSERT_LT(v, 200.0f);
    }
}

TEST(Random, FloatRangeNeverFallsBelowItsBegin) {
    // 0.7f is 0.69999998..., which truncates to the grid step below 0.7.
    for (int32_t seed = -1; seed < 300; ++seed) {
        float v = Rand().Range(0.7f, 0.7000001f, seed);
        ASSERT_GE(v, 0.7f);
        ASSERT_LT(v, 0.7000001f);
    }
}

TEST(Random, FloatRangeOnTheGrid) {
    for (int32_t seed = -1; seed < 100; ++seed) {
        ASSERT_EQ(Rand().Range(1.0f, 1.0000001f, seed), 1.0f);
        float v = Rand().Range(0.0f, 0.000001f, seed);
        // Ten steps fit below 0.000001, so scaling by 1e7 must give nearly whole numbers from 0 to
        // 9. The tolerance absorbs the rounding of the float.
        double steps = static_cast<double>(v) * 1e7;
        ASSERT_NEAR(steps, std::round(steps), 1e-3);
        ASSERT_LT(v, 0.000001f);
    }
    // Empty ranges, on the grid or as floats, give begin without drawing.
    struct Case {
        float begin, end;
    };
    // 2e-8 and 5e-8 both lie below the first grid step, so they count as equal in either order,
    // and the reversed pair gives begin instead of throwing.
    const Case empty[] = {{0.5f, 0.5f}, {0.7f, 0.7f}, {-3.25f, -3.25f}, {2e-8f, 5e-8f}, {5e-8f, 2e-8f}};
    for (const Case& c : empty) {
        float result = -1;
        EXPECT_TRUE(DrawsNothing([&] { result = Rand().Range(c.begin, c.end, -1); }));
        EXPECT_EQ(result, c.begin);
    }
}

TEST(Random, FloatRangeRejectsWhatItCannotDraw) {
    struct Case {
        float begin, end;
    };
    // Unlike integers, floats reversed by even one grid step are refused. A bound of 300 is
    // 3000000000 steps, beyond INT32_MAX, whereas 214 in the last check is 2140000000 and passes.
    const Case cases[] = {
        {2.0f, 1.0f},          {1.0000001f, 1.0f}, {0.0f, 300.0f},    {-300.0f, 0.0f},
        {std::nanf(""), 1.0f}, {0.0f, INFINITY},   {-INFINITY, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(DrawsNothing([&] {
            EXPECT_THROW(Rand().Range(c.begin, c.end, -1), ArgumentOutOfRangeException)
                << c.begin << ".." << c.end;
        }));
    }
    EXPECT_NO_THROW(Rand().Range(-214.0f, 214.0f, -1));
}

TEST(Random, PercentRandomStaysInsideItsBounds) {
    for (int32_t seed = -1; seed < 2000; ++seed) {
        double p = Rand().PercentRandom(seed);
        ASSERT_GE(p, 0.0000001);
        ASSERT_LE(p, 0.9999999);
    }
}

TEST(Random, IsOccureThresholds) {
    struct Case {
        double rate;
        bool expected;
    };
    // Rates below 0.0001 are settled as false and rates above 0.9999 as true, without a draw.
    // Rates outside 0 to 1, such as -1 and 2, follow the same rule and do not throw.
    const Case certain[] = {{0.00005, false}, {0.00009, false}, {-1.0, false}, {0.0, false},
                            {0.99995, true},  {0.99991, true},  {1.0, true},   {2.0, true}};
    for (const Case& c : certain) {
        bool result = !c.expected;
        EXPECT_TRUE(DrawsNothing([&] { result = Rand().IsOccure(c.rate, -1); })) << c.rate;
        EXPECT_EQ(result, c.expected) << c.rate;
    }
    // On the thresholds themselves a draw decides.
    EXPECT_FALSE(DrawsNothing([] { Rand().IsOccure(0.0001, -1); }));
    EXPECT_FALSE(DrawsNothing([] { Rand().IsOccure(0.9999, -1); }));
    for (int32_t seed = 0; seed < 200; ++seed) {
        // The same seed yields the same percentage in both calls, so a hit means that this
        // percentage is strictly below the rate.
        EXPECT_EQ(Rand().IsOccure(0.3, seed), Rand().PercentRandom(seed) < 0.3);
    }
}

TEST(Random, ShuffleIsAPermutation) {
    std::vector<int> list(100);
    std::iota(list.begin(), list.end(), 0);
    std::vector<int> shuffled = list;
    Rand().Shuffle(shuffled, -1);
    EXPECT_NE(shuffled, list);
    std::vector<int> sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, list);

    // Every position can receive every element: no off-by-one at either end.
    std::set<std::pair<int, int>> placed;
    for (int32_t seed = 0; seed < 400; ++seed) {
        std::vector<int> small = {0, 1, 2};
        Rand().Shuffle(small, seed);
        for (int i = 0; i < 3; ++i) placed.insert({i, small[i]});
    }
    EXPECT_EQ(placed.size(), 9u);
}

TEST(Random, ShuffleOfShortOrNullLists) {
    std::vector<std::string> empty, one = {"a"};
    EXPECT_TRUE(DrawsNothing([&] {
        Rand().Shuffle(empty, -1);
        Rand().Shuffle(&one, -1);
    }));
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<std::string>{"a"});
    std::vector<int>* none = nullptr;
    EXPECT_THROW(Rand().Shuffle(none, -1), NullReferenceException);
}

TEST(Random, RandomStringUsesTheWholeAlphabet) {
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string id = Rand().RandomString(20);
    EXPECT_EQ(id.size(), 20u);
    EXPECT_EQ(id.find_first_not_of(alphabet), std::string::npos) << id;

    std::set<char> seen;
    for (int i = 0; i < 100; ++i) {
        for (char c : Rand().RandomString(20)) seen.insert(c);
    }
    EXPECT_EQ(seen, std::set<char>(alphabet.begin(), alphabet.end()));

    EXPECT_EQ(Rand().RandomString(0), "");
    EXPECT_THROW(Rand().RandomString(-1), ArgumentOutOfRangeException);
}

TEST(Random, RandomStringDrawsFromTheSharedGenerator) {
    ::Platform::RandomSource& shared = Random::SharedGenerator();
    // Assigning through the reference replaces the shared state, so it is saved here and restored
    // at the end. The checks between are EXPECT because a failing ASSERT would return before the
    // restore.
    const ::Platform::RandomSource saved = shared;
    shared = ::Platform::RandomSource(2024);
    const std::string first = Rand().RandomString(20);
    shared = ::Platform::RandomSource(2024);
    EXPECT_EQ(Rand().RandomString(20), first);
    EXPECT_NE(Rand().RandomString(20), first);

    // A generator of the caller's own leaves the shared one where it was.
    shared = ::Platform::RandomSource(2024);
    ::Platform::RandomSource own(2024);
    EXPECT_EQ(Rand().RandomString(20, own), first);
    // This matches first only because the call with own left the shared generator at its 2024
    // start.
    EXPECT_EQ(Rand().RandomString(20), first);
    EXPECT_THROW(Rand().RandomString(-1, own), ArgumentOutOfRangeException);
    shared = saved;
}
