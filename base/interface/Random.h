#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/interface/Exceptions.h"
#include "platform/interface/RandomSource.h"

namespace Kiro::KiroSystem {

// Uniform draws. Every operation with a seed follows one rule: -1 draws from
// the shared generator; any other seed draws from a generator made with that
// seed for this one call, so the same seed and arguments always give the same
// result.
class Random {
public:
    // An integer in [begin, end); begin, without drawing, when begin >= end.
    int32_t Range(int32_t begin, int32_t end, int32_t seed) const;
    // A float in [begin, end) on a grid of 0.0000001; begin when the range is
    // empty on that grid. Throws ArgumentOutOfRangeException when begin is above
    // end on the grid, or when either lies outside about +-214.7483647 or is NaN.
    float Range(float begin, float end, int32_t seed) const;
    // A double in [0.0000001, 0.9999999] on the same grid.
    double PercentRandom(int32_t seed) const;
    // True with probability rate; rates below 0.0001 never happen and rates
    // above 0.9999 always do, both without drawing.
    bool IsOccure(double rate, int32_t seed) const;
    // Fisher-Yates from the end, one draw per step; fewer than two elements
    // are left as they are without drawing.
    template <class T>
    void Shuffle(std::vector<T>& list, int32_t seed) const;
    // Throws NullReferenceException for a null list.
    template <class T>
    void Shuffle(std::vector<T>* list, int32_t seed) const;
    // length characters of A-Z and 0-9 from the shared generator. Throws
    // ArgumentOutOfRangeException for a negative length.
    std::string RandomString(int32_t length) const;

    // The shared generator, made on first use from the process seed. Tests and
    // the headless runner may look at or replace it.
    static ::Platform::RandomSource& SharedGenerator();

private:
    friend void ResetProcessState();
    // Empty until the shared generator is first used.
    static std::optional<::Platform::RandomSource>& SharedSlot();
    // The shared generator for seed -1; otherwise scratch, seeded with seed.
    static ::Platform::RandomSource& Generator(int32_t seed, ::Platform::RandomSource& scratch);
};

template <class T>
void Random::Shuffle(std::vector<T>& list, int32_t seed) const {
    if (list.size() < 2) return;
    if (list.size() > static_cast<size_t>(INT32_MAX)) throw ArgumentOutOfRangeException("list is too long");
    ::Platform::RandomSource scratch(0);
    ::Platform::RandomSource& generator = Generator(seed, scratch);
    for (auto n = static_cast<uint32_t>(list.size()); n > 1;) {
        const uint32_t k = generator.NextBelow(n);
        --n;
        using std::swap;
        swap(list[k], list[n]);
    }
}

template <class T>
void Random::Shuffle(std::vector<T>* list, int32_t seed) const {
    if (!list) throw NullReferenceException("Shuffle: list is null");
    Shuffle(*list, seed);
}

}  // namespace Kiro::KiroSystem
