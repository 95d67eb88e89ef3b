/*
 * Checks the text gtest prints for the vector, rectangle and colour values: whole floats come out
 * without a decimal point, and the prefixes "rgba8" and "color" tell byte colours from float ones.
 */
#include <gtest/gtest.h>

#include "platform/interface/Color.h"
#include "platform/interface/Rect.h"
#include "platform/interface/Vector2.h"

using namespace Platform;

// Without these a failing comparison shows the values as raw bytes.
TEST(Primitives, TestFailuresShowTheirValues) {
    EXPECT_EQ(::testing::PrintToString(Vector2{1.5f, -2}), "(1.5, -2)");
    EXPECT_EQ(::testing::PrintToString(Rect{1, 2, 30, 40}), "{at (1, 2), size 30 x 40}");
    EXPECT_EQ(::testing::PrintToString(RectI{-1, 2, 3, 4}), "{at (-1, 2), size 3 x 4}");
    EXPECT_EQ(::testing::PrintToString(Rgba8{255, 0, 16, 128}), "rgba8(255, 0, 16, 128)");
    EXPECT_EQ(::testing::PrintToString(Color{1, 0.5f, 0, 0.25f}), "color(1, 0.5, 0, 0.25)");
}
