// The name hash against the floor of its arithmetic. Compute32 reads names as
// the framework holds them (UTF-8); the floor does the same additions and
// multiplications over the same names decoded to UTF-16 beforehand. Both are
// timed in turns within each iteration, so the counter "ratio" (hash time over
// floor time) compares them on the same machine state. The reported time is
// the hash's alone.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/interface/Hash.h"
#include "base/interface/Utf.h"

namespace {

using Kiro::KiroSystem::Hash;

// Enough calls per turn that reading the clock is lost in the work.
constexpr int kRounds = 64;

// Both sides are calls of their own, so that neither is laid out or
// scheduled by the compiler differently from the other.
[[gnu::noinline]] int32_t Hash32(std::string_view text) {
    return Hash::Compute32(0, text);
}

[[gnu::noinline]] int32_t Floor32(std::u16string_view units) {
    uint64_t h = Hash::Seed;
    for (char16_t unit : units) h = (h + static_cast<uint64_t>(unit)) * Hash::Multiplier;
    return static_cast<int32_t>(static_cast<uint32_t>(h));
}

template <class Turn>
double Seconds(Turn turn) {
    auto start = std::chrono::steady_clock::now();
    turn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void CompareWithFloor(benchmark::State& state, const std::vector<std::string>& names) {
    std::vector<std::u16string> decoded;
    for (const std::string& name : names) decoded.push_back(Kiro::KiroSystem::Utf8ToUtf16(name));
    for (size_t i = 0; i < names.size(); ++i)
        if (Hash::Compute32(0, names[i]) != Floor32(decoded[i]))
            state.SkipWithError("the floor hashes differently");

    double hashSeconds = 0;
    double floorSeconds = 0;
    for (auto _ : state) {
        double turn = Seconds([&] {
            for (int r = 0; r < kRounds; ++r)
                for (const std::string& name : names) {
                    std::string_view text = name;
                    benchmark::DoNotOptimize(text);
                    benchmark::DoNotOptimize(Hash32(text));
                }
        });
        hashSeconds += turn;
        state.SetIterationTime(turn);
        floorSeconds += Seconds([&] {
            for (int r = 0; r < kRounds; ++r)
                for (const std::u16string& units : decoded) {
                    std::u16string_view text = units;
                    benchmark::DoNotOptimize(text);
                    benchmark::DoNotOptimize(Floor32(text));
                }
        });
    }
    state.counters["ratio"] = floorSeconds > 0 ? hashSeconds / floorSeconds : 0;
    state.SetItemsProcessed(state.iterations() * kRounds * static_cast<int64_t>(names.size()));
}

// Object, event and row names of 8 to 32 characters, as the controls and the
// bus hash them, and a localized line.
const std::vector<std::string> kNames = {"GameMain",
                                         "TouchButton",
                                         "ShowBannerAds",
                                         "MainMenuEvent",
                                         "ContinueButton",
                                         "CloseViewGroup",
                                         "GameResultEvent",
                                         "ActionCommonPopup",
                                         "BackgroundMusicVolume",
                                         "CompleteViewAdsRewardButton",
                                         "PuzzleSoundsComboSuccessEffect",
                                         "RewardedAdsFailedToLoadPopupText"};
// Hangul syllables (three UTF-8 bytes each) among ASCII.
const std::string kKoreanLine = "오늘의 물약을 완성했어요! 보상을 받으세요.";

// The mix a run hashes: the names and the line.
void BM_HashCompute32_TypicalNames(benchmark::State& state) {
    std::vector<std::string> names = kNames;
    names.push_back(kKoreanLine);
    CompareWithFloor(state, names);
}
BENCHMARK(BM_HashCompute32_TypicalNames)->UseManualTime();

// The two kinds apart: ASCII names decode in no time, Hangul costs a
// decoding step per unit.
void BM_HashCompute32_AsciiNames(benchmark::State& state) {
    CompareWithFloor(state, kNames);
}
BENCHMARK(BM_HashCompute32_AsciiNames)->UseManualTime();

void BM_HashCompute32_KoreanLine(benchmark::State& state) {
    CompareWithFloor(state, {kKoreanLine});
}
BENCHMARK(BM_HashCompute32_KoreanLine)->UseManualTime();

}  // namespace
