#include "platform/interface/RandomSource.h"

#include <optional>

#include "platform/interface/DeviceClock.h"

namespace Platform {
namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ULL;

std::optional<uint64_t> s_processSeed;
bool s_processSeedSet = false;

}  // namespace

RandomSource::RandomSource(uint64_t seed, uint64_t stream) : _state(0), _increment((stream << 1) | 1) {
    // The reference seeding: one step from zero, add the seed, one more step.
    NextUInt32();
    _state += seed;
    NextUInt32();
}

uint32_t RandomSource::NextUInt32() {
    const uint64_t old = _state;
    _state = old * kMultiplier + _increment;
    const auto xorShifted = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
    const auto rotation = static_cast<uint32_t>(old >> 59);
    return (xorShifted >> rotation) | (xorShifted << ((32 - rotation) & 31));
}

uint32_t RandomSource::NextBelow(uint32_t bound) {
    return BoundedDraw(bound, [this] { return NextUInt32(); });
}

int32_t RandomSource::Range(int32_t begin, int32_t end) {
    if (begin >= end) return begin;
    // The span of any non-empty int32 range fits in 32 unsigned bits, and the
    // sum wraps back into the range.
    const uint32_t span = static_cast<uint32_t>(end) - static_cast<uint32_t>(begin);
    return static_cast<int32_t>(static_cast<uint32_t>(begin) + NextBelow(span));
}

double RandomSource::NextDouble() {
    const uint64_t high = NextUInt32() >> 5;  // 27 bits
    const uint64_t low = NextUInt32() >> 6;   // 26 bits
    return static_cast<double>((high << 26) | low) * 0x1.0p-53;
}

uint64_t ProcessSeed() {
    if (!s_processSeed) s_processSeed = static_cast<uint64_t>(DeviceClock().TickCountMs());
    return *s_processSeed;
}

void SetProcessSeed(uint64_t seed) {
    s_processSeed = seed;
    s_processSeedSet = true;
}

bool ProcessSeedIsSet() {
    return s_processSeedSet;
}

void ClearProcessSeed() {
    s_processSeed.reset();
    s_processSeedSet = false;
}

}  // namespace Platform
