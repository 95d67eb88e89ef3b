// The listener lists of the widgets: order, changes while they run, and a
// listener that throws.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/interface/UIEvent.h"
#include "platform/tests/SceneFixture.h"

using namespace Platform;

namespace {

class UIEventTest : public PlatformTesting::SceneTest {};

TEST_F(UIEventTest, ListenersRunInOrderAndChangesWhileRunningCountFromTheNextCall) {
    UIEvent<int> event;
    std::vector<std::string> calls;
    UIEvent<int>::ListenerId second = 0;
    event.AddListener([&](int v) {
        calls.push_back("first " + std::to_string(v));
        // Removing a later listener skips it at once; adding one waits for the next call.
        event.RemoveListener(second);
        event.AddListener([&](int w) { calls.push_back("added " + std::to_string(w)); });
    });
    second = event.AddListener([&](int v) { calls.push_back("second " + std::to_string(v)); });
    event.AddListener([&](int v) { calls.push_back("third " + std::to_string(v)); });
    EXPECT_EQ(event.ListenerCount(), 3u);

    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "third 1"}));
    EXPECT_EQ(event.ListenerCount(), 3u);
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "third 2", "added 2"}));
    EXPECT_FALSE(event.RemoveListener(second));
    event.RemoveAllListeners();
    calls.clear();
    event.Invoke(3);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(event.AddListener(nullptr), 0u);
}

TEST_F(UIEventTest, AListenerThatThrowsIsLoggedAndTheOthersStillRun) {
    UIEvent<> event;
    int after = 0;
    UIEvent<>::ListenerId self = 0;
    self = event.AddListener([&] {
        event.RemoveListener(self);  // a listener may remove itself while it runs
        throw std::runtime_error("broken listener");
    });
    event.AddListener([&] { ++after; });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(after, 2);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("broken listener"), std::string::npos);
}

}  // namespace
