// Cost of the event bus: posting 10,000 events in one frame and delivering them in the next, through the
// real start-up, the app manager's frame loop and the pooled buffers. Items are events, so the per_event
// counter is the time of one post plus its delivery and release. Once the pools have reached their size a
// frame allocates nothing: every post reuses a released object of its type.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "app/interface/App.h"
#include "app/interface/AppAssemblies.h"
#include "app/interface/AppBehavior.h"
#include "app/interface/AppCommunity.h"
#include "app/interface/AppCommunityEvents.h"
#include "app/interface/AppInit.h"
#include "app/interface/CommunityApp.h"
#include "app/interface/CommunityDelegate.h"
#include "app/interface/InnerApp.h"
#include "app/interface/KiroBehaviour.h"
#include "app/interface/KiroCoroutine.h"
#include "app/interface/ProcessState.h"
#include "base/interface/AssemblyRegistry.h"
#include "base/interface/ProcessState.h"
#include "bench/AllocationCounter.h"
#include "platform/interface/FrameClock.h"
#include "platform/interface/FrameDriver.h"
#include "platform/interface/GameObject.h"
#include "platform/interface/PreferenceStore.h"
#include "platform/interface/ProcessState.h"
#include "platform/interface/Routine.h"
#include "platform/interface/Scene.h"

namespace {

using Kiro::App::Community::ShowBannerAds;
using Kiro::App::Community::TestComm;

constexpr int kEvents = 10000;
constexpr float kFrame = 1.0f / 60.0f;

// Posts its share of events from the update list each frame and handles both types.
class BusLoad final : public Kiro::App::KiroBehaviour {
public:
    int PostsPerFrame = 0;
    int64_t Received = 0;

    void InitKiroBehavior() override {
        SetCanUpdate(true);
        Kiro::SS::App::Behavior->AddUpdate_FromBehaviorAutoGen(
            this, Kiro::App::Action::Of<&BusLoad::Post>(this), 0);
        Kiro::SS::App::Community->RegiteCommunityDelegate_FromBehaviorAutoGen(
            Kiro::App::CommunityDelegate::Of<TestComm, &BusLoad::OnTestComm>(this));
        Kiro::SS::App::Community->RegiteCommunityDelegate_FromBehaviorAutoGen(
            Kiro::App::CommunityDelegate::Of<ShowBannerAds, &BusLoad::OnBanner>(this));
    }
    void Post() {
        Kiro::App::Inner::Community::ICommunityImpl& add = Kiro::SS::Community::App::Add();
        for (int i = 0; i < PostsPerFrame; ++i) {
            if (i % 2 == 0)
                add.TestComm(true);
            else
                add.ShowBannerAds(i);
        }
    }
    void OnTestComm(TestComm& e) { Received += e.Flag ? 1 : 0; }
    void OnBanner(ShowBannerAds& e) { Received += e.Value >= 0 ? 1 : 0; }
};

// A scene with the app layer started and settled.
class BusScene {
public:
    BusScene() {
        Kiro::App::ResetProcessState();
        Kiro::KiroSystem::ResetProcessState();
        Platform::ResetProcessState();
        Platform::Scene::SetActive(&_scene);
        Platform::SetPreferences(&_memory);
        Kiro::App::RegisterAppAssemblies(Kiro::KiroSystem::AssemblyRegistry::Process());
        Kiro::SS::Inner::Init::AppInit::Init();
        Load = Platform::GameObject::Create("BusLoad")->AddComponent<BusLoad>();
        for (int i = 0; i < 3; ++i) Platform::FrameDriver::Process().RunFrame(kFrame);
    }
    ~BusScene() {
        _scene.DestroyAllImmediate();
        Kiro::App::ResetProcessState();
        Kiro::KiroSystem::ResetProcessState();
        Platform::ResetProcessState();
    }
    BusLoad* Load = nullptr;

private:
    Platform::Scene _scene;
    Platform::MemoryPreferenceStore _memory;
};

void Report(benchmark::State& state, uint64_t allocations) {
    state.SetItemsProcessed(state.iterations() * kEvents);
    state.counters["events"] = kEvents;
    state.counters["per_event"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kEvents,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations != 0) state.SkipWithError("a steady-state frame of bus traffic allocated memory");
}

// Whole frames: each posts 10,000 events and delivers the 10,000 of the frame before.
void BM_BusFrameOf10000Events(benchmark::State& state) {
    BusScene scene;
    scene.Load->PostsPerFrame = kEvents;
    Platform::FrameDriver& driver = Platform::FrameDriver::Process();
    // Both buffers' pools grow to their working size.
    for (int i = 0; i < 4; ++i) driver.RunFrame(kFrame);
    uint64_t allocations = 0;
    for (auto _ : state) {
        KiroBench::AllocationScope scope;
        driver.RunFrame(kFrame);
        allocations += scope.Count();
    }
    benchmark::DoNotOptimize(scene.Load->Received);
    Report(state, allocations);
}
BENCHMARK(BM_BusFrameOf10000Events)->Unit(benchmark::kMicrosecond);

// The bus alone: 10,000 posts, then the next frame's delivery and release, without the rest of a frame.
void BM_BusPostDeliverRelease10000(benchmark::State& state) {
    BusScene scene;
    Kiro::App::AppCommunity& bus = *Kiro::SS::App::Community;
    Kiro::App::Inner::Community::ICommunityImpl& add = Kiro::SS::Community::App::Add();
    auto frame = [&] {
        for (int i = 0; i < kEvents; ++i) add.ShowBannerAds(i);
        Platform::Frame().BeginFrame(kFrame);
        bus.CommunityUpdate_FromAppKiroMgr(Kiro::K::App::CommunityCallingTime::E::BeforeUpdate);
        bus.ClearEventContainer_FromAppKiroMgr();
    };
    for (int i = 0; i < 4; ++i) frame();
    uint64_t allocations = 0;
    for (auto _ : state) {
        KiroBench::AllocationScope scope;
        frame();
        allocations += scope.Count();
    }
    benchmark::DoNotOptimize(scene.Load->Received);
    Report(state, allocations);
}
BENCHMARK(BM_BusPostDeliverRelease10000)->Unit(benchmark::kMicrosecond);

}  // namespace
