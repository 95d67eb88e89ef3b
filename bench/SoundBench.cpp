// Cost of the sound manager: a short sound when 29 of the 30 pool slots are busy (the slot search walks
// the pool twice before it finds the free one), and a whole frame of the app loop while the music's
// cross-fade runs. Both allocate nothing once warm. The fake audio backend journals every Play and Stop;
// the journal is emptied now and then so that its growth is not counted as the manager's.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/interface/AppAssemblies.h"
#include "app/interface/AppInit.h"
#include "app/interface/ProcessState.h"
#include "base/interface/AssemblyRegistry.h"
#include "base/interface/ProcessState.h"
#include "base/interface/System.h"
#include "base/interface/Time.h"
#include "bench/AllocationCounter.h"
#include "gamecore/interface/GameCore.h"
#include "gamecore/interface/GameCoreAssemblies.h"
#include "gamecore/interface/GameCoreInit.h"
#include "gamecore/interface/ProcessState.h"
#include "gamecore/interface/SoundKiroMgr.h"
#include "gamecore/interface/SoundKiroMgr_Custom.h"
#include "platform/interface/AudioBackend.h"
#include "platform/interface/AudioClip.h"
#include "platform/interface/FakeAudioBackend.h"
#include "platform/interface/FrameDriver.h"
#include "platform/interface/PreferenceStore.h"
#include "platform/interface/ProcessState.h"
#include "platform/interface/Scene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

Platform::AudioClipPtr Tone(const std::string& name, double seconds) {
    return Platform::AudioClip::FromSamples(name, 1000, 1,
                                            std::vector<int16_t>(static_cast<size_t>(seconds * 1000), 1));
}

// The app layer and the game core started and settled on a fake audio backend.
class SoundScene {
public:
    SoundScene() {
        Reset();
        Platform::Scene::SetActive(&_scene);
        Platform::SetPreferences(&_memory);
        Platform::SetAudio(&Audio);
        Kiro::KiroSystem::AssemblyRegistry& registry = Kiro::KiroSystem::AssemblyRegistry::Process();
        Kiro::App::RegisterAppAssemblies(registry);
        Kiro::GameCore::RegisterGameCoreAssemblies(registry);
        Kiro::SS::Inner::Init::AppInit::Init();
        Kiro::SS::Inner::Init::GameCoreInit::Init();
        Frames(3);
    }
    ~SoundScene() {
        _scene.DestroyAllImmediate();
        Reset();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Audio.Update(kFrame);
            Platform::FrameDriver::Process().RunFrame(kFrame);
        }
    }
    Kiro::GameCore::SoundKiroMgr& Sound() { return *Kiro::SS::GameCore::Sound; }
    Kiro::GameCore::SoundKiroMgr_Custom& Half() {
        return *dynamic_cast<Kiro::GameCore::SoundKiroMgr_Custom*>(Sound().Custom());
    }

    Platform::FakeAudioBackend Audio;

private:
    static void Reset() {
        Kiro::GameCore::ResetProcessState();
        Kiro::App::ResetProcessState();
        Kiro::KiroSystem::ResetProcessState();
        Platform::ResetProcessState();
    }

    Platform::Scene _scene;
    Platform::MemoryPreferenceStore _memory;
};

// One short sound into the one free slot of the pool, which is freed again for the next round.
void BM_PlayShortSoundWith29SlotsBusy(benchmark::State& state) {
    SoundScene scene;
    std::vector<Platform::AudioClipPtr> busy;
    for (int i = 0; i < 29; ++i) busy.push_back(Tone("Busy" + std::to_string(i), 1000));
    for (const Platform::AudioClipPtr& clip : busy) scene.Sound().Play_ShortSound(clip);
    const Platform::AudioClipPtr tap = Tone("Tap", 1000);
    Platform::AudioSource& free = *scene.Half().SFXSoundInfos[29].AudioSource;
    int played = 0;
    auto step = [&] {
        scene.Sound().Play_ShortSound(tap);
        free.Stop();
        if (++played % 256 == 0) scene.Audio.ClearCalls();
    };
    // The journal grows to its working size first.
    for (int i = 0; i < 1024; ++i) step();
    KiroBench::MeasureAllocations(state, step, "a short sound allocated memory");
    if (scene.Half().SFXSoundInfos[29].AudioClip != tap)
        state.SkipWithError("the sound missed the free slot");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlayShortSoundWith29SlotsBusy)->Unit(benchmark::kNanosecond);

// A whole frame (app loop, routines, audio) while the music's fade steps; slowed down so that it runs
// through every measured frame.
void BM_SteadyFrameWithAFadeRunning(benchmark::State& state) {
    SoundScene scene;
    Kiro::SS::System::Time().SetTimeScale(0.01f);
    scene.Sound().Play_BGM(Tone("Main", 30));
    scene.Frames(10);
    KiroBench::MeasureAllocations(
        state, [&] { scene.Frames(1); }, "a frame with a fade running allocated memory");
    if (scene.Half().IsChangeBGMComplete())
        state.SkipWithError("the fade ended before the measured frames did");
}
BENCHMARK(BM_SteadyFrameWithAFadeRunning)->Iterations(4000)->Unit(benchmark::kMicrosecond);

}  // namespace
