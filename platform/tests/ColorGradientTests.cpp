/*
 * Evaluates gradients at times inside and outside their key range, then checks the defaults of a
 * new gradient and of one given no keys.
 */
#include <gtest/gtest.h>

#include "platform/interface/ColorGradient.h"

using namespace Platform;

namespace {

TEST(ColorGradient, BlendsBetweenItsKeysAndHoldsTheEnds) {
    ColorGradient gradient;
    // Keys out of order are sorted; alpha keys apart from colour keys.
    gradient.SetKeys({{{0, 0, 1, 1}, 1.0f}, {{1, 0, 0, 1}, 0.0f}, {{0, 1, 0, 1}, 0.5f}},
                     {{0.0f, 0.0f}, {1.0f, 1.0f}});
    struct Case {
        float Time;
        Color Expected;
    };
    // Times before 0 or after 1 hold the end key. At 0.25 the colour is halfway from red at 0 to
    // green at 0.5, while alpha runs on its own keys from 0 to 1 and so reads 0.25.
    const Case cases[] = {
        {-1, {1, 0, 0, 0}},
        {0, {1, 0, 0, 0}},
        {0.25f, {0.5f, 0.5f, 0, 0.25f}},
        {0.5f, {0, 1, 0, 0.5f}},
        {0.75f, {0, 0.5f, 0.5f, 0.75f}},
        {1, {0, 0, 1, 1}},
        {2, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Time);
        const Color got = gradient.Evaluate(c.Time);
        EXPECT_NEAR(got.R, c.Expected.R, 1e-6f);
        EXPECT_NEAR(got.G, c.Expected.G, 1e-6f);
        EXPECT_NEAR(got.B, c.Expected.B, 1e-6f);
        EXPECT_NEAR(got.A, c.Expected.A, 1e-6f);
    }
}

TEST(ColorGradient, ANewGradientRunsFromBlackToWhite) {
    const ColorGradient gradient;
    EXPECT_EQ(gradient.Evaluate(0), Color::Black());
    EXPECT_EQ(gradient.Evaluate(1), Color::White());
    EXPECT_EQ(gradient.Evaluate(0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
    ColorGradient empty;
    // Empty key lists are accepted and evaluate to white, which differs from the black-to-white
    // default above.
    empty.SetKeys({}, {});
    EXPECT_EQ(empty.Evaluate(0.3f), Color::White());
}

}  // namespace
