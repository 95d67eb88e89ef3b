/*
 * Checks the signals, shared waits and recorded routines of the process component. A signal sent
 * in one frame is visible throughout the next, and a routine started here gets an id that keeps
 * counting up and a slot in the static Workings table that can be used again. SetUp settles the
 * app first, so cases begin after frame 2, with slot 0 held by the end-of-frame routine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/interface/AppProcess_Custom.h"
#include "app/tests/AppRuntimeFixture.h"
#include "base/interface/System.h"
#include "base/interface/Time.h"
#include "platform/interface/Routine.h"

namespace {

using Kiro::App::Action;
using Kiro::App::KiroCoroutine;
using Kiro::Testing::Listener;
using Kiro::Testing::Note;
using Names = std::vector<std::string>;

// The name is taken by value because a coroutine keeps its parameters in its own frame: a
// reference to the caller's temporary would dangle after the first wait. The process is a plain
// pointer and must outlive the routine.
Platform::Routine AwaitSignal(Kiro::App::AppProcess* process, std::string name) {
    co_yield process->WaitSignal(name);
    Note("done " + name);
}

// Stays in the table until something stops it, which lets a case check stopping without a race
// against a natural end.
Platform::Routine Forever() {
    for (;;) co_yield Platform::WaitFrame{};
}

Platform::Routine FailsAtSecondStep() {
    // Waiting first moves the exception out of the start call and into a resumed step, during a
    // later frame.
    co_yield Platform::WaitFrame{};
    throw std::runtime_error("second step");
}

class AppProcessTest : public Kiro::Testing::AppRuntimeTest {
protected:
    void SetUp() override {
        AppRuntimeTest::SetUp();
        StartAppAndSettle();
    }
    void TearDown() override {
        // The time scale is global and one case sets it to 2.
        Kiro::SS::System::Time().SetTimeScale(1);
        AppRuntimeTest::TearDown();
    }
};

TEST_F(AppProcessTest, ASignalIsSeenDuringTheNextFrameOnlyItsEndOfFrameListIncluded) {
    Listener* l = MakeListener("L");
    l->OnInit = [](Listener& self) {
        Registry().AddUpdate_FromBehaviorAutoGen(&self, self.TickAction(), 0);
        Registry().AddEndOfFrame_FromBehaviorAutoGen(&self, Action::Of<&Listener::EndTick>(&self), 0);
    };
    std::vector<std::string> seen;
    // The hooks hold references to this lambda and to the list, so they are good only for frames
    // run inside this case.
    auto look = [&seen](const char* when) {
        seen.push_back(std::to_string(FrameNow()) + " " + when +
                       (Process().HasSignal("Once") ? " Once" : "") +
                       (Process().HasSignal("Twice") ? " Twice" : ""));
    };
    l->OnUpdate = [&look](Listener&) {
        // Looks before sending, so the update line of frame 10 says nothing about the new signals.
        // The end line of that frame is the one that proves they are still hidden.
        look("update");
        if (FrameNow() == 10) Process().SendSignal("Once");
        // Sent in 10 and again in 11, so it is seen in 11 and 12, while the single send of the
        // other signal is seen in 11 alone.
        if (FrameNow() == 10 || FrameNow() == 11) Process().SendSignal("Twice");
    };
    l->OnEnd = [&look](Listener&) { look("end"); };
    Step(7);  // frames 3 to 9
    seen.clear();
    Step(3);  // frames 10 to 12
    EXPECT_EQ(seen, (Names{"10 update", "10 end", "11 update Once Twice", "11 end Once Twice",
                           "12 update Twice", "12 end Twice"}));
    Step();
    EXPECT_FALSE(Process().HasSignal("Twice"));
}

TEST_F(AppProcessTest, WaitSignalEndsTheFrameAfterItSawTheSignal) {
    Step(17);  // to frame 19
    Listener* l = MakeListener("L");
    l->OnInit = [](Listener& self) { Registry().AddUpdate_FromBehaviorAutoGen(&self, self.TickAction(), 0); };
    l->OnUpdate = [](Listener& self) {
        if (FrameNow() != 20) return;
        // The routine is waiting before the signal is sent, and both happen within frame 20.
        Process().KiroStartCoroutine(AwaitSignal(&Process(), "Go"));
        Process().SendSignal("Go");
        self.OnUpdate = nullptr;
    };
    Step(4);  // frames 20 to 23
    Names journal = TakeJournal();
    // Sent in 20, seen by the wait in 21, and the routine goes on in 22. The line is searched for
    // because the journal also holds the listener's own notes.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "22 done Go"), journal.end())
        << ::testing::PrintToString(journal);
}

TEST_F(AppProcessTest, WaitsAreSharedPerMillisecondWhateverTheTimeScale) {
    // The reference is kept across later calls and compared by address, so adding new waits must
    // not move existing ones.
    const Platform::WaitSeconds& half = Process().WaitSeconds(0.5f);
    EXPECT_EQ(&Process().WaitSeconds(0.5004f), &half);
    EXPECT_NE(&Process().WaitSeconds(0.0009f), &half);
    // Less than a millisecond keeps its exact length instead of being cut to zero.
    EXPECT_EQ(Process().WaitSeconds(0.0009f).Seconds, 0.0009f);
    EXPECT_EQ(&Process().WaitSeconds(0.7f), &Process().WaitSeconds(0.7004f));
    // 0.7 and 0.7004 share millisecond 700, but 0.6995 does not, though it is only half a
    // millisecond away.
    EXPECT_NE(&Process().WaitSeconds(0.7f), &Process().WaitSeconds(0.6995f));

    // Waits run in scaled time already: at scale 2 a quarter second stays a quarter second.
    Kiro::SS::System::Time().SetTimeScale(2);
    EXPECT_EQ(Process().WaitSeconds(0.25f).Seconds, 0.25f);
    EXPECT_EQ(&Process().WaitSeconds(0.5f), &half);
}

TEST_F(AppProcessTest, RoutinesStartOnTheProcessComponentRecordedAndGuarded) {
    std::shared_ptr<KiroCoroutine> failing = Process().KiroStartCoroutine(FailsAtSecondStep());
    std::shared_ptr<KiroCoroutine> main = Process().KiroMainStartCoroutine(Forever());
    // 1 is the end-of-frame routine, 2 the manager's start routine, ended in frame 1.
    EXPECT_EQ(failing->InnerId, 3);
    // Slot 1 is free again after the start routine ended: slots are reused, ids are not.
    EXPECT_EQ(failing->WorkingIndex(), 1);
    EXPECT_TRUE(main->IsMain);
    EXPECT_TRUE(Platform::Routines().IsRunning(main->coroutine));
    Step();
    EXPECT_EQ(DevErrors(), (Names{"KiroCoroutine: caught Coroutine exception! second step\n"}));
    EXPECT_TRUE(failing->e);
    EXPECT_TRUE(main->IsWorking(main->InnerId));

    Process().KiroStopCoroutine(main->coroutine);
    EXPECT_FALSE(Platform::Routines().IsRunning(main->coroutine));
    // The slot is set to null, not erased, so the indexes held by other routines stay right.
    EXPECT_EQ(KiroCoroutine::Workings[static_cast<size_t>(main->WorkingIndex())], nullptr);
    // Stopping it again removes nothing of the routine that took its slot since.
    std::shared_ptr<KiroCoroutine> next = Process().KiroStartCoroutine(Forever());
    Process().KiroStopCoroutine(main->coroutine);
    EXPECT_TRUE(next->IsWorking(next->InnerId));
}

TEST_F(AppProcessTest, StoppingWithoutAHandleWarnsAndStopsNothing) {
    std::shared_ptr<KiroCoroutine> running = Process().KiroStartCoroutine(Forever());
    Process().KiroStopCoroutine(Platform::RoutineHandle{});
    EXPECT_TRUE(running->IsWorking(running->InnerId));
    ASSERT_EQ(DevLog.Entries.size(), 1u);
    EXPECT_EQ(DevLog.Entries[0].Level, Kiro::LogLevel::Warning);
    EXPECT_EQ(DevLog.Entries[0].Message,
              "KiroStopCoroutine: no routine handle was given; nothing is stopped.");
}

TEST_F(AppProcessTest, ClearStopsEveryRecordedRoutineAndEmptiesTheTable) {
    std::shared_ptr<KiroCoroutine> a = Process().KiroStartCoroutine(Forever());
    std::shared_ptr<KiroCoroutine> b = Process().KiroStartCoroutine(Forever());
    std::shared_ptr<KiroCoroutine> c = Process().KiroStartCoroutine(Forever());
    // The table also held the end-of-frame routine, so the case runs no more frames after this.
    KiroCoroutine::Clear();
    EXPECT_TRUE(KiroCoroutine::Workings.empty());
    for (const auto& h : {a, b, c}) EXPECT_FALSE(Platform::Routines().IsRunning(h->coroutine));
}

TEST_F(AppProcessTest, ASignalSetSurvivesAReplacedHalf) {
    Process().SendSignal("Kept");
    Kiro::App::IAppProcess_Custom* before = Process().Custom();
    // A null argument still leaves a working half in place: the cast below throws if it is not an
    // AppProcess_Custom.
    Process().LoadCustomCode(nullptr);
    ASSERT_NE(Process().Custom(), before);
    const auto& half = dynamic_cast<const Kiro::App::AppProcess_Custom&>(*Process().Custom());
    // Sent after frame 2 and due in frame 3, so it sits in the set for odd frames.
    EXPECT_EQ(half.Signals().OddFrameSignals.count("Kept"), 1u);
}

}  // namespace
