#include "base/interface/Random.h"

#include <cmath>
#include <string_view>

#include "base/interface/System.h"

namespace Kiro::KiroSystem {
namespace {

constexpr double kGrid = 10000000.0;
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// begin or end on the 0.0000001 grid, truncated toward zero.
int32_t ToGrid(float value, const char* name) {
    const double scaled = std::trunc(static_cast<double>(value) * kGrid);
    if (!(scaled >= INT32_MIN && scaled <= INT32_MAX)) {
        throw ArgumentOutOfRangeException(std::string("Range: ") + name + " does not fit the 0.0000001 grid");
    }
    return static_cast<int32_t>(scaled);
}

}  // namespace

std::optional<::Platform::RandomSource>& Random::SharedSlot() {
    static std::optional<::Platform::RandomSource> s_Random;
    return s_Random;
}

::Platform::RandomSource& Random::SharedGenerator() {
    std::optional<::Platform::RandomSource>& shared = SharedSlot();
    if (!shared) shared.emplace(::Platform::ProcessSeed());
    return *shared;
}

::Platform::RandomSource& Random::Generator(int32_t seed, ::Platform::RandomSource& scratch) {
    if (seed == -1) return SharedGenerator();
    scratch = ::Platform::RandomSource(static_cast<uint64_t>(static_cast<int64_t>(seed)));
    return scratch;
}

int32_t Random::Range(int32_t begin, int32_t end, int32_t seed) const {
    if (begin >= end) return begin;
    ::Platform::RandomSource scratch(0);
    return Generator(seed, scratch).Range(begin, end);
}

float Random::Range(float begin, float end, int32_t seed) const {
    const int32_t lo = ToGrid(begin, "begin");
    const int32_t hi = ToGrid(end, "end");
    if (lo > hi) throw ArgumentOutOfRangeException("Range: begin is greater than end");
    int32_t drawn = lo;
    if (lo < hi) {
        ::Platform::RandomSource scratch(0);
        drawn = Generator(seed, scratch).Range(lo, hi);
    }
    auto result = static_cast<float>(drawn / kGrid);
    // Above 2 the grid is finer than the floats, so the last grid steps round
    // up to end, and truncation can put the first step below begin. Keep the
    // result inside [begin, end), or at begin for an empty range.
    if (result >= end) result = std::nextafter(end, -INFINITY);
    if (result < begin) result = begin;
    return result;
}

double Random::PercentRandom(int32_t seed) const {
    ::Platform::RandomSource scratch(0);
    return Generator(seed, scratch).Range(1, 10000000) / kGrid;
}

bool Random::IsOccure(double rate, int32_t seed) const {
    if (rate < 0.0001) return false;
    if (rate > 0.9999) return true;
    return PercentRandom(seed) < rate;
}

std::string Random::RandomString(int32_t length) const {
    if (length < 0) throw ArgumentOutOfRangeException("RandomString: length is negative");
    ::Platform::RandomSource& generator = SharedGenerator();
    std::string text(static_cast<size_t>(length), ' ');
    for (char& c : text) c = kAlphabet[generator.NextBelow(static_cast<uint32_t>(kAlphabet.size()))];
    return text;
}

}  // namespace Kiro::KiroSystem

namespace Kiro::SS {

KiroSystem::Random& System::Random() {
    static KiroSystem::Random s_random;
    return s_random;
}

}  // namespace Kiro::SS
