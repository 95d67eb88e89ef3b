/*
 * Checks the order in which an UpdateRegistryList calls its components, and what adding, removing,
 * destroying or throwing does to that order. Each fake component logs its name when called, and
 * the Run helper returns the log of one run, so most expectations are simply a list of names.
 * Tests that care about the reuse of slots also read Entries(), where the index of an entry
 * matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/interface/UpdateRegistryList.h"
#include "platform/interface/GameObject.h"
#include "platform/interface/ProcessState.h"
#include "platform/interface/Scene.h"

namespace {

using Kiro::App::Action;

// Shared by all fake components, so a test that reads it after calling list.Run() directly has to
// clear it first.
std::vector<std::string> s_calls;

// Stands in for a framework component: what the list needs of one.
class FakeBehaviour : public Platform::Component {
public:
    bool Can = true;
    // Runs inside Tick after the name is logged, so a component whose hook throws or changes the
    // list still appears in the log.
    std::function<void()> During;

    bool CanUpdate() const { return Can; }
    void Tick() {
        s_calls.push_back(Name());
        if (During) During();
    }
    void Other() { s_calls.push_back(Name() + ".Other"); }
};

using List = Kiro::App::UpdateRegistryList<FakeBehaviour>;

class UpdateRegistryListTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::ResetProcessState();
        // Create is given no scene, so the fixture's scene is made active before a test builds any
        // object.
        Platform::Scene::SetActive(&_scene);
        s_calls.clear();
    }
    void TearDown() override {
        // The objects go first, while the scene and the platform state they were made under still
        // exist.
        _scene.DestroyAllImmediate();
        Platform::ResetProcessState();
    }
    // The caller does not own the result: tests never delete it, and TearDown empties the scene.
    FakeBehaviour* Make(const std::string& name, Platform::GameObject* parent = nullptr) {
        return Platform::GameObject::Create(name, parent)->AddComponent<FakeBehaviour>();
    }
    // Builds a new Action on each call. Remove can still find the entry, because the match goes by
    // object and method.
    static Action TickOf(FakeBehaviour* b) { return Action::Of<&FakeBehaviour::Tick>(b); }
    std::vector<std::string> Run(List& list) {
        s_calls.clear();
        list.Run();
        return s_calls;
    }

    Platform::Scene _scene;
};

using Names = std::vector<std::string>;

TEST_F(UpdateRegistryListTest, RunsInAscendingPriorityKeepingEntryOrderOnTies) {
    List list;
    FakeBehaviour* a = Make("A");
    FakeBehaviour* b = Make("B");
    FakeBehaviour* c = Make("C");
    FakeBehaviour* d = Make("D");
    list.Add(a, TickOf(a), 0);
    list.Add(b, TickOf(b), -1);
    list.Add(c, TickOf(c), 0);
    list.Add(d, TickOf(d), 5);
    // Priority -1 puts B first, A and C tie at 0 and keep the order they were added in, and 5 puts
    // D last.
    EXPECT_EQ(Run(list), (Names{"B", "A", "C", "D"}));
    EXPECT_FALSE(list.IsChanged());
    EXPECT_EQ(Run(list), (Names{"B", "A", "C", "D"}));
}

TEST_F(UpdateRegistryListTest, OneEntryPerComponentWhateverTheCallbackOrPriority) {
    List update, endOfFrame;
    FakeBehaviour* a = Make("A");
    update.Add(a, TickOf(a), 0);
    // The list already has an entry for this component, so the call changes neither the callback
    // nor the priority. Another list keeps its own entry, as endOfFrame shows.
    update.Add(a, Action::Of<&FakeBehaviour::Other>(a), -10);
    endOfFrame.Add(a, Action::Of<&FakeBehaviour::Other>(a), 0);
    ASSERT_EQ(update.Entries().size(), 1u);
    EXPECT_EQ(update.Entries()[0].Priority, 0);
    EXPECT_EQ(Run(update), (Names{"A"}));
    EXPECT_EQ(Run(endOfFrame), (Names{"A.Other"}));
}

TEST_F(UpdateRegistryListTest, RemovedEntryIsReusedInPlaceAndSortedAtTheNextRun) {
    List list;
    FakeBehaviour* a = Make("A");
    FakeBehaviour* b = Make("B");
    FakeBehaviour* c = Make("C");
    list.Add(a, TickOf(a), 0);
    list.Add(b, TickOf(b), 0);
    // A callback made afresh for the same method of the same object matches.
    list.Remove(Action::Of<&FakeBehaviour::Tick>(a));
    ASSERT_EQ(list.Entries().size(), 2u);
    EXPECT_FALSE(list.Entries()[0].IsUsing);
    EXPECT_EQ(list.Entries()[0].KiroBehavior, nullptr);
    // C takes the freed index 0 and not a new slot at the end. With equal priorities it therefore
    // runs before B, which was registered earlier.
    list.Add(c, TickOf(c), 0);
    ASSERT_EQ(list.Entries().size(), 2u);
    EXPECT_EQ(list.Entries()[0].KiroBehavior.Get(), c);
    EXPECT_EQ(list.Entries()[1].KiroBehavior.Get(), b);
    EXPECT_EQ(Run(list), (Names{"C", "B"}));
}

TEST_F(UpdateRegistryListTest, RemoveOfAnUnknownCallbackChangesNothing) {
    List list;
    FakeBehaviour* a = Make("A");
    FakeBehaviour* b = Make("B");
    list.Add(a, TickOf(a), 0);
    // Settles the list, so that IsChanged below could only be true because of one of the two
    // Remove calls.
    list.Run();
    list.Remove(TickOf(b));
    // The object is registered, but with Tick, so a callback for another method of it does not
    // match.
    list.Remove(Action::Of<&FakeBehaviour::Other>(a));
    EXPECT_FALSE(list.IsChanged());
    EXPECT_TRUE(list.Entries()[0].IsUsing);
}

TEST_F(UpdateRegistryListTest, SkipsComponentsThatMayNotUpdateOrAreHiddenWithoutLosingThem) {
    List list;
    Platform::GameObject* parent = Platform::GameObject::Create("Parent");
    FakeBehaviour* a = Make("A");
    FakeBehaviour* b = Make("B", parent);
    FakeBehaviour* c = Make("C");
    list.Add(a, TickOf(a), 0);
    list.Add(b, TickOf(b), 0);
    list.Add(c, TickOf(c), 0);

    a->Can = false;
    // B's own flag stays on; it is skipped because its parent is inactive. A is skipped through
    // CanUpdate.
    parent->SetActive(false);
    EXPECT_EQ(Run(list), (Names{"C"}));

    a->Can = true;
    parent->SetActive(true);
    EXPECT_EQ(Run(list), (Names{"A", "B", "C"}));
}

TEST_F(UpdateRegistryListTest, DestroyedComponentIsSkippedAndItsEntryIsNotReused) {
    List list;
    FakeBehaviour* a = Make("A");
    FakeBehaviour* b = Make("B");
    list.Add(a, TickOf(a), 0);
    list.Add(b, TickOf(b), 0);
    // From here on the pointer a dangles and must not be used again.
    _scene.DestroyImmediate(&a->Owner());
    EXPECT_EQ(Run(list), (Names{"B"}));
    FakeBehaviour* c = Make("C");
    list.Add(c, TickOf(c), 0);
    // The dead entry still counts as in use, so C is appended as a third entry instead of taking
    // index 0.
    EXPECT_EQ(list.Entries().size(), 3u);
    EXPECT_TRUE(list.Entries()[0].IsUsing);
    EXPECT_EQ(Run(list), (Names{"B", "C"}));
}

TEST_F(UpdateRegistryListTest, RegistrationDuringTheWalk) {
    List list;
    FakeBehaviour* a = Make("A");
    FakeBehaviour* b = Make("B");
    FakeBehaviour* c = Make("C");
    FakeBehaviour* late = Make("Late");
    FakeBehaviour* early = Make("Early");
    list.Add(a, TickOf(a), 0);
    list.Add(b, TickOf(b), 0);
    list.Add(c, TickOf(c), 0);
    list.Run();

    // B appends Late (reached in this walk) and then frees A's entry, behind the walk.
    b->During = [&] {
        list.Add(late, TickOf(late), 0);
        list.Remove(TickOf(a));
        // Stays the last statement, because clearing During destroys the lambda that is running,
        // together with its captures.
        b->During = nullptr;
    };
    // A had already run when B removed it, so it is still in this log. Late was appended ahead of
    // the walk and is reached.
    EXPECT_EQ(Run(list), (Names{"A", "B", "C", "Late"}));

    // Early takes A's free entry at index 0, behind the walk: it waits for the next run.
    c->During = [&] {
        list.Add(early, TickOf(early), 0);
        c->During = nullptr;
    };
    EXPECT_EQ(Run(list), (Names{"B", "C", "Late"}));
    EXPECT_EQ(list.Entries()[0].KiroBehavior.Get(), early);
    // All priorities are 0, so the order follows the index, and Early at index 0 now comes first.
    EXPECT_EQ(Run(list), (Names{"Early", "B", "C", "Late"}));
}

TEST_F(UpdateRegistryListTest, ThrowingCallbackEndsTheRunOnlyForThatRun) {
    List list;
    FakeBehaviour* a = Make("A");
    FakeBehaviour* b = Make("B");
    FakeBehaviour* c = Make("C");
    list.Add(a, TickOf(a), 0);
    list.Add(b, TickOf(b), 0);
    list.Add(c, TickOf(c), 0);
    b->During = [&] {
        // Cleared before the throw so that the second run gets past B.
        b->During = nullptr;
        throw std::runtime_error("boom");
    };
    // The Run helper would not return its log when the list throws, so the log is cleared and read
    // by hand.
    s_calls.clear();
    // The exception reaches the caller of Run, and C is not called in that run.
    EXPECT_THROW(list.Run(), std::runtime_error);
    EXPECT_EQ(s_calls, (Names{"A", "B"}));
    EXPECT_EQ(Run(list), (Names{"A", "B", "C"}));
}

TEST_F(UpdateRegistryListTest, CallbacksThatGrowTheListDuringTheWalkAreSafe) {
    List list;
    std::vector<FakeBehaviour*> made;
    FakeBehaviour* grower = Make("Grower");
    list.Add(grower, TickOf(grower), 0);
    list.Run();
    // Appending many entries from inside a callback moves the vector under the walk.
    grower->During = [&] {
        for (int i = 0; i < 64; ++i) {
            FakeBehaviour* x = Make("X" + std::to_string(i));
            made.push_back(x);
            list.Add(x, TickOf(x), 0);
        }
        grower->During = nullptr;
    };
    const Names calls = Run(list);
    // The grower and its 64 additions make 65 calls, so every entry added during the walk was
    // reached in the same walk, up to the last one.
    EXPECT_EQ(calls.size(), 65u);
    EXPECT_EQ(calls.back(), "X63");
}

}  // namespace
