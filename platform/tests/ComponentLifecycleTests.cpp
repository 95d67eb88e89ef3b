/*
 * Drives a scene frame by frame and compares the callbacks its components receive, in order, with
 * the expected list. Recorder components log each callback as label and name, and can run an
 * action stored under a callback's name, which is how a test changes the scene in the middle of a
 * frame. TakeCalls returns the log and empties it, so each expectation covers just what happened
 * since the previous take. Immediate calls such as SetActive show up in the log without a Step,
 * while deferred ones wait for a frame or a flush.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/tests/SceneFixture.h"

using namespace Platform;
using namespace PlatformTesting;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Lifecycle = SceneTest;

TEST_F(Lifecycle, AwakeAndOnEnableInsideAddComponentStartAtTheNextFrameBeforeTheFirstUpdate) {
    Recorder* a = Make("A");
    EXPECT_THAT(TakeCalls(), ElementsAre("A.Awake", "A.OnEnable"));
    EXPECT_FALSE(a->HasStarted());

    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"));
    // Start is owed once, so the second frame has the same calls without it.
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("A.FixedUpdate", "A.Update", "A.LateUpdate"));
}

TEST_F(Lifecycle, ComponentsRunInCreationOrderWithinEachStep) {
    Make("A");
    Make("B");
    // Drops the Awake and OnEnable entries that Make logged, leaving the frame's own calls.
    TakeCalls();
    Step();
    // Each phase covers both components before the next begins, so B.Start comes before
    // A.FixedUpdate.
    EXPECT_THAT(TakeCalls(), ElementsAre("A.Start", "B.Start", "A.FixedUpdate", "B.FixedUpdate", "A.Update",
                                         "B.Update", "A.LateUpdate", "B.LateUpdate"));
}

TEST_F(Lifecycle, ComponentMadeDuringAFrameAwakesAtOnceAndStartsAtTheNextFrame) {
    // Made during Update, during Start and during LateUpdate: all wait for the next frame.
    for (const char* when : {"Update", "Start", "LateUpdate"}) {
        SCOPED_TRACE(when);
        // Every round starts from an empty scene; recorders left from the round before would add
        // their own calls to the log.
        Scene.DestroyAllImmediate();
        Recorder* a = Make("A");
        a->Do[when] = [this](Recorder& self) {
            // The action removes itself first, otherwise the second frame could make another B.
            self.Do.clear();
            Make("B");
        };
        TakeCalls();
        Step();
        std::vector<std::string> first = TakeCalls();
        // Counted rather than matched in order, because the place of B.Awake in the frame depends
        // on the phase that made it.
        EXPECT_EQ(std::count(first.begin(), first.end(), "B.Awake"), 1);
        EXPECT_EQ(std::count(first.begin(), first.end(), "B.Start"), 0);
        EXPECT_EQ(std::count(first.begin(), first.end(), "B.Update"), 0);
        EXPECT_EQ(std::count(first.begin(), first.end(), "B.LateUpdate"), 0);
        Step();
        EXPECT_THAT(TakeCalls(), ElementsAre("B.Start", "A.FixedUpdate", "B.FixedUpdate", "A.Update",
                                             "B.Update", "A.LateUpdate", "B.LateUpdate"));
    }
}

TEST_F(Lifecycle, InactiveObjectAwakesButIsNotEnabledOrStartedUntilActivated) {
    GameObject* parent = GameObject::Create("P");
    // Switched off before Make, so the component is added below an inactive parent and its
    // OnEnable is held back.
    parent->SetActive(false);
    Make("A", parent);
    EXPECT_THAT(TakeCalls(), ElementsAre("A.Awake"));
    Step(3);
    EXPECT_THAT(TakeCalls(), IsEmpty());

    // Activation delivers OnEnable at once; Start still waits for the next frame.
    parent->SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("A.OnEnable"));
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"));
}

TEST_F(Lifecycle, DisabledComponentGetsNoFrameCallsAndStartsOnlyOnce) {
    Recorder* a = Make("A");
    Step();
    TakeCalls();
    a->SetEnabled(false);
    // Repeating the same state is no change and must not log a second OnDisable.
    a->SetEnabled(false);
    Step(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("A.OnDisable"));
    a->SetEnabled(true);
    Step();
    // A had started before it was disabled, so enabling it again brings OnEnable but no second
    // Start.
    EXPECT_THAT(TakeCalls(), ElementsAre("A.OnEnable", "A.FixedUpdate", "A.Update", "A.LateUpdate"));
}

TEST_F(Lifecycle, DeactivatingAParentDisablesTheWholeSubtreeAndReactivatingEnablesIt) {
    Recorder* root = Make("Root");
    Recorder* child = Make("Child", &root->Owner());
    Make("Grandchild", &child->Owner());
    child->Owner().SetActive(false);  // already inactive below the root afterwards
    TakeCalls();

    // Child and Grandchild were told when Child was switched off, and those entries were dropped
    // above, so Root alone hears this.
    root->Owner().SetActive(false);
    EXPECT_THAT(TakeCalls(), ElementsAre("Root.OnDisable"));
    // The object's own flag changes without a callback. It is remembered, so reactivating the root
    // then enables all three, parents before children.
    child->Owner().SetActive(true);  // still inside an inactive root
    EXPECT_THAT(TakeCalls(), IsEmpty());
    root->Owner().SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("Root.OnEnable", "Child.OnEnable", "Grandchild.OnEnable"));
}

TEST_F(Lifecycle, OnEnableAndOnDisableAlternateEvenWhenACallbackFlipsActivationBack) {
    Recorder* a = Make("A");
    a->Do["OnDisable"] = [](Recorder& self) {
        // Removed before the nested SetActive, so a later OnDisable will not switch the object on
        // again. The nested call runs inside the outer SetActive(false) and has the last word.
        self.Do.erase("OnDisable");
        self.Owner().SetActive(true);
    };
    TakeCalls();
    a->Owner().SetActive(false);
    EXPECT_THAT(TakeCalls(), ElementsAre("A.OnDisable", "A.OnEnable"));
    EXPECT_TRUE(a->Owner().ActiveInHierarchy());
}

TEST_F(Lifecycle, ChangesMadeDuringTheUpdateWalkTakeEffectForLaterComponents) {
    Recorder* a = Make("A");
    Recorder* b = Make("B");
    Recorder* c = Make("C");
    // Runs the Start calls now so they stay out of the frame under test.
    Step();
    TakeCalls();
    Ref<Recorder> cRef(c);
    a->Do["Update"] = [b, c](Recorder& self) {
        self.Do.clear();
        b->Owner().SetActive(false);
        Destroy(&c->Owner());
    };
    Step();
    // Deactivating B logs B.OnDisable on the spot. Destroying C is deferred to the end of the
    // Update phase, yet C already misses its Update because it is marked as dying.
    EXPECT_THAT(TakeCalls(), ElementsAre("A.FixedUpdate", "B.FixedUpdate", "C.FixedUpdate", "A.Update",
                                         "B.OnDisable", "C.OnDisable", "C.OnDestroy", "A.LateUpdate"));
    EXPECT_FALSE(cRef);
}

TEST_F(Lifecycle, DeferredDestroyKeepsTheTargetUntilTheEndOfThePhase) {
    Recorder* a = Make("A");
    Recorder* b = Make("B");
    Step();
    Ref<Recorder> bRef(b);
    // Both flags begin with the failing answer, so an action that never ran cannot pass the
    // checks.
    bool aliveLaterInUpdate = false;
    bool aliveInLateUpdate = true;
    a->Do["Update"] = [&](Recorder& self) {
        self.Do.erase("Update");
        Destroy(b);
        // The reference still resolves after Destroy; only the mark shows that the component is on
        // its way out.
        aliveLaterInUpdate = static_cast<bool>(bRef) && bRef->IsDestroying();
    };
    a->Do["LateUpdate"] = [&](Recorder& self) {
        self.Do.erase("LateUpdate");
        aliveInLateUpdate = static_cast<bool>(bRef);
    };
    TakeCalls();
    Step();
    EXPECT_TRUE(aliveLaterInUpdate);
    EXPECT_FALSE(aliveInLateUpdate);
    // The component went; its object stays.
    EXPECT_NE(GameObject::Find("B"), nullptr);
    EXPECT_EQ(GameObject::Find("B")->ComponentCount(), 0u);
}

TEST_F(Lifecycle, DestroyBetweenFramesHappensAtTheStartOfTheNextFrame) {
    Recorder* a = Make("A");
    Step();
    TakeCalls();
    Ref<GameObject> object(&a->Owner());
    Destroy(&a->Owner());
    EXPECT_TRUE(object);
    EXPECT_TRUE(Scene.HasPendingDestroys());
    Step();
    // No FixedUpdate appears, so the pending destroy is carried out before the first phase of the
    // frame.
    EXPECT_THAT(TakeCalls(), ElementsAre("A.OnDisable", "A.OnDestroy"));
    EXPECT_FALSE(object);
}

TEST_F(Lifecycle, DestroyingAnObjectDestroysItsChildrenAndComponentsOnceEach) {
    Recorder* root = Make("Root");
    Recorder* child = Make("Child", &root->Owner());
    Recorder* second = child->Owner().AddComponent<Recorder>();
    second->Label = "Child2";
    Recorder* hidden = Make("Hidden", &root->Owner());
    // Its OnDisable is logged here and dropped by TakeCalls, which is why Hidden has only an
    // OnDestroy below.
    hidden->Owner().SetActive(false);
    Ref<GameObject> rootObject(&root->Owner());
    Ref<GameObject> childObject(&child->Owner());
    Ref<Recorder> secondRef(second);
    TakeCalls();

    // The same tree is queued twice and one of its components once more; each component must still
    // be told once.
    Destroy(&root->Owner());
    Destroy(&root->Owner());
    Destroy(child);
    // Carries out the queue without running a frame.
    Scene.FlushDestroyed();
    DestroyImmediate(rootObject.Get());  // gone already: a null handle, ignored
    std::vector<std::string> calls = TakeCalls();
    // The whole tree gets OnDisable before the first OnDestroy.
    EXPECT_THAT(calls, ElementsAre("Root.OnDisable", "Child.OnDisable", "Child2.OnDisable", "Root.OnDestroy",
                                   "Child.OnDestroy", "Child2.OnDestroy", "Hidden.OnDestroy"));
    EXPECT_FALSE(childObject);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(Scene.RootCount(), 0u);
    EXPECT_EQ(Scene.ComponentCount(), 0u);
}

TEST_F(Lifecycle, AChildMovedOutOfAnObjectAwaitingDestructionSurvivesIt) {
    Recorder* doomed = Make("Doomed");
    Recorder* rescued = Make("Rescued", &doomed->Owner());
    Step();
    Destroy(&doomed->Owner());
    // Destroy named only the parent, so the mark covers everything below it. Moving Rescued to the
    // root lifts the mark again.
    EXPECT_TRUE(rescued->IsDestroying());
    rescued->Owner().SetParent(nullptr);
    EXPECT_FALSE(rescued->IsDestroying());
    TakeCalls();
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("Doomed.OnDisable", "Doomed.OnDestroy", "Rescued.FixedUpdate",
                                         "Rescued.Update", "Rescued.LateUpdate"));
}

TEST_F(Lifecycle, EveryOnDestroyOfATreeRunsBeforeAnyOfItIsFreed) {
    Recorder* root = Make("Root");
    Recorder* child = Make("Child", &root->Owner());
    Ref<Recorder> childRef(child);
    bool childAliveInRootOnDestroy = false;
    // A Ref turns empty once its target is freed, so a valid childRef here shows that the child
    // outlives its parent's OnDestroy.
    root->Do["OnDestroy"] = [&](Recorder&) { childAliveInRootOnDestroy = static_cast<bool>(childRef); };
    DestroyImmediate(&root->Owner());
    EXPECT_TRUE(childAliveInRootOnDestroy);
    EXPECT_FALSE(childRef);
}

TEST_F(Lifecycle, CallbacksThatReshapeADyingTreeAreSafe) {
    // OnDestroy adds a component and a child to its own dying object and destroys
    // an ancestor of it: every component is told once and nothing is left over.
    Recorder* outer = Make("Outer");
    Recorder* inner = Make("Inner", &outer->Owner());
    // Runs while Inner is being destroyed, and the last call starts destroying the parent of the
    // object already being torn down.
    inner->Do["OnDestroy"] = [this, outer](Recorder& self) {
        self.Do.clear();
        Recorder* late = self.Owner().AddComponent<Recorder>();
        late->Label = "Late";
        Make("LateChild", &self.Owner());
        DestroyImmediate(&outer->Owner());
    };
    TakeCalls();
    DestroyImmediate(&inner->Owner());
    std::vector<std::string> calls = TakeCalls();
    // Counts, not order, are checked: each component hears OnDestroy exactly once, including the
    // two added during the teardown.
    for (const char* name : {"Inner.OnDestroy", "Late.OnDestroy", "LateChild.OnDestroy", "Outer.OnDestroy"}) {
        EXPECT_EQ(std::count(calls.begin(), calls.end(), name), 1) << name;
    }
    EXPECT_EQ(Scene.RootCount(), 0u);
    EXPECT_EQ(Scene.ComponentCount(), 0u);
}

TEST_F(Lifecycle, ComponentDestroyingItselfImmediatelyInUpdateLetsTheFrameGoOn) {
    Recorder* a = Make("A");
    Make("B");
    Step();
    a->Do["Update"] = [](Recorder& self) { DestroyImmediate(&self); };
    TakeCalls();
    Step();
    // The immediate destroy logs OnDisable and OnDestroy inside A.Update, ahead of B.Update.
    // Losing A in the middle of the walk must not make it skip B.
    EXPECT_THAT(TakeCalls(), ElementsAre("A.FixedUpdate", "B.FixedUpdate", "A.Update", "A.OnDisable",
                                         "A.OnDestroy", "B.Update", "B.LateUpdate"));
}

TEST_F(Lifecycle, ComponentDestroyedBeforeItsFirstFrameNeverStarts) {
    Recorder* a = Make("A");
    Destroy(a);
    Step();
    // Make already enabled A, so OnDisable is owed before OnDestroy although Start never came.
    EXPECT_THAT(TakeCalls(), ElementsAre("A.Awake", "A.OnEnable", "A.OnDisable", "A.OnDestroy"));
}

TEST_F(Lifecycle, ApplicationPauseReachesActiveComponentsOncePerChange) {
    Make("A");
    Recorder* b = Make("B");
    b->SetEnabled(false);
    TakeCalls();
    // The driver is shared by the whole process, so the test ends with it unpaused again.
    FrameDriver& driver = FrameDriver::Process();
    driver.SetApplicationPaused(true);
    driver.SetApplicationPaused(true);
    driver.SetApplicationPaused(false);
    EXPECT_THAT(TakeCalls(), ElementsAre("A.Pause", "A.Resume"));
}

TEST_F(Lifecycle, DestroyedHooksHearOfEveryComponentAndObjectWhileTheyStillStand) {
    Recorder* root = Make("Root");
    Make("Child", &root->Owner());
    std::vector<std::string> heard;
    // The hooks write to a local list, so they must not outlive it; declared after the list, the
    // two holders are destroyed before it.
    FrameDriver::ScopedHook components(FrameDriver::Process().AddComponentDestroyedHook(
        [&](Component& c) { heard.push_back("component " + c.Name()); }));
    FrameDriver::ScopedHook objects(FrameDriver::Process().AddObjectDestroyedHook(
        [&](GameObject& o) { heard.push_back("object " + o.Name()); }));
    DestroyImmediate(&root->Owner());
    // Components are reported for the whole tree first, then the objects, parents before children
    // in both runs.
    EXPECT_THAT(heard, ElementsAre("component Root", "component Child", "object Root", "object Child"));
}

}  // namespace
