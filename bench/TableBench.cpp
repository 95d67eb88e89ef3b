// Lookups of the generated constant tables: by hash (every reported button
// press) and by name on the largest table, and a localized text in the
// language its store holds. The lookups allocate nothing; a benchmark that
// sees an allocation reports it as an error.

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "app/generated/LangTables.h"
#include "app/interface/AppAssemblies.h"
#include "app/interface/PackedTextStore.h"
#include "base/interface/EnumSystem.h"
#include "base/interface/Hash.h"
#include "bench/AllocationCounter.h"
#include "screens/generated/GameMainElements.h"
#include "screens/interface/ScreensAssemblies.h"

namespace {

using namespace Kiro;
using K::View::GameMainUIImage;

template <class Step>
void Measure(benchmark::State& state, Step step) {
    KiroBench::MeasureAllocations(state, step, "a lookup allocated memory");
}

void RegisterTables() {
    KiroSystem::AssemblyRegistry& registry = KiroSystem::AssemblyRegistry::Process();
    App::RegisterAppAssemblies(registry);
    Screens::RegisterScreensAssemblies(registry);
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
    Measure(state, [&] {
        benchmark::DoNotOptimize(GameMainUIImage::GetByHash32(hashes[i]));
        i = i + 1 == hashes.size() ? 0 : i + 1;
    });
}
BENCHMARK(BM_GetByHash32_LargestTable);

void BM_GetByName_LargestTable(benchmark::State& state) {
    RegisterTables();
    std::array<std::string_view, 76> names = Names();
    size_t i = 0;
    Measure(state, [&] {
        benchmark::DoNotOptimize(GameMainUIImage::GetByName(names[i]));
        i = i + 1 == names.size() ? 0 : i + 1;
    });
}
BENCHMARK(BM_GetByName_LargestTable);

// A localized text in the held language: the store hands out a reference to
// the text it holds, so short and long texts alike allocate nothing.
void BM_LocalizedText_HeldLanguage_Short(benchmark::State& state) {
    RegisterTables();
    KiroSystem::EnumSystem::FocusLocalization = K::KiroSystem::Localization::KR;
    LangNoun_Extention::Localization(K::App::LangNoun::E::Options);  // decodes once
    Measure(state,
            [] { benchmark::DoNotOptimize(LangNoun_Extention::Localization(K::App::LangNoun::E::Options)); });
}
BENCHMARK(BM_LocalizedText_HeldLanguage_Short);

void BM_LocalizedText_HeldLanguage_Long(benchmark::State& state) {
    RegisterTables();
    KiroSystem::EnumSystem::FocusLocalization = K::KiroSystem::Localization::KR;
    using K::App::LangTutorialMiniGame;
    LangTutorialMiniGame_Extention::Localization(LangTutorialMiniGame::E::Tuto_BrewvaleRule);
    Measure(
        state,
        [] {
            benchmark::DoNotOptimize(
                LangTutorialMiniGame_Extention::Localization(LangTutorialMiniGame::E::Tuto_BrewvaleRule));
        });
}
BENCHMARK(BM_LocalizedText_HeldLanguage_Long);

void BM_LocalizedText_HeldLanguage_StoreRead(benchmark::State& state) {
    RegisterTables();
    using K::App::LangTutorialMiniGame;
    LangTutorialMiniGame_Extention::Localization(LangTutorialMiniGame::E::Tuto_BrewvaleRule,
                                                 K::KiroSystem::Localization::KR);
    auto* store =
        dynamic_cast<App::PackedTextStore*>(K::App::Inner::LangTutorialMiniGame::_localization.get());
    if (store == nullptr) {
        state.SkipWithError("the tutorial table has no text store");
        return;
    }
    const int row = LangTutorialMiniGame_Extention::Index(LangTutorialMiniGame::E::Tuto_BrewvaleRule);
    Measure(state,
            [&] { benchmark::DoNotOptimize(store->Text(row, K::KiroSystem::Localization::KR).data()); });
}
BENCHMARK(BM_LocalizedText_HeldLanguage_StoreRead);

}  // namespace
