// The catalogue's loaders once a row has loaded: every later request is one
// lookup in the table's cache and allocates nothing, whether the row loaded a
// resource or nothing. A benchmark that sees an allocation reports it as an error.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/AllocationCounter.h"
#include "platform/interface/ProcessState.h"
#include "platform/interface/ResourceLoader.h"
#include "resources/generated/Effect_MiniGame.h"
#include "resources/generated/MiniGameSounds.h"

namespace {

using namespace Kiro;
namespace fs = std::filesystem;

template <class Step>
void Measure(benchmark::State& state, Step step) {
    KiroBench::MeasureAllocations(state, step, "a cached row allocated memory");
}

// A resource folder holding one effect template, used while it lives.
class PackedTemplate {
public:
    PackedTemplate() {
        Platform::ResetProcessState();
        std::string pattern = (fs::temp_directory_path() / "kiro-catalogue-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        _root = pattern;
        const fs::path file =
            _root / "R/Effect_MiniGame/SpriteEffect/Prefabs_SpriteEffect/WaterCrown__SP.template.json";
        fs::create_directories(file.parent_path());
        std::ofstream(file) << R"({"name": "WaterCrown__SP"})";
        Platform::ResourceLoader::Process().SetRoot(_root);
    }
    ~PackedTemplate() {
        Platform::ResetProcessState();
        std::error_code ec;
        if (!_root.empty()) fs::remove_all(_root, ec);
    }
    PackedTemplate(const PackedTemplate&) = delete;
    PackedTemplate& operator=(const PackedTemplate&) = delete;

private:
    fs::path _root;
};

void BM_CatalogueLoader_CachedTemplate(benchmark::State& state) {
    using K::R::Effect_MiniGame::Prefabs__SP;
    PackedTemplate pack;
    if (!Effect_MiniGame__Prefabs__SP_Extention::GetPrefab(Prefabs__SP::E::WaterCrown__SP)) {
        state.SkipWithError("the template did not load");
        return;
    }
    Measure(state, [] {
        benchmark::DoNotOptimize(
            Effect_MiniGame__Prefabs__SP_Extention::GetPrefab(Prefabs__SP::E::WaterCrown__SP));
    });
}
BENCHMARK(BM_CatalogueLoader_CachedTemplate);

// A row with nothing packaged is asked for again and again by callers that
// pass the missing result on (the sound manager gets a missing clip).
void BM_CatalogueLoader_CachedNothing(benchmark::State& state) {
    using K::R::MiniGameSounds::SFX;
    MiniGameSounds__SFX_Extention::GetSound(SFX::E::ArrowTouch);
    Measure(state,
            [] { benchmark::DoNotOptimize(MiniGameSounds__SFX_Extention::GetSound(SFX::E::ArrowTouch)); });
}
BENCHMARK(BM_CatalogueLoader_CachedNothing);

}  // namespace
