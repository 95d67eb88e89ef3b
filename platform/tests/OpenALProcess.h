#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace PlatformTesting {

// OpenAL Soft reads its driver list once per process, so every test that picks
// a driver ("null" mixes without a sound device) runs its body in a fresh
// process of its own (the test's own process never opens a device). The body's
// failures fail the test.
inline void InOwnProcess(const char* drivers, const std::function<void()>& body) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", drivers, 1);
            body();
            std::exit(testing::Test::HasFailure() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace PlatformTesting
