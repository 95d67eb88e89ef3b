// Lookups of the generated constant tables: by hash (every reported button
// press) and by name on the largest table, and a localized text in the
// language its store holds. None of them should allocate.

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "app/generated/AppPassive.h"
#include "app/generated/LangTables.h"
#include "app/generated/Localization.h"
#include "base/interface/EnumSystem.h"
#include "base/interface/Hash.h"
#include "screens/generated/GameMainElements.h"
#include "screens/generated/ViewPassiveElements.h"

namespace {

using namespace Kiro;
using K::View::GameMainUIImage;

void RegisterTables() {
    KiroSystem::AssemblyRegistry& registry = KiroSystem::AssemblyRegistry::Process();
    Generated::RegisterAppPassive(registry);
    Generated::RegisterLocalization(registry);
    Generated::RegisterViewPassiveElements(registry);
}

// The names of the largest table's rows, a miss among them.
std::array<std::string_view, 76> Names() {
    std::array<std::string_view, 76> names{};
    for (int32_t i = 0; i < GameMainUIImage::End; ++i)
        names[static_cast<size_t>(i)] = GameMainUIImage_Extention::ToString(GameMainUIImage::GetByIndex(i));
    names[75] = "NoSuchImage";
    return names;
}

void BM_GetByHash32_LargestTable(benchmark::State& state) {
    RegisterTables();
    std::array<int32_t, 76> hashes{};
    std::array<std::string_view, 76> names = Names();
    for (size_t i = 0; i < names.size(); ++i) hashes[i] = KiroSystem::Hash::Compute32(0, names[i]);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GameMainUIImage::GetByHash32(hashes[i]));
        i = i + 1 == hashes.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_GetByHash32_LargestTable);

void BM_GetByName_LargestTable(benchmark::State& state) {
    RegisterTables();
    std::array<std::string_view, 76> names = Names();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GameMainUIImage::GetByName(names[i]));
        i = i + 1 == names.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_GetByName_LargestTable);

// The text store hands out a copy of the held text (the store interface
// returns texts by value): a short text fits the string's own buffer, a long
// one is copied to the heap.
void BM_LocalizedText_HeldLanguage_Short(benchmark::State& state) {
    RegisterTables();
    KiroSystem::EnumSystem::FocusLocalization = K::KiroSystem::Localization::KR;
    LangNoun_Extention::Localization(K::App::LangNoun::E::Options);  // decodes once
    for (auto _ : state) benchmark::DoNotOptimize(LangNoun_Extention::Localization(K::App::LangNoun::E::Options));
}
BENCHMARK(BM_LocalizedText_HeldLanguage_Short);

void BM_LocalizedText_HeldLanguage_Long(benchmark::State& state) {
    RegisterTables();
    KiroSystem::EnumSystem::FocusLocalization = K::KiroSystem::Localization::KR;
    using K::App::LangTutorialMiniGame;
    LangTutorialMiniGame_Extention::Localization(LangTutorialMiniGame::E::Tuto_BrewvaleRule);
    for (auto _ : state)
        benchmark::DoNotOptimize(LangTutorialMiniGame_Extention::Localization(LangTutorialMiniGame::E::Tuto_BrewvaleRule));
}
BENCHMARK(BM_LocalizedText_HeldLanguage_Long);

}  // namespace
