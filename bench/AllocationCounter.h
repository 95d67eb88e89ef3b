#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

// Counts the calls of the global operator new (every form) in the benchmark
// executable, so a benchmark can prove that a piece of work allocates nothing.
// The replacement operators live in AllocationCounter.cpp; no other file of the
// executable may replace them.
namespace KiroBench {

// Allocations since the program started.
uint64_t AllocationCount();

// Allocations since this scope began.
class AllocationScope {
public:
    AllocationScope() : _start(AllocationCount()) {}
    uint64_t Count() const { return AllocationCount() - _start; }

private:
    uint64_t _start;
};

// Runs one step per iteration and reports its allocations per iteration as
// the counter "allocations"; any allocation fails the benchmark with `what`
// ("a lookup allocated memory") unless `mayAllocate`.
template <class Step>
void MeasureAllocations(benchmark::State& state, Step step, const char* what, bool mayAllocate = false) {
    uint64_t allocations = 0;
    for (auto _ : state) {
        AllocationScope scope;
        step();
        allocations += scope.Count();
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    if (allocations != 0 && !mayAllocate) state.SkipWithError(what);
}

}  // namespace KiroBench
