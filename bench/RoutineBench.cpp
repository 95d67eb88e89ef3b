// Cost of the routine runner in a routine-heavy frame. Items are routines, so the reported rate is routines
// resumed (or checked) per second; the time per routine is its inverse.
#include <benchmark/benchmark.h>

#include "platform/interface/FrameClock.h"
#include "platform/interface/Routine.h"

namespace {

Platform::Routine EveryFrame(int64_t* steps) {
    for (;;) {
        ++*steps;
        co_yield Platform::WaitFrame{};
    }
}

Platform::Routine LongWait() {
    for (;;) co_yield Platform::WaitSeconds{1e9f};
}

Platform::Routine Nested(int64_t* steps) {
    for (;;) co_yield EveryFrame(steps);
}

Platform::Routine EndsAtOnce(int64_t* steps) {
    ++*steps;
    co_return;
}

// Every routine resumes once per frame.
void BM_RoutinesWaitingFrames(benchmark::State& state) {
    Platform::FrameClock clock;
    Platform::RoutineRunner runner(clock);
    int64_t steps = 0;
    for (int64_t i = 0; i < state.range(0); ++i) runner.Start(EveryFrame(&steps));
    for (auto _ : state) {
        clock.BeginFrame(1.0f / 60);
        runner.ResumeWaiting();
        runner.ResumeEndOfFrame();
    }
    benchmark::DoNotOptimize(steps);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RoutinesWaitingFrames)->Arg(1000);

// Every routine is checked and found not due.
void BM_RoutinesWaitingSeconds(benchmark::State& state) {
    Platform::FrameClock clock;
    Platform::RoutineRunner runner(clock);
    for (int64_t i = 0; i < state.range(0); ++i) runner.Start(LongWait());
    for (auto _ : state) {
        clock.BeginFrame(1.0f / 60);
        runner.ResumeWaiting();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RoutinesWaitingSeconds)->Arg(1000);

// Routines whose frame wait sits one nesting level down.
void BM_NestedRoutinesWaitingFrames(benchmark::State& state) {
    Platform::FrameClock clock;
    Platform::RoutineRunner runner(clock);
    int64_t steps = 0;
    for (int64_t i = 0; i < state.range(0); ++i) runner.Start(Nested(&steps));
    for (auto _ : state) {
        clock.BeginFrame(1.0f / 60);
        runner.ResumeWaiting();
    }
    benchmark::DoNotOptimize(steps);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_NestedRoutinesWaitingFrames)->Arg(1000);

// Making, starting and finishing one short routine (the coroutine frame's allocation included).
void BM_StartShortRoutine(benchmark::State& state) {
    Platform::FrameClock clock;
    Platform::RoutineRunner runner(clock);
    int64_t steps = 0;
    for (auto _ : state) runner.Start(EndsAtOnce(&steps));
    benchmark::DoNotOptimize(steps);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StartShortRoutine);

}  // namespace
