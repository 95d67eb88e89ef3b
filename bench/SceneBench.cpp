/*
 * Times whole frames of the process-wide FrameDriver over a scene of a thousand small components,
 * first with updates alone, then with a routine in each. A third benchmark adds hooks, queued
 * input and an object switched on and off. The active scene and the driver are shared by the
 * process, so each benchmark resets that state before building its scene and again at the end.
 * Frames run before the measured loop keep start-up work out of the figures. The last two
 * benchmarks also count allocations and report an error if there are any.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "platform/interface/Component.h"
#include "platform/interface/FrameClock.h"
#include "platform/interface/FrameDriver.h"
#include "platform/interface/GameObject.h"
#include "platform/interface/Input.h"
#include "platform/interface/ProcessState.h"
#include "platform/interface/Routine.h"
#include "platform/interface/Scene.h"

namespace {

using namespace Platform;

constexpr int kComponents = 1000;
constexpr float kFrame = 1.0f / 60.0f;

// Does almost nothing per call, so the measured time is mostly the driver's cost of reaching each
// component.
class Ticker : public Component {
public:
    uint64_t Ticks = 0;
    void Update() override { ++Ticks; }
};

// Counts frames in Update and in a routine of its own that waits a frame at a time.
class RoutineTicker : public Component {
public:
    uint64_t Ticks = 0;
    uint64_t RoutineTicks = 0;
    void Start() override { StartRoutine(Loop()); }
    void Update() override { ++Ticks; }

private:
    // Never returns; the yield is what gives control back each frame, and without it the first
    // resume would spin forever. The body uses this component's counter, so it must not be resumed
    // after the component is gone.
    Routine Loop() {
        for (;;) {
            ++RoutineTicks;
            co_yield WaitFrame{};
        }
    }
};

// Flips a child's activation every frame and reads input: the everyday work of
// interface code, which must not allocate either.
class Blinker : public Component {
public:
    Ref<GameObject> Target;
    uint64_t Seen = 0;
    void Update() override {
        // Target is assigned only after AddComponent returns, hence the test. The flip alternates,
        // so two frames in a row cover both switching on and switching off.
        if (Target) Target->SetActive(!Target->ActiveSelf());
        if (Input::GetKeyDown(Key::Space)) ++Seen;
    }
};

// A scene of its own with kComponents tickers under one root, installed for the benchmark's life.
class BenchScene {
public:
    BenchScene() {
        ResetProcessState();
        Scene::SetActive(&_scene);
        Frame().SetFixedDeltaTime(kFrame);
        GameObject* root = _scene.CreateObject("Root");
        for (int i = 0; i < kComponents; ++i) {
            _scene.CreateObject("Ticker" + std::to_string(i), root)->AddComponent<Ticker>();
        }
        Root = root;
    }
    ~BenchScene() {
        // The objects go while the process state they were built on is still in place. Both steps
        // run before the _scene member itself is destroyed, as its address was given to SetActive.
        _scene.DestroyAllImmediate();
        ResetProcessState();
    }
    Scene& Get() { return _scene; }
    // Points into the scene, so it is valid only while this BenchScene lives.
    GameObject* Root;

private:
    Scene _scene;
};

void BM_SceneFrameWithThousandUpdates(benchmark::State& state) {
    BenchScene scene;
    FrameDriver& driver = FrameDriver::Process();
    driver.RunFrame(kFrame);  // every ticker starts
    for (auto _ : state) driver.RunFrame(kFrame);
    state.counters["components"] = kComponents;
    // As an inverted rate this is seconds per component per frame: 100 frames of 1000 components
    // in 0.005 s give 50 ns.
    state.counters["per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kComponents,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SceneFrameWithThousandUpdates);

// The frame cost of the usual framework component: an update and one running routine each.
void BM_SceneFrameWithThousandUpdatesAndRoutines(benchmark::State& state) {
    ResetProcessState();
    Scene scene;
    Scene::SetActive(&scene);
    GameObject* root = scene.CreateObject("Root");
    for (int i = 0; i < kComponents; ++i)
        scene.CreateObject("Ticker" + std::to_string(i), root)->AddComponent<RoutineTicker>();
    FrameDriver& driver = FrameDriver::Process();
    for (int i = 0; i < 4; ++i) driver.RunFrame(kFrame);  // started, routines running, lists at size
    uint64_t allocations = 0;
    for (auto _ : state) {
        // A new scope per iteration counts only what happens around RunFrame, leaving the
        // benchmark loop's own work out.
        KiroBench::AllocationScope scope;
        driver.RunFrame(kFrame);
        allocations += scope.Count();
    }
    state.counters["components"] = kComponents;
    state.counters["per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kComponents,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations != 0) state.SkipWithError("a steady-state frame allocated memory");
    // Runs while the local scene still exists, since the scene was made active by its address.
    ResetProcessState();
}
BENCHMARK(BM_SceneFrameWithThousandUpdatesAndRoutines);

void BM_SceneSteadyStateFrameAllocatesNothing(benchmark::State& state) {
    BenchScene scene;
    FrameDriver& driver = FrameDriver::Process();
    uint64_t hookCalls = 0;
    // Declared after scene and hookCalls and so destroyed before them: the hooks are released
    // before the counter they write to and before BenchScene resets the process state.
    std::vector<FrameDriver::ScopedHook> hooks;
    for (FramePhase phase : {FramePhase::InputDispatch, FramePhase::ResumeRoutines, FramePhase::Render,
                             FramePhase::EndOfFrame}) {
        hooks.emplace_back(driver.AddPhaseHook(phase, [&hookCalls] { ++hookCalls; }));
    }
    hooks.emplace_back(driver.AddPointerHook([&hookCalls](const PointerEvent&) { ++hookCalls; }));
    GameObject* blinking = scene.Get().CreateObject("Blinking", scene.Root);
    blinking->AddComponent<Ticker>();
    scene.Get().CreateObject("Blinker")->AddComponent<Blinker>()->Target = blinking;

    bool down = false;
    auto frame = [&] {
        // Flipping first makes odd frames queue a press and even ones a release, with the pointer
        // moving between y = 560 and 561. The eight warm-up frames therefore end with the key up,
        // as they began.
        down = !down;
        Input::QueueKey(Key::Space, down);
        Input::QueuePointer(PointerEventKind::Move, {315, down ? 560.0f : 561.0f});
        driver.RunFrame(kFrame);
    };
    // Warm up: lists, snapshots and queues reach their working size.
    for (int i = 0; i < 8; ++i) frame();

    uint64_t allocations = 0;
    for (auto _ : state) {
        KiroBench::AllocationScope scope;
        frame();
        allocations += scope.Count();
    }
    benchmark::DoNotOptimize(hookCalls);
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations != 0) state.SkipWithError("a steady-state frame allocated memory");
}
BENCHMARK(BM_SceneSteadyStateFrameAllocatesNothing);

}  // namespace
