#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

#include "platform/interface/Bounds.h"
#include "platform/interface/CallStack.h"
#include "platform/interface/Color.h"
#include "platform/interface/ProcessState.h"
#include "platform/interface/Ray.h"
#include "platform/interface/Rect.h"
#include "platform/interface/Vector2.h"
#include "platform/interface/Vector4.h"

using namespace Platform;

// Without these a failing comparison shows the values as raw bytes.
TEST(Primitives, TestFailuresShowTheirValues) {
    EXPECT_EQ(::testing::PrintToString(Vector2{1.5f, -2}), "(1.5, -2)");
    EXPECT_EQ(::testing::PrintToString(Rect{1, 2, 30, 40}), "{at (1, 2), size 30 x 40}");
    EXPECT_EQ(::testing::PrintToString(RectI{-1, 2, 3, 4}), "{at (-1, 2), size 3 x 4}");
    EXPECT_EQ(::testing::PrintToString(Rgba8{255, 0, 16, 128}), "rgba8(255, 0, 16, 128)");
    EXPECT_EQ(::testing::PrintToString(Color{1, 0.5f, 0, 0.25f}), "color(1, 0.5, 0, 0.25)");
}

TEST(Primitives, BoxesRaysAndFourVectors) {
    const Bounds box({1, 2, 3}, {2, 4, 6});
    EXPECT_EQ(box.Extents, Vector3(1, 2, 3));
    EXPECT_EQ(box.Size(), Vector3(2, 4, 6));
    EXPECT_EQ(box.Min(), Vector3(0, 0, 0));
    EXPECT_TRUE(box.Contains({2, 4, 6}));
    EXPECT_FALSE(box.Contains({2, 4, 6.01f}));

    const Ray ray({1, 0, 0}, {0, 3, 4});
    EXPECT_EQ(ray.Direction, Vector3(0, 0.6f, 0.8f));
    EXPECT_EQ(ray.GetPoint(5), Vector3(1, 3, 4));
    EXPECT_EQ(Ray({1, 1, 1}, {}).Direction, Vector3());

    EXPECT_EQ(Vector4(1, 2, 3, 4) - Vector4(1, 2, 3, 0), Vector4(0, 0, 0, 4));
    EXPECT_EQ(Vector4(0, 3, 0, 4).Magnitude(), 5.0f);
    EXPECT_TRUE((std::is_same_v<Color32, Rgba8>));
}

TEST(Primitives, TheCallStackProviderCanBeReplacedAndReset) {
    EXPECT_TRUE(CurrentCallStack().empty());
    SetCallStackProvider([] { return std::vector<StackFrame>{{"a.cpp", 3}}; });
    EXPECT_EQ(CurrentCallStack(), (std::vector<StackFrame>{{"a.cpp", 3}}));
    ResetProcessState();
    EXPECT_TRUE(CurrentCallStack().empty());
}
