// The view layer's per-frame costs: the update of 100 playing flipbook effects
// (target below 50 µs a frame), and the two change tests that per-frame callers
// lean on, a skipped SetTextEfficiently(int) and a LocalPosition set to the
// value it holds (target below 10 ns each). None of them may allocate once the
// effects' pools are filled.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/interface/AppAssemblies.h"
#include "base/interface/AssemblyRegistry.h"
#include "bench/AllocationCounter.h"
#include "platform/interface/FrameClock.h"
#include "platform/interface/GameObject.h"
#include "platform/interface/PlatformInstall.h"
#include "platform/interface/ResourceLoader.h"
#include "platform/interface/ResourceRoot.h"
#include "platform/interface/Scene.h"
#include "platform/interface/UICanvas.h"
#include "platform/interface/UIText.h"
#include "resources/interface/ResourcesAssemblies.h"
#include "view/interface/ProcessState.h"
#include "view/interface/UILabelControl.h"
#include "view/interface/UIPanelControl.h"
#include "view/interface/ViewAssemblies.h"
#include "view/interface/ViewSpriteEffect.h"
#include "view/interface/ViewSpriteEffect_Custom.h"

namespace {

using namespace Kiro;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kEffects = 100;

// A scene of its own with the view layer registered and the pack as the
// resource root, installed for the benchmark's life.
class ViewBenchScene {
public:
    ViewBenchScene()
        : _previousScene(Platform::Scene::SetActive(&_scene)),
          _previousRoot(Platform::ResourceLoader::Process().Root()) {
        Platform::InstallPlatform();
        KiroSystem::AssemblyRegistry& registry = KiroSystem::AssemblyRegistry::Process();
        App::RegisterAppAssemblies(registry);
        R::RegisterResourcesAssemblies(registry);
        View::RegisterViewAssemblies(registry);
        Platform::ResourceLoader::Process().SetRoot(Platform::ResolveResourceRoot());
    }
    ~ViewBenchScene() {
        _scene.DestroyAllImmediate();
        Platform::Scene::SetActive(_previousScene);
        Platform::ResourceLoader::Process().SetRoot(_previousRoot);
        View::ResetProcessState();
    }
    ViewBenchScene(const ViewBenchScene&) = delete;
    ViewBenchScene& operator=(const ViewBenchScene&) = delete;

    // A canvas with a panel two levels down, as a screen's controls sit.
    Platform::GameObject* Panel(const char* name) {
        Platform::GameObject* canvas = Platform::GameObject::Create("Canvas");
        canvas->Transform().SetSizeDelta({630, 1120});
        canvas->AddComponent<Platform::UICanvas>();
        Platform::GameObject* group = Platform::GameObject::Create("Texts", canvas);
        group->Transform().SetSizeDelta({630, 1120});
        Platform::GameObject* panel = Platform::GameObject::Create(name, group);
        panel->Transform().SetSizeDelta({200, 60});
        panel->Transform().SetAnchoredPosition({10, 20});
        return panel;
    }

private:
    Platform::Scene _scene;
    Platform::Scene* _previousScene;
    std::filesystem::path _previousRoot;
};

void BM_SpriteEffectUpdate_100Playing(benchmark::State& state) {
    ViewBenchScene scene;
    auto* service = Platform::GameObject::Create("ViewSpriteEffect")->AddComponent<View::ViewSpriteEffect>();
    auto* effects = service ? dynamic_cast<View::ViewSpriteEffect_Custom*>(service->Custom()) : nullptr;
    if (effects == nullptr) {
        state.SkipWithError("the effect service has no hand-written half");
        return;
    }
    View::SpriteEffectOption option;
    option.LoopCount = 1'000'000'000;  // plays for the whole run
    for (int i = 0; i < kEffects; ++i) {
        const Platform::Vector2 at{static_cast<float>(30 + (i % 10) * 60),
                                   static_cast<float>(100 + (i / 10) * 90)};
        option.StartDelayTime = static_cast<float>(i % 7) * 0.01f;
        if (!effects->SpawnSpriteEffect(K::View::SpriteEffectModule::E::__BuiltIn__Samples, 0,
                                        "NormalTouch__SP", at, option)) {
            state.SkipWithError("the sample effect did not spawn (is the resource pack built?)");
            return;
        }
    }
    auto frame = [effects] {
        Platform::Frame().BeginFrame(kFrame);
        effects->Kiro_UpdateSpriteEffect();
    };
    for (int i = 0; i < 10; ++i) frame();  // every effect has shown its first frame
    KiroBench::MeasureAllocations(state, frame, "the update of playing effects allocated memory");
    state.counters["playing"] = effects->PlayingCount();
}
BENCHMARK(BM_SpriteEffectUpdate_100Playing)->Unit(benchmark::kMicrosecond);

void BM_Label_SkippedSetTextEfficiently(benchmark::State& state) {
    ViewBenchScene scene;
    Platform::GameObject* object = scene.Panel("ScoreText");
    object->AddComponent<Platform::UIText>();
    auto* label = object->AddComponent<View::Contol::UILabelControl>();
    label->SetTextEfficiently(1200);
    KiroBench::MeasureAllocations(
        state, [label] { label->SetTextEfficiently(1200); }, "a skipped label write allocated memory");
    benchmark::DoNotOptimize(label->GetText().size());
}
BENCHMARK(BM_Label_SkippedSetTextEfficiently);

void BM_Control_SameLocalPosition(benchmark::State& state) {
    ViewBenchScene scene;
    auto* panel = scene.Panel("Marker")->AddComponent<View::Contol::UIPanelControl>();
    const Platform::Vector3 at = panel->LocalPosition();
    KiroBench::MeasureAllocations(
        state, [panel, at] { panel->SetLocalPosition(at); }, "a change-tested position allocated memory");
    benchmark::DoNotOptimize(panel->LocalPosition());
}
BENCHMARK(BM_Control_SameLocalPosition);

}  // namespace
