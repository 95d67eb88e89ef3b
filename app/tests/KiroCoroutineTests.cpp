/*
 * Runs routines inside KiroCoroutine handles and checks the table Workings, where each running
 * handle holds a slot. A slot is emptied when its routine ends, throws or is stopped, and is then
 * used again, while identifiers only count up, so a slot and an identifier together tell a running
 * routine from an earlier one. Start wraps a routine and runs it to its first wait, and Step plays
 * one frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/interface/KiroCoroutine.h"
#include "app/interface/ProcessState.h"
#include "base/interface/Dev.h"
#include "platform/interface/FrameClock.h"
#include "platform/interface/PlatformLog.h"
#include "platform/interface/ProcessState.h"
#include "platform/interface/Routine.h"

namespace {

using Kiro::App::KiroCoroutine;
using Platform::Routine;

// Counts before each wait, so the last wait still has to pass before it ends: Frames(1) counts
// once when started and ends in the next Step.
Routine Frames(int count, int* steps) {
    for (int i = 0; i < count; ++i) {
        ++*steps;
        co_yield Platform::WaitFrame{};
    }
}

Routine EndsAtOnce(int* steps) {
    ++*steps;
    co_return;
}

// The first step runs when it is started and each Step adds one, so it throws in the second Step.
Routine ThrowsAtThirdStep(int* steps) {
    for (int i = 1;; ++i) {
        ++*steps;
        if (i == 3) throw std::runtime_error("third step failed");
        co_yield Platform::WaitFrame{};
    }
}

Routine Child(int* steps) {
    ++*steps;
    co_yield Platform::WaitFrame{};
    ++*steps;
}

// Starting it runs the child to its wait, which makes the count 1. The next Step lets the child
// add one and end, and the parent adds the third at once.
Routine Parent(int* steps) {
    co_yield Child(steps);
    ++*steps;  // goes on in the frame the child ended
}

Routine ThrowingChild() {
    co_yield Platform::WaitFrame{};
    throw std::runtime_error("child failed");
}

Routine ParentOfThrowing(int* after) {
    co_yield ThrowingChild();
    ++*after;
}

class KiroCoroutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears the slot table and the identifier counter, which belong to the process; the tests
        // count on slots from 0 and identifiers from 1.
        Kiro::App::ResetProcessState();
        Platform::ResetProcessState();
        _previousSink = Kiro::Dev::SetSink(&Log);
        _previousWriter = Platform::SetLogWriter([this](Platform::LogSeverity, std::string_view message) {
            PlatformErrors.emplace_back(message);
        });
    }
    void TearDown() override {
        // Routines are stopped while this fixture's sink and writer are still in place. The writer
        // captures this, so the previous one has to be back before the fixture is gone.
        Runner.StopEverything();
        Platform::SetLogWriter(std::move(_previousWriter));
        Kiro::Dev::SetSink(_previousSink);
        Kiro::App::ResetProcessState();
        Platform::ResetProcessState();
    }

    // Starts a routine the way the process component does.
    std::shared_ptr<KiroCoroutine> Start(Routine routine, bool isMain = false) {
        std::shared_ptr<KiroCoroutine> handle = KiroCoroutine::Make();
        // The routine runs to its first wait inside this call, so one that ends at once is over
        // before coroutine is assigned. The runner's own address serves as the host, which StopAll
        // uses further down.
        handle->coroutine = Runner.Start(handle->InternalRoutine(std::move(routine), isMain), &Runner);
        return handle;
    }
    void Step() {
        // The clock moves first, so that routines resumed below see the new frame; those waiting
        // for its end come last.
        Platform::Frame().BeginFrame(0.1f);
        Runner.ResumeWaiting();
        Runner.ResumeEndOfFrame();
    }
    size_t Slot(const std::shared_ptr<KiroCoroutine>& h) const {
        return static_cast<size_t>(h->WorkingIndex());
    }

    Platform::RoutineRunner Runner;
    Kiro::CapturingLogSink Log;
    std::vector<std::string> PlatformErrors;

private:
    Kiro::ILogSink* _previousSink = nullptr;
    Platform::LogWriter _previousWriter;
};

TEST_F(KiroCoroutineTest, SlotsAreReusedAndIdentifiersCountOnFromOne) {
    int steps = 0;
    auto a = Start(Frames(1, &steps));
    auto b = Start(Frames(3, &steps));
    EXPECT_EQ(a->InnerId, 1);
    EXPECT_EQ(b->InnerId, 2);
    EXPECT_EQ(Slot(a), 0u);
    EXPECT_EQ(Slot(b), 1u);
    EXPECT_EQ(KiroCoroutine::Workings[0], a);

    Step();  // a ends
    EXPECT_EQ(KiroCoroutine::Workings[0], nullptr);
    EXPECT_EQ(a->WorkingIndex(), 0) << "an ended handle keeps its slot number";
    EXPECT_FALSE(a->IsWorking(1));
    EXPECT_TRUE(b->IsWorking(2));
    // Running is not enough, the identifier has to match too: b holds number 2, so asking for 1
    // gives false.
    EXPECT_FALSE(b->IsWorking(1));

    auto c = Start(Frames(2, &steps), true);
    // c takes the slot a left, so the table stays at two entries, but it gets the new identifier
    // 3.
    EXPECT_EQ(Slot(c), 0u);
    EXPECT_EQ(c->InnerId, 3);
    EXPECT_TRUE(c->IsMain);
    EXPECT_FALSE(b->IsMain);
    EXPECT_EQ(KiroCoroutine::Workings.size(), 2u);
}

TEST_F(KiroCoroutineTest, RoutineEndingAtItsFirstStepTakesAndFreesItsSlotThen) {
    int steps = 0;
    auto a = Start(EndsAtOnce(&steps));
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(a->InnerId, 1);
    EXPECT_EQ(Slot(a), 0u);
    EXPECT_EQ(KiroCoroutine::Workings[0], nullptr);
    EXPECT_FALSE(Runner.IsRunning(a->coroutine));
    auto b = Start(Frames(1, &steps));
    EXPECT_EQ(Slot(b), 0u);
    EXPECT_EQ(b->InnerId, 2);
}

TEST_F(KiroCoroutineTest, ExceptionIsCaughtLoggedAndEndsTheRoutine) {
    int steps = 0;
    auto a = Start(ThrowsAtThirdStep(&steps));
    // Runs beside the failing routine to show that an exception in one leaves the other going.
    auto b = Start(Frames(5, &steps));
    Step();
    EXPECT_TRUE(Log.Entries.empty());
    Step();  // third step of a
    ASSERT_EQ(Log.Entries.size(), 1u);
    EXPECT_EQ(Log.Entries[0].Level, Kiro::LogLevel::Error);
    EXPECT_EQ(Log.Entries[0].Message, "KiroCoroutine: caught Coroutine exception! third step failed\n");
    EXPECT_TRUE(a->e);
    EXPECT_EQ(KiroCoroutine::Workings[Slot(a)], nullptr);
    EXPECT_FALSE(Runner.IsRunning(a->coroutine));
    EXPECT_TRUE(PlatformErrors.empty()) << "nothing escapes the wrapper";

    const int before = steps;
    Step();
    EXPECT_EQ(steps, before + 1) << "only b goes on";
    EXPECT_TRUE(b->IsWorking(b->InnerId));
}

TEST_F(KiroCoroutineTest, NestedRoutinesPassThroughAndTheirExceptionsReachTheRuntime) {
    int steps = 0;
    auto a = Start(Parent(&steps));
    EXPECT_EQ(steps, 1);
    Step();
    EXPECT_EQ(steps, 3) << "the parent goes on in the frame its child ends";
    EXPECT_EQ(KiroCoroutine::Workings[Slot(a)], nullptr);

    int after = 0;
    auto b = Start(ParentOfThrowing(&after));
    Step();
    EXPECT_EQ(after, 0);
    EXPECT_TRUE(Log.Entries.empty()) << "the wrapper does not see a nested routine's exception";
    // The nested exception goes to the runtime's own log, caught by the writer from SetUp, and
    // neither to the sink nor into the handle's e.
    EXPECT_FALSE(PlatformErrors.empty());
    EXPECT_FALSE(b->e);
    EXPECT_EQ(KiroCoroutine::Workings[Slot(b)], nullptr) << "the ended chain gave its slot back";
}

TEST_F(KiroCoroutineTest, StoppingEmptiesTheSlotWhoeverStops) {
    int steps = 0;
    auto a = Start(Frames(10, &steps));
    auto b = Start(Frames(10, &steps));
    auto c = Start(Frames(10, &steps));
    // Takes the runtime's handle, not the KiroCoroutine, and empties only the slot that belongs to
    // it.
    KiroCoroutine::ForceRemove(a->coroutine);
    EXPECT_EQ(KiroCoroutine::Workings[0], nullptr);
    // The runtime ends a host's routines when the host goes away.
    Runner.StopAll(&Runner);
    EXPECT_EQ(KiroCoroutine::Workings[1], nullptr);
    EXPECT_EQ(KiroCoroutine::Workings[2], nullptr);
    EXPECT_FALSE(c->IsWorking(c->InnerId));
}

TEST_F(KiroCoroutineTest, CompactingTheTableKeepsRunningRoutinesInTheirSlots) {
    int steps = 0;
    auto a = Start(Frames(1, &steps));
    auto b = Start(Frames(1, &steps));
    auto c = Start(Frames(3, &steps));
    Step();  // a and b end
    // Asking for the table compacts it: of three slots only the last is in use, so c moves from
    // slot 2 to slot 0 and its stored index has to follow. Its identifier stays 3.
    std::vector<std::shared_ptr<KiroCoroutine>>& table = KiroCoroutine::GetWorkings();
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0], c);
    EXPECT_EQ(c->WorkingIndex(), 0);
    EXPECT_TRUE(c->IsWorking(3));
    auto d = Start(Frames(5, &steps));
    EXPECT_EQ(Slot(d), 1u);
    // c has three waits; one passed before the compacting, so the second Step from here ends it.
    // With its old index it would leave slot 0 filled.
    Step();
    Step();  // c ends and must empty its new slot, not d's
    EXPECT_EQ(KiroCoroutine::Workings[0], nullptr);
    EXPECT_EQ(KiroCoroutine::Workings[1], d);
}

}  // namespace
