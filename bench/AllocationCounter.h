#pragma once

#include <cstdint>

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

}  // namespace KiroBench
