/*
 * Follows a KiroBehaviour through its life: the identifier it takes at the first read, the wait
 * until the application's manager may update, the single initialisation and the de-initialisation
 * when it is destroyed. Waiter components record what happens to them in Seen, and Step moves the
 * frames on. The gate looks at SS::App::Mgr, which a test leaves empty or fills through
 * InstallManager.
 */
#include <gtest/gtest.h>

#include "app/interface/App.h"
#include "app/interface/KiroBehaviour.h"
#include "app/tests/AppFixture.h"
#include "app/tests/TestComponents.h"
#include "platform/interface/GameObject.h"
#include "platform/interface/Scene.h"

namespace Kiro::Testing {
namespace {

using Platform::GameObject;

class KiroBehaviourTest : public AppTest {
protected:
    Waiter* MakeWaiter(const std::string& name) { return GameObject::Create(name)->AddComponent<Waiter>(); }

    // A stand-in app manager installed as SS::App::Mgr, ready or not.
    AppKiroMgr* InstallManager(bool canUpdate) {
        AppKiroMgr* manager = GameObject::Create("AppKiroMgr")->AddComponent<AppKiroMgr>();
        manager->SetCanUpdate(canUpdate);
        // This AppKiroMgr is the tests' own class and not the framework's, so it is installed
        // through StandInForTests. Its readiness is set before that, so the gate never meets it in
        // the wrong state.
        SS::App::Mgr = App::BehaviourRef<App::AppKiroMgr>::StandInForTests(manager);
        return manager;
    }
};

TEST_F(KiroBehaviourTest, IdentifiersFollowTheOrderOfFirstReads) {
    Waiter* a = MakeWaiter("A");
    Waiter* b = MakeWaiter("B");
    Waiter* c = MakeWaiter("C");
    Waiter* never = MakeWaiter("Never");
    // The reads go C, A, B while the objects were made A, B, C, so the numbers can only come from
    // the order of reading.
    EXPECT_EQ(c->Id(), 1);
    EXPECT_EQ(a->Id(), 2);
    EXPECT_EQ(b->Id(), 3);
    EXPECT_EQ(c->Id(), 1);  // a second read keeps the number
    Waiter* late = MakeWaiter("Late");
    EXPECT_EQ(late->Id(), 4);  // the unread one took none
    EXPECT_EQ(never->Id(), 5);
    // Holds the next number to give out: five were taken, so it stands at 6.
    EXPECT_EQ(App::KiroBehaviour::IdMaker, 6);
}

TEST_F(KiroBehaviourTest, InitialisesInTheFirstFrameWhoseTestPasses) {
    Waiter* waiter = MakeWaiter("Waiter");
    Step(3);  // no manager at all
    EXPECT_EQ(waiter->Seen.Inits, 0);
    EXPECT_FALSE(waiter->IsKiroBehaviorInitialized());

    AppKiroMgr* manager = InstallManager(false);
    Step(3);  // a manager that may not update yet
    EXPECT_EQ(waiter->Seen.Inits, 0);
    EXPECT_EQ(manager->Seen.Inits, 1);  // the manager itself went through at its first frame

    manager->SetCanUpdate(true);
    // Taken before the step, so it is the number of the frame that Step is about to run. Equality
    // with InitFrame then shows that the gate opens in that very frame and not one later.
    const int64_t next = Platform::Frame().FrameCount() + 1;
    Step();
    EXPECT_EQ(waiter->Seen.Inits, 1);
    EXPECT_EQ(waiter->Seen.InitFrame, next);
    Step(3);
    EXPECT_EQ(waiter->Seen.Inits, 1);
    EXPECT_TRUE(waiter->IsKiroBehaviorInitialized());
}

TEST_F(KiroBehaviourTest, TestsAtOnceAtTheFirstFrame) {
    InstallManager(true);
    // Lets a frame pass with the manager before the waiter exists, so that the waiter's first
    // frame finds everything ready and no extra frame of waiting is allowed.
    Step();
    Waiter* waiter = MakeWaiter("Waiter");
    const int64_t next = Platform::Frame().FrameCount() + 1;
    Step();
    EXPECT_EQ(waiter->Seen.Inits, 1);
    EXPECT_EQ(waiter->Seen.InitFrame, next);
}

TEST_F(KiroBehaviourTest, ADestroyedManagerIsNotReady) {
    AppKiroMgr* manager = InstallManager(true);
    Waiter* waiter = MakeWaiter("Waiter");
    // SS::App::Mgr was set and ready, but its object is now destroyed; the gate has to treat that
    // like having no manager.
    Platform::DestroyImmediate(&manager->Owner());
    Step(2);
    EXPECT_EQ(waiter->Seen.Inits, 0);
}

TEST_F(KiroBehaviourTest, TheManagersShortNameGoesThroughAtOnceWithoutAnyManager) {
    // Kiro::Testing::AppKiroMgr is not the framework's manager, only named like it.
    AppKiroMgr* manager = GameObject::Create("Elsewhere")->AddComponent<AppKiroMgr>();
    EXPECT_EQ(manager->ShortClassName(), "AppKiroMgr");
    EXPECT_FALSE(SS::App::Mgr);
    Step();
    EXPECT_EQ(manager->Seen.Inits, 1);
    // Passing the gate does not make the manager ready; CanUpdate stays false until it is set.
    EXPECT_FALSE(manager->CanUpdate());
    Step(2);
    EXPECT_EQ(manager->Seen.Inits, 1);
}

TEST_F(KiroBehaviourTest, ShortClassNameLeavesOutTheNamespace) {
    EXPECT_EQ(MakeWaiter("W")->ShortClassName(), "Waiter");
    RegisterProbeAssemblies();
    EXPECT_EQ(GameObject::Create("G")->AddComponent<Gadget>()->ShortClassName(), "Gadget");
}

TEST_F(KiroBehaviourTest, DestroyedBeforeTheGateOnlyDeInitialises) {
    Waiter* waiting = MakeWaiter("Waiting");
    Waiter* unstarted = MakeWaiter("Unstarted");
    unstarted->Owner().SetActive(false);  // never has a first frame
    Step(2);
    Platform::Ref<Waiter> waitingRef(waiting);
    // Points into the component and is valid only as long as that lives, which is why the hook
    // copies the counts into seenAtEnd.
    Tally* seen = &waiting->Seen;
    Tally seenAtEnd;
    // Read the counts from inside the destruction, while the memory still stands.
    auto hook = Platform::FrameDriver::ScopedHook(
        Platform::FrameDriver::Process().AddComponentDestroyedHook([&](Platform::Component& c) {
            if (&c == waiting) seenAtEnd = *seen;
        }));
    // Destroy takes effect only as the frame is run, so a Step follows; DestroyImmediate further
    // down needs none.
    Platform::Destroy(&waiting->Owner());
    Step();
    EXPECT_FALSE(waitingRef);
    EXPECT_EQ(seenAtEnd.Inits, 0);
    // De-initialising runs even where initialising never did, so an override must not count on
    // anything its initialisation would have set up.
    EXPECT_EQ(seenAtEnd.DeInits, 1);

    Tally* unstartedSeen = &unstarted->Seen;
    Tally unstartedAtEnd;
    auto hook2 = Platform::FrameDriver::ScopedHook(
        Platform::FrameDriver::Process().AddComponentDestroyedHook([&](Platform::Component& c) {
            if (&c == unstarted) unstartedAtEnd = *unstartedSeen;
        }));
    Platform::DestroyImmediate(&unstarted->Owner());
    EXPECT_EQ(unstartedAtEnd.Inits, 0);
    EXPECT_EQ(unstartedAtEnd.DeInits, 1);
}

TEST_F(KiroBehaviourTest, DeInitialisesAfterInitialisingToo) {
    InstallManager(true);
    Waiter* waiter = MakeWaiter("Waiter");
    Step();
    ASSERT_EQ(waiter->Seen.Inits, 1);
    Tally atEnd;
    auto hook = Platform::FrameDriver::ScopedHook(
        Platform::FrameDriver::Process().AddComponentDestroyedHook([&](Platform::Component& c) {
            if (&c == waiter) atEnd = waiter->Seen;
        }));
    Platform::DestroyImmediate(&waiter->Owner());
    EXPECT_EQ(atEnd.Inits, 1);
    EXPECT_EQ(atEnd.DeInits, 1);
}

TEST_F(KiroBehaviourTest, HidingTheObjectWhileWaitingDoesNotLoseTheInitialisation) {
    AppKiroMgr* manager = InstallManager(false);
    Waiter* waiter = MakeWaiter("Waiter");
    Step(2);
    waiter->Owner().SetActive(false);  // ends the object's routines, the gate's included
    manager->SetCanUpdate(true);
    Step(3);
    EXPECT_EQ(waiter->Seen.Inits, 0);  // a hidden component waits
    // The routine that waited ended with the hiding, so showing the object has to start the wait
    // anew, or the component would never initialise.
    waiter->Owner().SetActive(true);
    Step(2);
    EXPECT_EQ(waiter->Seen.Inits, 1);
    // Hiding and showing again after the initialisation must not run it a second time.
    waiter->Owner().SetActive(false);
    waiter->Owner().SetActive(true);
    Step(2);
    EXPECT_EQ(waiter->Seen.Inits, 1);
}

}  // namespace
}  // namespace Kiro::Testing
