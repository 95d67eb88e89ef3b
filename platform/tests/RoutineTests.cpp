/*
 * Tests a runner that drives coroutines through the phases of a frame. A routine yields a wait or
 * another routine, and the runner resumes it in the resume or end-of-frame phase once that is
 * over. The fixture's Step plays one frame in the driver's order and sets s_phase, so each mark a
 * routine adds to the journal tells its frame and phase. Most checks compare the whole list of
 * marks, which fixes order and timing together. Routines hold raw pointers to the journal and to
 * test locals, so these must outlive them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/interface/FrameClock.h"
#include "platform/interface/PlatformLog.h"
#include "platform/interface/ProcessState.h"
#include "platform/interface/Routine.h"

using namespace Platform;

namespace {

// Where each step of a routine happened: the frame and the phase the runner was in.
struct Mark {
    std::string What;
    int64_t Frame;
    std::string Phase;
    // Lets the tests compare whole vectors of marks with EXPECT_EQ.
    friend bool operator==(const Mark&, const Mark&) = default;
};

// GoogleTest finds this operator when a comparison fails and prints readable marks with it instead
// of raw bytes.
std::ostream& operator<<(std::ostream& out, const Mark& m) {
    return out << '{' << m.What << ' ' << m.Frame << ' ' << m.Phase << '}';
}

// The phase the fixture is in, so that routines can record it.
const char* s_phase = "update";

struct Journal {
    std::vector<Mark> Marks;
    // Frame and phase are read at the moment of the call, so a mark shows when the routine ran and
    // not when it was started.
    void Add(std::string what) { Marks.push_back({std::move(what), Frame().FrameCount(), s_phase}); }
};

// Counts live coroutine frames through a local of each routine.
struct FrameProbe {
    int* Live;
    // As a local of a coroutine it is built in the first step and destroyed with the coroutine
    // frame, whether the routine ends or is stopped. The counter must still exist at that time.
    explicit FrameProbe(int* live) : Live(live) { ++*Live; }
    ~FrameProbe() { --*Live; }
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The frame clock is shared by the process; after the reset the count is 0, which is the
        // frame seen by routines started before the first Step.
        ResetProcessState();
        s_phase = "update";
        _previousWriter = SetLogWriter([this](LogSeverity severity, std::string_view message) {
            if (severity == LogSeverity::Error) Errors.emplace_back(message);
        });
    }
    void TearDown() override {
        // Routines left waiting by a test are destroyed while the journal and the error list still
        // exist, and before the log writer that refers to this fixture is replaced.
        Runner.StopEverything();
        SetLogWriter(std::move(_previousWriter));
        ResetProcessState();
    }

    // One frame as the frame driver runs it: begin, update, resume, end of frame.
    void Step(float dt = 0.1f, const std::function<void()>& update = {}) {
        // The count goes up first, so what happens in any phase of this call carries the new frame
        // number.
        Frame().BeginFrame(dt);
        s_phase = "update";
        // An empty std::function tests false; calling it would throw.
        if (update) update();
        s_phase = "resume";
        Runner.ResumeWaiting();
        s_phase = "end";
        Runner.ResumeEndOfFrame();
        // Between two calls the phase reads "update" again, so a routine started there marks its
        // first step that way, with the number of the frame just played.
        s_phase = "update";
    }
    void Steps(int count, float dt = 0.1f) {
        for (int i = 0; i < count; ++i) Step(dt);
    }

    RoutineRunner Runner;
    Journal Log;
    std::vector<std::string> Errors;

private:
    LogWriter _previousWriter;
};

// Adds one mark per wait and one at the end, so two waits give three marks. The name is taken by
// value because the coroutine goes on after the caller's string is gone.
Routine Frames(Journal* log, std::string name, int waits) {
    for (int i = 0; i < waits; ++i) {
        log->Add(name);
        co_yield WaitFrame{};
    }
    log->Add(name + " end");
}

Routine EndsAtOnce(Journal* log) {
    log->Add("body");
    // A function becomes a coroutine by using a co_ keyword, so this is needed even though nothing
    // is waited for.
    co_return;
}

// -- first step, frames
// ---------------------------------------------------------------------------------------------

TEST_F(RoutineTest, FirstStepRunsInsideStart) {
    Step();
    RoutineHandle waiting = Runner.Start(Frames(&Log, "a", 1));
    // No resume has been called since Start, so the mark can only come from Start itself.
    EXPECT_EQ(Log.Marks, (std::vector<Mark>{{"a", 1, "update"}}));
    EXPECT_TRUE(Runner.IsRunning(waiting));

    RoutineHandle ended = Runner.Start(EndsAtOnce(&Log));
    EXPECT_TRUE(ended) << "a routine that ends in its first step still gets a handle";
    EXPECT_FALSE(Runner.IsRunning(ended));
    // The one counted is `waiting`; the routine that ended at once is not kept.
    EXPECT_EQ(Runner.RunningCount(), 1u);

    EXPECT_FALSE(Runner.Start(Routine{})) << "nothing to run gives a null handle";
}

TEST_F(RoutineTest, FrameWaitsResumeOncePerFrameAfterUpdate) {
    Runner.Start(Frames(&Log, "early", 2));  // before the first frame begins
    Step();
    Runner.Start(Frames(&Log, "late", 2));  // after that frame's resume phase
    Step();
    // A second resume call in the same frame finds nothing due.
    Runner.ResumeWaiting();
    Step();
    // "early" yields in frame 0 and again in frame 1, so it ends in frame 2. "late" starts in
    // frame 1 after the resume phase, so its two waits end in frames 2 and 3. The extra resume
    // call adds no mark.
    EXPECT_EQ(Log.Marks, (std::vector<Mark>{{"early", 0, "update"},
                                            {"early", 1, "resume"},
                                            {"late", 1, "update"},
                                            {"early end", 2, "resume"},
                                            {"late", 2, "resume"},
                                            {"late end", 3, "resume"}}));
    EXPECT_EQ(Runner.RunningCount(), 0u);
}

TEST_F(RoutineTest, RoutinesResumeInStartOrderAlsoInReusedSlots) {
    RoutineHandle a = Runner.Start(Frames(&Log, "a", 3));
    Runner.Start(Frames(&Log, "b", 3));
    Runner.Stop(a);
    Runner.Start(Frames(&Log, "c", 3));  // takes a's slot, yet was started last
    // Drops the marks of the first steps made inside Start, leaving those of one resume phase.
    Log.Marks.clear();
    Step();
    ASSERT_EQ(Log.Marks.size(), 2u);
    EXPECT_EQ(Log.Marks[0].What, "b");
    // Resuming by slot position would put c before b.
    EXPECT_EQ(Log.Marks[1].What, "c");
}

// -- seconds
// --------------------------------------------------------------------------------------------------------

Routine WaitThenMark(Journal* log, RoutineYield wait) {
    co_yield std::move(wait);
    log->Add("done");
}

RoutineYield SecondsWait(float seconds) {
    // The yield is built by hand so that both kinds of wait come from functions of one signature,
    // which the case table stores as a pointer.
    return {RoutineWaitKind::Seconds, seconds, {}};
}
RoutineYield RealtimeWait(float seconds) {
    return {RoutineWaitKind::SecondsRealtime, seconds, {}};
}

TEST_F(RoutineTest, SecondsFollowTheFrameClockAndItsTimeScale) {
    struct Case {
        const char* name;
        float timeScale;
        RoutineYield (*make)(float);
        float seconds;
        // The wait is due in the first frame after the yield whose clock has advanced by the full
        // time. At half speed a frame adds 0.05 s, so 0.3 s takes six frames and ends in frame 7.
        // At double speed 0.4 s takes two and ends in frame 3. Waiting 0.31 s at normal speed
        // needs a fourth frame, hence 5.
        int64_t endFrame;  // started in frame 1, 0.1 s per frame
    };
    const Case cases[] = {
        {"scaled, three frames of 0.1f make 0.3", 1.0f, SecondsWait, 0.3f, 4},
        {"scaled, not over within the yielding frame", 1.0f, SecondsWait, 0.0f, 2},
        {"scaled, just past a boundary", 1.0f, SecondsWait, 0.31f, 5},
        {"scaled at half speed", 0.5f, SecondsWait, 0.3f, 7},
        {"scaled at double speed", 2.0f, SecondsWait, 0.4f, 3},
        {"realtime ignores the scale", 0.5f, RealtimeWait, 0.3f, 4},
        {"realtime goes on while time stands still", 0.0f, RealtimeWait, 0.2f, 3},
        {"negative is over at the next frame", 1.0f, SecondsWait, -1.0f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts the count again, so that the Step below is frame 1 in each case and endFrame can
        // be an absolute number.
        Frame().Reset();
        Log.Marks.clear();
        Frame().SetTimeScale(c.timeScale);
        Step();
        Runner.Start(WaitThenMark(&Log, c.make(c.seconds)));
        // Stops at the first mark. The limit keeps a wait that never ends from hanging the test;
        // the slowest case needs six steps.
        for (int i = 0; i < 12 && Log.Marks.empty(); ++i) Step();
        ASSERT_EQ(Log.Marks.size(), 1u);
        EXPECT_EQ(Log.Marks[0], (Mark{"done", c.endFrame, "resume"}));
    }
    Frame().Reset();
    Frame().SetTimeScale(0);
    Step();
    RoutineHandle frozen = Runner.Start(WaitThenMark(&Log, SecondsWait(0.1f)));
    // Twenty frames at scale 0 add up to no scaled time, while at normal speed the 0.1 s would be
    // over after one.
    Steps(20);
    EXPECT_TRUE(Runner.IsRunning(frozen)) << "scaled time stands still at time scale 0";
}

Routine WaitShared(Journal* log, std::string name, const WaitSeconds* shared) {
    // The object is const and shared, so the moment a wait ends has to be kept per routine and not
    // in the object.
    co_yield *shared;
    log->Add(name);
}

TEST_F(RoutineTest, OneSharedWaitObjectCountsFromEachRoutinesOwnYield) {
    const WaitSeconds half{0.5f};
    Step();
    Runner.Start(WaitShared(&Log, "first", &half));  // frame 1
    Steps(2);
    Runner.Start(WaitShared(&Log, "second", &half));  // frame 3
    Steps(10);
    // Five frames of 0.1 s make 0.5 s: from the yield in frame 1 that gives frame 6, and from the
    // yield in frame 3 frame 8.
    EXPECT_EQ(Log.Marks, (std::vector<Mark>{{"first", 6, "resume"}, {"second", 8, "resume"}}));
}

// -- nesting
// --------------------------------------------------------------------------------------------------------

Routine Parent(Journal* log, Routine child) {
    log->Add("parent start");
    // Hands the child over to the yield; the parent goes on when the child has ended, without a
    // further frame in between.
    co_yield std::move(child);
    log->Add("parent after child");
    co_yield WaitFrame{};
    log->Add("parent end");
}

Routine WaitFrames(int count) {
    for (int i = 0; i < count; ++i) co_yield WaitFrame{};
}

// Tests its condition at once and then once per frame, like a readiness gate.
Routine Gate(Journal* log, const bool* open) {
    while (!*open) co_yield WaitFrame{};
    log->Add("gate open");
}

TEST_F(RoutineTest, ParentGoesOnInTheFrameTheChildEnds) {
    Step();
    // The twentieth wait ends in frame 21. The child finishes there and the parent goes on in that
    // same resume phase, so its own one-frame wait ends in 22.
    Runner.Start(Parent(&Log, WaitFrames(20)));  // frame 1: the child yields at frames 1 to 20
    Steps(25);
    EXPECT_EQ(Log.Marks, (std::vector<Mark>{{"parent start", 1, "update"},
                                            {"parent after child", 21, "resume"},
                                            {"parent end", 22, "resume"}}));
}

TEST_F(RoutineTest, GateChildOpenedDuringUpdateLetsTheParentOnInThatFramesResume) {
    bool open = false;
    Step();
    Runner.Start(Parent(&Log, Gate(&Log, &open)));  // frame 1
    for (int frame = 2; frame <= 25; ++frame) {
        // Open is true in frame 20 alone and false again in 21. A gate tested one frame late would
        // miss it and never open.
        Step(0.1f, [&] { open = frame == 20; });
    }
    EXPECT_EQ(Log.Marks, (std::vector<Mark>{{"parent start", 1, "update"},
                                            {"gate open", 20, "resume"},
                                            {"parent after child", 20, "resume"},
                                            {"parent end", 21, "resume"}}));
}

Routine EndOfFrameChild(Journal* log) {
    co_yield WaitEndOfFrame{};
    log->Add("child at end");
}

Routine Forward(Journal* log, Routine child) {
    // Adds a middle level, which makes a chain of three when Parent yields it.
    co_yield std::move(child);
    log->Add("forward after child");
}

TEST_F(RoutineTest, NestedStepsRunAtOnceAndStayInTheirPhase) {
    bool open = true;
    Step();
    Runner.Start(Parent(&Log, Gate(&Log, &open)));  // an open gate ends at its first step
    Runner.Start(Parent(&Log, Forward(&Log, EndOfFrameChild(&Log))));
    // The first parent runs through its finished child to its own wait, all inside Start. The
    // second stops at the innermost end-of-frame wait and shows just its start.
    EXPECT_EQ(Log.Marks, (std::vector<Mark>{{"parent start", 1, "update"},
                                            {"gate open", 1, "update"},
                                            {"parent after child", 1, "update"},
                                            {"parent start", 1, "update"}}));
    Log.Marks.clear();
    s_phase = "resume";
    // The phases are called by hand without BeginFrame, so the frame is still 1. The first
    // parent's wait is not due within the frame it was yielded in, and no "parent end" appears.
    Runner.ResumeWaiting();
    s_phase = "end";
    Runner.ResumeEndOfFrame();
    // One end-of-frame resume finishes the chain from the inside out: child, Forward, then Parent.
    EXPECT_EQ(Log.Marks, (std::vector<Mark>{{"child at end", 1, "end"},
                                            {"forward after child", 1, "end"},
                                            {"parent after child", 1, "end"}}));
}

// -- the framework's guard pattern: one routine advancing another by hand
// -----------------------------------------

Routine Guarded(Journal* log, Routine inner) {
    for (;;) {
        bool yielded = false;
        try {
            // Runs the inner routine to its next yield. True means it yielded and false that it
            // ended; an exception it throws comes out here.
            yielded = inner.Advance();
        } catch (const std::exception& e) {
            log->Add(std::string("caught ") + e.what());
            co_return;
        }
        if (!yielded) break;
        // Passes the inner routine's wait on to the runner, so the wrapper is resumed exactly when
        // the inner routine would have been. This includes a yielded child routine, as with Parent
        // below.
        co_yield inner.TakeYield();
    }
    log->Add("guard end");
}

Routine ThrowsAfterFrames(Journal* log, int frames) {
    for (int i = 0; i < frames; ++i) co_yield WaitFrame{};
    log->Add("throwing");
    throw std::runtime_error("broken");
}

TEST_F(RoutineTest, AWrapperPassesOnEveryWaitOfTheRoutineItGuards) {
    Step();
    Runner.Start(Guarded(&Log, Parent(&Log, WaitFrames(2))));
    Runner.Start(Guarded(&Log, ThrowsAfterFrames(&Log, 1)));
    Steps(4);
    // The first chain's child waits in frames 1 and 2 and ends in 3, and the parent's own wait
    // ends in 4, followed at once by the guard's end. The second throws in frame 2, and its
    // wrapper returns without reaching "guard end".
    EXPECT_EQ(Log.Marks, (std::vector<Mark>{{"parent start", 1, "update"},
                                            {"throwing", 2, "resume"},
                                            {"caught broken", 2, "resume"},
                                            {"parent after child", 3, "resume"},
                                            {"parent end", 4, "resume"},
                                            {"guard end", 4, "resume"}}));
    EXPECT_TRUE(Errors.empty()) << "the wrapper caught it, so the runner has nothing to report";
}

// -- stopping
// -------------------------------------------------------------------------------------------------------

Routine Probed(Journal* log, int* live, std::string name) {
    // The loop below never ends, so the count goes down only when the runner destroys the routine.
    FrameProbe probe(live);
    for (;;) {
        log->Add(name);
        co_yield WaitFrame{};
    }
}

TEST_F(RoutineTest, StopByHandleDestroysTheRoutineAtOnce) {
    int live = 0;
    RoutineHandle a = Runner.Start(Probed(&Log, &live, "a"));
    RoutineHandle b = Runner.Start(Parent(&Log, Probed(&Log, &live, "nested")));
    // Both probes exist already, because the first steps, including the nested one, ran inside
    // Start.
    EXPECT_EQ(live, 2);
    Runner.Stop(a);
    Runner.Stop(b);
    EXPECT_EQ(live, 0) << "the nested routine goes with its parent";
    EXPECT_FALSE(Runner.IsRunning(a));
    Log.Marks.clear();
    Steps(3);
    EXPECT_TRUE(Log.Marks.empty());

    RoutineHandle c = Runner.Start(Probed(&Log, &live, "c"));  // reuses a freed slot
    // The slot alone would match c here, so stopping through the old handles must be without
    // effect, as it must be for a null handle.
    Runner.Stop(a);
    Runner.Stop(b);
    Runner.Stop(RoutineHandle{});
    EXPECT_TRUE(Runner.IsRunning(c)) << "an old handle does not reach the slot's new routine";
    EXPECT_TRUE(c.Slot == a.Slot || c.Slot == b.Slot);
    // The probe writes through a pointer to `live` when it is destroyed. The stop in TearDown
    // would come after this local is gone.
    Runner.StopEverything();  // before `live` goes
}

struct StopPlan {
    RoutineRunner* Runner;
    // Filled in from the result of Start, so it is still null during the routine's first step,
    // which runs before Start returns. The tests therefore stop at step 2 at the earliest.
    RoutineHandle Target;
    int Live = 0;
};

Routine StopsThenContinues(Journal* log, StopPlan* plan, int stopAtStep) {
    FrameProbe probe(&plan->Live);
    for (int step = 1;; ++step) {
        // When the target is the running routine itself, Stop returns and the mark below is still
        // added; the routine is destroyed at the yield that follows.
        if (step == stopAtStep) plan->Runner->Stop(plan->Target);
        log->Add("stopper " + std::to_string(step));
        co_yield WaitFrame{};
    }
}

TEST_F(RoutineTest, ARoutineThatStopsItselfRunsToItsNextYieldAndNoFurther) {
    int live = 0;
    StopPlan plan{&Runner, {}};
    Step();
    plan.Target = Runner.Start(StopsThenContinues(&Log, &plan, 2));
    Steps(4);
    EXPECT_EQ(Log.Marks, (std::vector<Mark>{{"stopper 1", 1, "update"}, {"stopper 2", 2, "resume"}}));
    EXPECT_FALSE(Runner.IsRunning(plan.Target));
    EXPECT_EQ(plan.Live, 0) << "destroyed at the yield after the stop";

    // Stopping one routine from another during the phase: the later one is not resumed in it.
    Log.Marks.clear();
    StopPlan other{&Runner, {}};
    Runner.Start(StopsThenContinues(&Log, &other, 2));
    other.Target = Runner.Start(Probed(&Log, &live, "victim"));
    Steps(2);
    // The four Steps above ended with frame 5. In frame 6 the stopper is resumed first, as it was
    // started first, and stops the victim before its turn comes. The victim therefore has no mark
    // for that frame.
    EXPECT_EQ(Log.Marks, (std::vector<Mark>{{"stopper 1", 5, "update"},
                                            {"victim", 5, "update"},
                                            {"stopper 2", 6, "resume"},
                                            {"stopper 3", 7, "resume"}}));
    EXPECT_EQ(live, 0);
    Runner.StopEverything();  // before `other` goes
}

Routine ChildStopsChain(Journal* log, StopPlan* plan) {
    co_yield WaitFrame{};
    // The target is the handle of the outermost routine, so the child ends its parent along with
    // itself while it is running.
    plan->Runner->Stop(plan->Target);
    log->Add("child after stop");
    co_yield WaitFrame{};
    log->Add("never");
}

TEST_F(RoutineTest, ANestedRoutineMayStopItsOwnChain) {
    StopPlan plan{&Runner, {}};
    plan.Target = Runner.Start(Parent(&Log, ChildStopsChain(&Log, &plan)));
    Steps(3);
    // The child runs on to its next yield in frame 1 and is then destroyed together with the
    // parent, so neither "never" nor "parent after child" appears.
    EXPECT_EQ(Log.Marks,
              (std::vector<Mark>{{"parent start", 0, "update"}, {"child after stop", 1, "resume"}}));
    EXPECT_EQ(Runner.RunningCount(), 0u);
}

TEST_F(RoutineTest, StopAllEndsOnlyThatHostsRoutines) {
    int live = 0;
    // A host is known by its address alone, so two plain ints will do.
    int hostA = 0, hostB = 0;
    Runner.Start(Probed(&Log, &live, "a1"), &hostA);
    Runner.Start(Parent(&Log, Probed(&Log, &live, "a2")), &hostA);
    RoutineHandle b = Runner.Start(Probed(&Log, &live, "b"), &hostB);
    RoutineHandle free = Runner.Start(Probed(&Log, &live, "no host"));
    Runner.StopAll(&hostA);
    // Routines started without a host are not a group of their own: a null host stops none of
    // them.
    Runner.StopAll(nullptr);
    // Four probes were alive; a1 and the nested a2 went with their host.
    EXPECT_EQ(live, 2);
    EXPECT_TRUE(Runner.IsRunning(b));
    EXPECT_TRUE(Runner.IsRunning(free));
    Log.Marks.clear();
    Step();
    ASSERT_EQ(Log.Marks.size(), 2u);
    EXPECT_EQ(Log.Marks[0].What, "b");
    EXPECT_EQ(Log.Marks[1].What, "no host");
    Runner.StopEverything();  // before `live` goes
}

TEST_F(RoutineTest, ARunnerDestroysWhatItStillHolds) {
    int live = 0;
    {
        // The block ends the runner's life before `live` is checked, so its destructor has to
        // destroy both chains, the nested routine included.
        RoutineRunner local;
        local.Start(Parent(&Log, Probed(&Log, &live, "x")));
        local.Start(Probed(&Log, &live, "y"));
        EXPECT_EQ(live, 2);
    }
    EXPECT_EQ(live, 0);
}

// -- exceptions
// -----------------------------------------------------------------------------------------------------

Routine ThrowsAtOnce() {
    throw std::logic_error("first step");
    // Never reached, but it makes the function a coroutine. Without it the exception would be
    // thrown by the call itself, before Start could catch it.
    co_return;
}

TEST_F(RoutineTest, AnEscapedExceptionIsLoggedAndEndsThatChainOnly) {
    Step();
    RoutineHandle bad = Runner.Start(ThrowsAfterFrames(&Log, 2));
    RoutineHandle good = Runner.Start(Frames(&Log, "good", 5));
    RoutineHandle badParent = Runner.Start(Parent(&Log, ThrowsAfterFrames(&Log, 1)));
    RoutineHandle atOnce = Runner.Start(ThrowsAtOnce());
    EXPECT_FALSE(Runner.IsRunning(atOnce));
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_NE(Errors[0].find("first step"), std::string::npos) << Errors[0];

    Steps(6);
    EXPECT_FALSE(Runner.IsRunning(bad));
    EXPECT_FALSE(Runner.IsRunning(badParent));
    EXPECT_FALSE(Runner.IsRunning(good));
    // The nested thrower fails in frame 2 and `bad` in frame 3, each adding one "broken" error
    // after the one logged inside Start.
    ASSERT_EQ(Errors.size(), 3u);
    EXPECT_NE(Errors[1].find("broken"), std::string::npos) << Errors[1];
    int goodSteps = 0, parentAfter = 0;
    for (const Mark& m : Log.Marks) {
        // Matches the prefix, so both "good" and "good end" count: five waits give five marks plus
        // the end, six in all.
        goodSteps += m.What.rfind("good", 0) == 0;
        parentAfter += m.What == "parent after child";
    }
    EXPECT_EQ(goodSteps, 6) << "the others go on";
    EXPECT_EQ(parentAfter, 0) << "a parent whose child threw never goes on";
}

// -- end of frame
// ---------------------------------------------------------------------------------------------------

Routine EndOfFrames(Journal* log, int count) {
    for (int i = 0; i < count; ++i) {
        log->Add("eof");
        co_yield WaitEndOfFrame{};
    }
    log->Add("eof then frame");
    co_yield WaitFrame{};
    log->Add("eof done");
}

struct Spawner {
    RoutineRunner* Runner;
    Journal* Log;
};

Routine SpawnsAtEndOfFrame(Spawner spawner) {
    co_yield WaitEndOfFrame{};
    // Starts a routine from within the phase that is running, so the runner gains an entry while
    // it goes through its routines.
    spawner.Runner->Start(EndOfFrames(spawner.Log, 1));
}

TEST_F(RoutineTest, EndOfFrameWaitsEndThisFrameOrTheNext) {
    Step(0.1f, [&] { Runner.Start(EndOfFrames(&Log, 2)); });  // yields during the update of frame 1
    Steps(2);
    // A wait yielded in the update ends in the same frame's end phase, and one yielded in the end
    // phase ends a frame later. The frame wait yielded at the end of frame 2 is over in the resume
    // of frame 3.
    EXPECT_EQ(Log.Marks, (std::vector<Mark>{{"eof", 1, "update"},
                                            {"eof", 1, "end"},
                                            {"eof then frame", 2, "end"},
                                            {"eof done", 3, "resume"}}));

    // Started during an end-of-frame phase: its first step runs there, and its own wait ends a frame later.
    Log.Marks.clear();
    Runner.Start(SpawnsAtEndOfFrame({&Runner, &Log}));  // frame 3, after its end
    Steps(2);
    // The new routine's wait is not picked up by the phase that started it, so it ends in frame 5
    // and not in 4. Its last mark would come in frame 6, which is not played.
    EXPECT_EQ(Log.Marks, (std::vector<Mark>{{"eof", 4, "end"}, {"eof then frame", 5, "end"}}));
}

}  // namespace
