/*
 * Steps whole frames through the process-wide FrameDriver and checks what ran, in what order and
 * how often. Components and hooks append to a shared call log, which TakeCalls() returns and
 * empties, so a test calls it once to drop setup noise and again to read the result. Exceptions
 * and refused requests are read back from the fixture's log through Errors() and Logs. The clock
 * and the driver keep state between frames, so a table test has to reset both before each case.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/interface/FrameClock.h"
#include "platform/interface/FrameDriver.h"
#include "platform/tests/SceneFixture.h"

using namespace Platform;
using namespace PlatformTesting;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

using FrameDriverTest = SceneTest;

// Adds a hook for every phase that writes the phase's name to the call log.
struct PhaseRecorder {
    // These handles live as long as the recorder, so a test keeps a named PhaseRecorder in scope
    // for all the frames it steps.
    std::vector<FrameDriver::ScopedHook> Hooks;
    PhaseRecorder() {
        FrameDriver& driver = FrameDriver::Process();
        for (FramePhase phase : {FramePhase::InputDispatch, FramePhase::ResumeRoutines, FramePhase::Render,
                                 FramePhase::EndOfFrame}) {
            Hooks.emplace_back(
                driver.AddPhaseHook(phase, [phase] { Calls().push_back(std::string(EnumName(phase))); }));
        }
        // Pointer hooks run once per delivered event rather than once per frame, so one queued
        // event gives one "pointer" entry.
        Hooks.emplace_back(driver.AddPointerHook([](const PointerEvent&) { Calls().push_back("pointer"); }));
    }
};

TEST_F(FrameDriverTest, OneFrameRunsItsStepsInTheFixedOrder) {
    PhaseRecorder phases;
    Make("A");
    // Drops what creating A has already logged, so the list below begins with A.Start.
    TakeCalls();
    // Half a frame per fixed step makes one frame hold two FixedUpdate calls, which shows that all
    // fixed steps come before input and Update.
    Frame().SetFixedDeltaTime(kFrame / 2);
    Input::QueuePointer(PointerEventKind::Down, {1, 1});
    Step();
    EXPECT_THAT(TakeCalls(),
                ElementsAre("A.Start", "A.FixedUpdate", "A.FixedUpdate", "pointer", "InputDispatch",
                            "A.Update", "ResumeRoutines", "A.LateUpdate", "Render", "EndOfFrame"));
    EXPECT_EQ(Frame().FrameCount(), 1);
    EXPECT_FALSE(FrameDriver::Process().InFrame());
}

TEST_F(FrameDriverTest, FixedStepsFollowTheScaledTimeAndCarryTheRemainder) {
    struct Case {
        const char* name;
        float fixedStep, timeScale;
        // One unscaled delta per frame; the entry at the same index in steps is the count expected
        // for that frame.
        std::vector<float> frames;
        std::vector<int> steps;
    };
    const Case cases[] = {
        {"exact", 0.02f, 1, {0.02f, 0.02f}, {1, 1}},
        {"remainder carried", 0.02f, 1, {0.05f, 0.05f, 0.01f}, {2, 3, 0}},
        {"short frames", 0.02f, 1, {0.008f, 0.008f, 0.008f}, {0, 0, 1}},
        {"half speed", 0.02f, 0.5f, {0.04f, 0.04f}, {1, 1}},
        {"paused time", 0.02f, 0, {0.5f}, {0}},
        {"a stall is capped", 0.02f, 1, {10.0f}, {16}},
        {"no fixed step", 0, 1, {0.1f}, {0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Frame().Reset();
        Frame().SetFixedDeltaTime(k.fixedStep);
        Frame().SetTimeScale(k.timeScale);
        // Time left over from the previous case, such as the 0.004 after the three short frames,
        // would otherwise count towards this case's first frame.
        FrameDriver::Process().ResetFixedAccumulator();
        std::vector<int> steps;
        for (float dt : k.frames) {
            Step(1, dt);
            steps.push_back(FrameDriver::Process().FixedStepsThisFrame());
        }
        EXPECT_EQ(steps, k.steps);
    }
}

// Throws from the one callback named by In and lets the others pass.
class Thrower : public Component {
public:
    std::string In;
    bool Std = true;
    void Awake() override { Throw("Awake"); }
    void Start() override { Throw("Start"); }
    void Update() override { Throw("Update"); }
    void OnDestroy() override { Throw("OnDestroy"); }

private:
    void Throw(const char* callback) {
        if (In != callback) return;
        if (Std) throw std::runtime_error(std::string("broken ") + callback);
        // An int does not derive from std::exception, so it carries no text and must be reported
        // as an unknown exception.
        throw 42;
    }
};

TEST_F(FrameDriverTest, AnExceptionInProjectCodeIsLoggedAndTheFrameGoesOn) {
    GameObject* o = GameObject::Create("O");
    Thrower* update = o->AddComponent<Thrower>();
    // Setting this after AddComponent is early enough for Update, though it would be too late for
    // Awake.
    update->In = "Update";
    Recorder* after = Make("After");
    PhaseRecorder phases;
    FrameDriver::ScopedHook broken(FrameDriver::Process().AddPhaseHook(
        FramePhase::Render, [] { throw std::logic_error("hook failed"); }));
    TakeCalls();
    Step(2);
    std::vector<std::string> calls = TakeCalls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "After.Update"), 2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "EndOfFrame"), 2);
    std::vector<std::string> errors = Errors();
    // Two frames with two failures each: the component's Update, then the Render hook.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_EQ(errors[0], "Exception in (anonymous namespace)::Thrower.Update: broken Update");
    EXPECT_EQ(errors[1], "Exception in Render hook: hook failed");
    (void)after;
}

// Each pass makes one object live through creation, a frame and destruction. Awake throws inside
// AddComponent, Start inside Step and OnDestroy inside DestroyImmediate, so exactly one error is
// due whichever callback is chosen.
TEST_F(FrameDriverTest, EveryCallbackIsGuarded) {
    for (const char* callback : {"Awake", "Start", "OnDestroy"}) {
        for (bool std : {true, false}) {
            SCOPED_TRACE(std::string(callback) + (std ? "" : " (not a std::exception)"));
            Logs.clear();
            // The thrower must know where to throw before Awake, so it is made by hand.
            GameObject* o = GameObject::Create("O");
            struct Armed : Thrower {
                Armed(const char* in, bool s) {
                    In = in;
                    Std = s;
                }
            };
            Thrower* t = o->AddComponent<Armed>(callback, std);
            EXPECT_NE(t, nullptr);  // an Awake that throws still leaves the component
            Step();
            DestroyImmediate(o);
            ASSERT_EQ(Errors().size(), 1u);
            EXPECT_THAT(Errors()[0], HasSubstr(std::string("Armed.") + callback + ": "));
            EXPECT_THAT(Errors()[0],
                        HasSubstr(std ? std::string("broken ") + callback : "unknown exception"));
        }
    }
}

// In the first frame "first" adds one hook and removes another. The added hook waits for the next
// frame, while the removed one is skipped at once although its turn had not come yet.
TEST_F(FrameDriverTest, HooksAddedOrRemovedWhileTheirListRunsTakeEffectSafely) {
    FrameDriver& driver = FrameDriver::Process();
    std::vector<std::string> seen;
    FrameDriver::ScopedHook added;
    // Declared ahead of the first hook because that hook captures it by reference; it gets its
    // value once the second hook is registered behind the first.
    FrameDriver::HookId second = 0;
    FrameDriver::ScopedHook first(driver.AddPhaseHook(FramePhase::EndOfFrame, [&] {
        seen.push_back("first");
        if (!added.Id()) {
            added = FrameDriver::ScopedHook(
                driver.AddPhaseHook(FramePhase::EndOfFrame, [&] { seen.push_back("added"); }));
            driver.RemoveHook(second);
        }
    }));
    second = driver.AddPhaseHook(FramePhase::EndOfFrame, [&] { seen.push_back("second"); });
    Step(2);
    EXPECT_THAT(seen, ElementsAre("first", "first", "added"));
    EXPECT_FALSE(driver.RemoveHook(second));
    EXPECT_TRUE(driver.RemoveHook(added.Id()));
}

// The nested RunFrame is refused with an error, and the outer frame still counts as one.
TEST_F(FrameDriverTest, AFrameCannotBeRunFromInsideAFrame) {
    Recorder* r = Make("R");
    r->Do["Update"] = [](Recorder&) {
        EXPECT_EQ(FrameDriver::Process().CurrentStep(), FrameStep::Update);
        FrameDriver::Process().RunFrame(1);
    };
    Step();
    EXPECT_EQ(Frame().FrameCount(), 1);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_THAT(Errors()[0], HasSubstr("inside a frame"));
}

// A NaN or infinity added to the running time would never leave it again, so such a delta is
// replaced by zero and logged, once for each of the three values.
TEST_F(FrameDriverTest, UnusableFrameTimesCountAsZero) {
    for (float dt :
         {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        Step(1, dt);
        EXPECT_EQ(Frame().UnscaledDeltaTime(), 0);
    }
    EXPECT_EQ(Frame().Time(), 0);
    EXPECT_EQ(Logs.size(), 3u);
}

}  // namespace
