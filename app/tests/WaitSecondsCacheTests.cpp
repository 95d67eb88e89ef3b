/*
 * Checks how WaitSecondsCache turns seconds into a whole-millisecond key and keeps one wait for
 * each key. The key is tested on its own, and sharing is tested by comparing addresses.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/interface/WaitSecondsCache.h"

namespace {

using Kiro::App::WaitSecondsCache;

TEST(WaitSecondsCacheTest, KeysAreWholeMillisecondsInSinglePrecision) {
    // Fractions of a millisecond are cut off, not rounded: 0.6995 gives 699. Times of 2.5e6
    // seconds either way exceed the range of the key and are held at its limits, and NaN gives 0.
    struct Case {
        float Seconds;
        int32_t Key;
    };
    // 0.7 and 0.29 are the values where double arithmetic would give 699 and 289.
    const Case cases[] = {{0.5f, 500},
                          {0.5004f, 500},
                          {0.0009f, 0},
                          {0.7f, 700},
                          {0.7004f, 700},
                          {0.6995f, 699},
                          {0.29f, 290},
                          {1.0f, 1000},
                          {0.0f, 0},
                          {-0.5f, -500},
                          {2.5e6f, std::numeric_limits<int32_t>::max()},
                          {-2.5e6f, std::numeric_limits<int32_t>::min()},
                          {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const Case& c : cases) EXPECT_EQ(WaitSecondsCache::KeyOf(c.Seconds), c.Key) << c.Seconds;
}

TEST(WaitSecondsCacheTest, RequestsOfOneKeyShareTheFirstWait) {
    WaitSecondsCache cache;
    const Platform::WaitSeconds& half = cache.Get(0.5f);
    const Platform::WaitSeconds& again = cache.Get(0.5004f);
    EXPECT_EQ(&half, &again);
    // The second request gets the wait made for 0.5, not one of 0.5004.
    EXPECT_EQ(again.Seconds, 0.5f);
    const Platform::WaitSeconds& other = cache.Get(0.6995f);
    EXPECT_NE(&other, &half);
    // Earlier references survive later insertions.
    for (int i = 0; i < 100; ++i) cache.Get(static_cast<float>(i));
    EXPECT_EQ(&cache.Get(0.5f), &half);
    // Keys 500 and 699 plus the 100 whole seconds from 0 to 99 make 102.
    EXPECT_EQ(cache.Count(), 102u);
}

}  // namespace
