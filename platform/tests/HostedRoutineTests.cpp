/*
 * Starts coroutines on components and checks at which point of a frame they resume and what ends
 * them. The routines write to the same call log as the Recorder callbacks, so a single list shows
 * how the two interleave.
 */
#include "platform/interface/Routine.h"
#include "platform/tests/SceneFixture.h"

using namespace PlatformTesting;
using Platform::Routine;

namespace {

// Writes "<tag>.<n>" each frame it resumes, for `frames` frames.
Routine Counting(std::string tag, int frames) {
    for (int i = 0; i < frames; ++i) {
        Calls().push_back(tag + "." + std::to_string(i));
        // Hands control back until the next frame, so a count of 2 needs three runs: two numbers,
        // then "done".
        co_yield Platform::WaitFrame{};
    }
    Calls().push_back(tag + ".done");
}

Routine AtEndOfFrame(std::string tag) {
    co_yield Platform::WaitEndOfFrame{};
    Calls().push_back(tag + ".end");
}

class HostedRoutines : public SceneTest {};

}  // namespace

TEST_F(HostedRoutines, ResumeAfterUpdateAndBeforeLateUpdate) {
    Recorder* host = Make("Host");
    host->Do["Start"] = [](Recorder& r) { r.StartRoutine(Counting("r", 2)); };
    host->Do["Update"] = [](Recorder& r) {
        if (Platform::Frame().FrameCount() == 1) r.StartRoutine(AtEndOfFrame("e"));
    };
    Step(3);
    // StartRoutine runs the body up to its first yield at once, so r.0 follows Host.Start
    // directly. r.1 and r.done then come between Update and LateUpdate of frames 2 and 3, and
    // e.end closes the frame that started it.
    const std::vector<std::string> expected = {
        "Host.Awake", "Host.OnEnable",  "Host.Start",      "r.0",        "Host.FixedUpdate", "Host.Update",
        "Host.LateUpdate", "e.end", "Host.FixedUpdate", "Host.Update", "r.1", "Host.LateUpdate",
        "Host.FixedUpdate", "Host.Update", "r.done", "Host.LateUpdate"};
    EXPECT_EQ(TakeCalls(), expected);
}

TEST_F(HostedRoutines, EndWithTheirHost) {
    struct Case {
        const char* name;
        std::function<void(Recorder&)> end;
        bool stopped;
    };
    const Case cases[] = {
        {"destroyed", [this](Recorder& r) { Scene.Destroy(&r.Owner()); }, true},
        {"object hidden", [](Recorder& r) { r.Owner().SetActive(false); }, true},
        {"parent hidden", [](Recorder& r) { r.Owner().Parent()->SetActive(false); }, true},
        {"component disabled", [](Recorder& r) { r.SetEnabled(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder* parent = Make("Parent");
        Recorder* host = Make("Host", &parent->Owner());
        // Far more frames than are stepped here, so the routine cannot end by itself.
        Platform::RoutineHandle handle = host->StartRoutine(Counting("r", 100));
        Step(2);
        ASSERT_TRUE(Platform::Routines().IsRunning(handle));
        c.end(*host);
        Step(1);
        EXPECT_EQ(Platform::Routines().IsRunning(handle), !c.stopped);
        // The disabled case leaves its routine running, which must not reach the next case.
        Platform::Routines().StopEverything();
        Scene.DestroyAllImmediate();
        TakeCalls();
    }
}

TEST_F(HostedRoutines, RefusedOnAnInactiveObject) {
    Recorder* host = Make("Host");
    host->Owner().SetActive(false);
    // The returned handle tests as false, and the refusal is logged as a warning rather than an
    // error.
    EXPECT_FALSE(host->StartRoutine(Counting("r", 1)));
    ASSERT_EQ(Logs.size(), 1u);
    EXPECT_EQ(Logs[0].Severity, Platform::LogSeverity::Warning);
}
