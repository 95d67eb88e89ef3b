#pragma once

#include <cstdint>

namespace Platform {

// Maps a uniform 32-bit source onto [0, bound) without bias: the product with
// bound is kept only when its low half lies outside the short slice that would
// favour some results, otherwise the source is drawn again (Lemire's method).
// bound 0 gives 0 without drawing. `next` is called once per attempt.
template <class NextFn>
uint32_t BoundedDraw(uint32_t bound, NextFn&& next) {
    if (bound == 0) return 0;
    uint64_t product = static_cast<uint64_t>(next()) * bound;
    uint32_t low = static_cast<uint32_t>(product);
    if (low < bound) {
        const uint32_t threshold = static_cast<uint32_t>(-bound) % bound;
        while (low < threshold) {
            product = static_cast<uint64_t>(next()) * bound;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<uint32_t>(product >> 32);
}

// The platform's seedable generator: PCG32 (64-bit state, XSH-RR output). The
// bounded mapping is our own, so a seed gives the same numbers with every
// compiler and standard library. Copies continue the same sequence; two
// sources compare equal when their next draws are the same.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed) : RandomSource(seed, kDefaultStream) {}
    // A seed and one of 2^63 independent streams.
    RandomSource(uint64_t seed, uint64_t stream);

    uint32_t NextUInt32();
    // Uniform in [0, bound); 0 without drawing when bound is 0.
    uint32_t NextBelow(uint32_t bound);
    // Uniform in [begin, end); begin without drawing when begin >= end.
    int32_t Range(int32_t begin, int32_t end);
    // Uniform in [0, 1) on a grid of 2^-53 (two draws).
    double NextDouble();

    friend bool operator==(const RandomSource&, const RandomSource&) = default;

private:
    static constexpr uint64_t kDefaultStream = 0x5851F42D4C957F2DULL;

    uint64_t _state = 0;
    uint64_t _increment = 1;
};

// The seed of the process's shared generators. The headless runner sets it from
// its command line so that a run can be repeated; otherwise the first read takes
// the device's millisecond tick count and keeps it for the process.
uint64_t ProcessSeed();
void SetProcessSeed(uint64_t seed);
// Whether the seed was set (rather than taken from the tick count): what depends on it repeats run to run.
bool ProcessSeedIsSet();
// Forgets a set or taken seed; the next read takes the tick count again.
void ClearProcessSeed();

}  // namespace Platform
