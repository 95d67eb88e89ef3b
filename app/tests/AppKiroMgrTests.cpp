/*
 * Runs the app layer through real frames and checks the order inside a frame: fixed updates, bus
 * delivery, updates, routines, late updates, then the end-of-frame list. Listeners and routines
 * write to one shared journal, stamped with the frame number, and the cases compare what
 * TakeJournal hands back. Frame numbers are absolute: StartAppAndSettle uses up frames 1 and 2, so
 * the first Step after it is frame 3. Further cases cover the start-up gate, callbacks that throw
 * and the loss of the manager.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/interface/AppKiroMgr_Custom.h"
#include "app/interface/CommunityApp.h"
#include "app/tests/AppRuntimeFixture.h"
#include "platform/interface/FrameDriver.h"
#include "platform/interface/Routine.h"

namespace {

using Kiro::App::Action;
using Kiro::Testing::Listener;
using Kiro::Testing::Note;
using Names = std::vector<std::string>;

class AppKiroMgrTest : public Kiro::Testing::AppRuntimeTest {
protected:
    void SetUp() override {
        AppRuntimeTest::SetUp();
        // Binary fractions, so the fixed steps of a frame are exact.
        Platform::Frame().SetFixedDeltaTime(0.25f);
        // The cap has to lie above the longest step used here, 0.75. Under a cap of a third, that
        // frame would have room for one fixed step of 0.25 instead of three.
        Platform::FrameDriver::Process().SetMaximumDeltaTime(1.0f);
    }
    void TearDown() override {
        // The driver is shared by the whole process, so the raised cap would otherwise carry over
        // into later tests.
        Platform::FrameDriver::Process().SetMaximumDeltaTime(1.0f / 3.0f);
        AppRuntimeTest::TearDown();
    }

    // A listener in all four lists and on the bus.
    Listener* Everywhere(const std::string& label) {
        Listener* l = MakeListener(label);
        // Registration waits for the listener's own initialisation, so nothing of it is called
        // before the first Step after this. Hooks such as OnUpdate can still be set in between.
        l->OnInit = [](Listener& self) {
            Registry().AddFixedUpdate_FromBehaviorAutoGen(&self, Action::Of<&Listener::FixedTick>(&self), 0);
            Registry().AddUpdate_FromBehaviorAutoGen(&self, self.TickAction(), 0);
            Registry().AddLateUpdate_FromBehaviorAutoGen(&self, Action::Of<&Listener::LateTick>(&self), 0);
            Registry().AddEndOfFrame_FromBehaviorAutoGen(&self, Action::Of<&Listener::EndTick>(&self), 0);
            Bus().RegiteCommunityDelegate_FromBehaviorAutoGen(self.BannerRegistration());
        };
        return l;
    }
};

Platform::Routine NoteEachFrame(int frames) {
    for (int i = 0; i < frames; ++i) {
        Note("routine");
        co_yield Platform::WaitFrame{};
    }
}

TEST_F(AppKiroMgrTest, OneFrameRunsTheListsAndTheBusInTheFixedOrder) {
    StartAppAndSettle();
    Listener* l = Everywhere("L");
    l->OnUpdate = [](Listener&) {
        // Posts once, from inside the update list of frame 3, so the banner can only turn up in a
        // later frame's journal.
        if (FrameNow() == 3) Kiro::SS::Community::App::Add().ShowBannerAds(7);
    };
    Step(1, 0.25f);  // frame 3: L initialises in its Start, then its lists run
    // Ten turns outlast the three frames compared below, so a missing routine line would mean a
    // wrong order or a lost step, not a finished routine.
    Process().KiroStartCoroutine(NoteEachFrame(10));
    // Drops the lines written so far, so that the comparisons start cleanly at frame 4.
    TakeJournal();

    Step(1, 0.25f);  // frame 4: the event of frame 3 arrives before the update list
    EXPECT_EQ(TakeJournal(),
              (Names{"4 L.fixed", "4 L.banner 7", "4 L.update", "4 routine", "4 L.late", "4 L.end"}));

    Step(1, 0.75f);  // three fixed steps, all before the update
    EXPECT_EQ(TakeJournal(), (Names{"5 L.fixed", "5 L.fixed", "5 L.fixed", "5 L.update", "5 routine",
                                    "5 L.late", "5 L.end"}));

    Step(1, 0.125f);  // no fixed step at all
    EXPECT_EQ(TakeJournal(), (Names{"6 L.update", "6 routine", "6 L.late", "6 L.end"}));
}

TEST_F(AppKiroMgrTest, TheManagerInitialisesFirstAndLetsTheOthersThroughOnce) {
    Listener* before = MakeListener("Before");  // made in the same frame as the manager, earlier
    StartApp();
    Listener* after = MakeListener("After");
    // Starts as true so that the false expected below also proves that the hook ran.
    bool flagAtInit = true;
    after->OnInit = [&flagAtInit](Listener&) { flagAtInit = Mgr().IsUpdateLoopToEndOfFrame(); };

    EXPECT_FALSE(Mgr().IsUpdateLoopToEndOfFrame());
    EXPECT_FALSE(Mgr().CanUpdate());
    Step();
    EXPECT_TRUE(Mgr().CanUpdate()) << "its start routine ended in its first frame";
    EXPECT_TRUE(Mgr().IsUpdateLoopToEndOfFrame());
    EXPECT_FALSE(flagAtInit) << "read before the first frame update";
    EXPECT_FALSE(Process().CanUpdate()) << "made before the manager: its first test failed";
    Step(5);
    EXPECT_EQ(before->Inits, 1);
    EXPECT_EQ(after->Inits, 1);
    // Before is tested ahead of the manager in frame 1, fails and gets through in frame 2. After
    // comes behind the manager and gets through in frame 1. The five extra frames show that
    // neither initialises twice.
    EXPECT_EQ(TakeJournal(), (Names{"1 After.Init", "2 Before.Init"}));
    EXPECT_TRUE(Process().CanUpdate());
    EXPECT_TRUE(Registry().CanUpdate());
    EXPECT_TRUE(Bus().CanUpdate());
    EXPECT_TRUE(Kiro::SS::App::DynamicCode->CanUpdate());
}

TEST_F(AppKiroMgrTest, TheFirstRoutineOfTheRunIsTheEndOfFrameRoutine) {
    StartApp();
    ASSERT_FALSE(Kiro::App::KiroCoroutine::Workings.empty());
    EXPECT_EQ(Kiro::App::KiroCoroutine::Workings[0]->InnerId, 1);
    Step(3);
    std::shared_ptr<Kiro::App::KiroCoroutine> game = Process().KiroStartCoroutine(NoteEachFrame(5));
    // Only a lower bound, because other routines of the start-up may have drawn ids in between.
    // What matters is that 1 is not handed out again.
    EXPECT_GE(game->InnerId, 2);
    EXPECT_EQ(Kiro::App::KiroCoroutine::Workings[0]->InnerId, 1) << "it never ends";
}

// An end-of-frame callback that throws costs only its own step in that frame:
// events are still released, signals still dropped, and the list runs next frame.
TEST_F(AppKiroMgrTest, AThrowingEndOfFrameCallbackDoesNotStopTheEndOfFrameSteps) {
    StartAppAndSettle();
    Listener* l = Everywhere("L");
    Step();  // frame 3
    // Frame 4 sends both an event and a signal, so that both are due for delivery in frame 5, the
    // frame whose end callback throws.
    l->OnUpdate = [](Listener&) {
        if (FrameNow() == 4) {
            Kiro::SS::Community::App::Add().ShowBannerAds(1);
            Process().SendSignal("Go");
        }
    };
    l->OnEnd = [](Listener&) {
        // Buffers go by odd and even frames. Had this exception kept frame 5 from releasing its
        // own, the banner and the signal would show up again in frame 7, which is why the case
        // runs that far.
        if (FrameNow() == 5) throw std::runtime_error("end failed");
    };
    std::vector<bool> seen;
    Listener* watcher = MakeListener("W");
    watcher->OnInit = [](Listener& self) {
        // Priority 1 puts the watcher behind L, which has 0. In frame 4 it therefore looks after
        // the signal was sent, and its false shows that a signal is not visible in the frame that
        // sends it.
        Registry().AddUpdate_FromBehaviorAutoGen(&self, self.TickAction(), 1);
    };
    watcher->OnUpdate = [&seen](Listener&) { seen.push_back(Process().HasSignal("Go")); };
    TakeJournal();

    Step(4);  // frames 4 to 7
    const Names journal = TakeJournal();
    const auto banners = std::count_if(journal.begin(), journal.end(), [](const std::string& line) {
        return line.find("banner") != std::string::npos;
    });
    EXPECT_EQ(banners, 1) << "delivered in frame 5 only, never again";
    // Frame 6 is the first after the exception: the end-of-frame list must be running again, with
    // L still in it.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "6 L.end"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "7 L.end"), journal.end());
    // Frames 4, 5, 6, 7: seen during 5 only.
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, false}));
    ASSERT_EQ(DevErrors().size(), 1u);
    EXPECT_EQ(DevErrors()[0], "KiroCoroutine: caught Coroutine exception! end failed\n");
    // Released after its delivery: the pool's object is free again.
    for (bool odd : {true, false}) {
        for (const auto& e : Bus().GetCommunityEventContainer_FromPassive(odd)[0].CommunityEvents)
            EXPECT_FALSE(e->IsUsing);
    }
}

TEST_F(AppKiroMgrTest, AThrowingUpdateCallbackSkipsTheRestOfItsListForThatFrameOnly) {
    StartAppAndSettle();
    Listener* a = MakeListener("A");
    Listener* b = MakeListener("B");
    Listener* c = MakeListener("C");
    int priority = 0;
    for (Listener* l : {a, b, c}) {
        // Priorities 0, 1 and 2 fix the order A, B, C, which puts the throwing listener in the
        // middle.
        const int p = priority++;
        l->OnInit = [p](Listener& self) {
            Registry().AddUpdate_FromBehaviorAutoGen(&self, self.TickAction(), p);
        };
    }
    Step();  // frame 3: all three initialise
    TakeJournal();
    b->OnUpdate = [](Listener& self) {
        // Clearing the hook first limits the failure to one frame. It may do so while running,
        // because Listener::Run calls a copy of it.
        self.OnUpdate = nullptr;
        throw std::runtime_error("update failed");
    };
    Step(2);
    // B still appears in frame 4, since Run writes its note before it calls the hook. C is missing
    // there because the exception left the list, and frame 5 has all three again.
    EXPECT_EQ(TakeJournal(), (Names{"4 A.update", "4 B.update", "5 A.update", "5 B.update", "5 C.update"}));
    EXPECT_FALSE(Errors().empty()) << "the runtime's guard logged it";
}

TEST_F(AppKiroMgrTest, TheDestroyedManagerUnregistersItsHandlerAndTheEndOfFrameGoesOn) {
    StartAppAndSettle();
    Kiro::App::CommunityDelegateContainer* handlers =
        Bus().GetCommunityDelegateContainerWithSorted_FromPassive(
            0, Kiro::App::Community::ActiveSkillStone::TypeHash);
    // The single entry is the manager's own handler; no listener has been made in this case.
    ASSERT_EQ(handlers->CommunityDelegates.size(), 1u);
    EXPECT_TRUE(handlers->CommunityDelegates[0].has_value());
    Kiro::SS::Community::App::Add().ActiveSkillStone(3);
    Step();
    EXPECT_TRUE(DevErrors().empty());

    Scene.DestroyImmediate(&Mgr().Owner());
    // Unregistering empties the entry but leaves it in the list, so the size stays and the
    // container pointer taken above can still be read.
    EXPECT_FALSE(handlers->CommunityDelegates[0].has_value());
    Listener* l = MakeListener("L");
    l->OnInit = [](Listener& self) {
        Registry().AddEndOfFrame_FromBehaviorAutoGen(&self, Action::Of<&Listener::EndTick>(&self), 0);
    };
    Step(2);
    // The listener's gate never opens without a manager, so nothing of it runs;
    // the end-of-frame routine itself lives on the process component.
    EXPECT_EQ(l->Inits, 0);
    EXPECT_FALSE(Kiro::App::KiroCoroutine::Workings.empty());
    EXPECT_EQ(Kiro::App::KiroCoroutine::Workings[0]->InnerId, 1);
}

}  // namespace
