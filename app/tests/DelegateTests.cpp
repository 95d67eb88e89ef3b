/*
 * Compares and calls Action, a callable made from a method with its target or from a free
 * function, and checks that it refuses to run once a component target is destroyed. Plain and
 * Ticker are the targets and count their calls.
 */
#include <gtest/gtest.h>

#include "app/interface/Delegate.h"
#include "platform/interface/GameObject.h"
#include "platform/interface/Ref.h"
#include "platform/interface/Scene.h"

namespace {

using Kiro::App::Action;

int s_free = 0;
void FreeTick() {
    ++s_free;
}
// Only compared, not called: it has the signature of FreeTick, so the inequality rests on the
// function itself.
void OtherFree() {}

struct Plain {
    int Count = 0;
    void Tick() { ++Count; }
    void Other() {}
};

class Ticker : public Platform::Component {
public:
    int Count = 0;
    void Tick() { ++Count; }
};

TEST(DelegateTest, EqualityIsSameTargetAndSameMethod) {
    Plain a, b;
    EXPECT_EQ(Action::Of<&Plain::Tick>(&a), Action::Of<&Plain::Tick>(&a));
    EXPECT_FALSE(Action::Of<&Plain::Tick>(&a) == Action::Of<&Plain::Tick>(&b));
    EXPECT_FALSE(Action::Of<&Plain::Tick>(&a) == Action::Of<&Plain::Other>(&a));
    EXPECT_EQ(Action::Of<&FreeTick>(), Action::Of<&FreeTick>());
    EXPECT_FALSE(Action::Of<&FreeTick>() == Action::Of<&OtherFree>());
    EXPECT_FALSE(static_cast<bool>(Action()));

    Action call = Action::Of<&Plain::Tick>(&a);
    call();
    call();
    EXPECT_EQ(a.Count, 2);
    // The counter is static and keeps its value when the test is repeated in one process.
    s_free = 0;
    Action::Of<&FreeTick>()();
    EXPECT_EQ(s_free, 1);
}

TEST(DelegateTest, DestroyedComponentTargetIsRefusedNotCalled) {
    Platform::Scene scene;
    Platform::Scene* previous = Platform::Scene::SetActive(&scene);
    Ticker* ticker = Platform::GameObject::Create("T")->AddComponent<Ticker>();
    const Action tick = Action::Of<&Ticker::Tick>(ticker);
    tick();
    EXPECT_EQ(ticker->Count, 1);
    EXPECT_TRUE(tick.TargetAlive());

    // From here on ticker must not be read; only the delegate is asked.
    scene.DestroyImmediate(&ticker->Owner());
    EXPECT_FALSE(tick.TargetAlive());
    EXPECT_THROW(tick(), Platform::MissingReferenceException);
    // An empty Action throws the same exception as one whose target is gone.
    EXPECT_THROW(Action()(), Platform::MissingReferenceException);

    // A new component, even at the old address, is another target.
    Ticker* next = Platform::GameObject::Create("T")->AddComponent<Ticker>();
    EXPECT_FALSE(tick == Action::Of<&Ticker::Tick>(next));
    // The scene is a local object, so the previous one is made active again before it goes out of
    // scope.
    Platform::Scene::SetActive(previous);
}

}  // namespace
