#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/interface/ProcessState.h"
#include "app/tests/AppRuntimeFixture.h"
#include "base/interface/AssemblyRegistry.h"
#include "base/interface/DateTime.h"
#include "base/interface/ProcessState.h"
#include "gamecore/interface/DB.h"
#include "gamecore/interface/DB_GameData.h"
#include "gamecore/interface/GameCore.h"
#include "gamecore/interface/GameCoreAssemblies.h"
#include "gamecore/interface/GameCoreInit.h"
#include "gamecore/interface/ProcessState.h"
#include "gamecore/interface/SoundKiroMgr.h"
#include "gamecore/interface/SoundKiroMgr_Custom.h"
#include "gamecore/interface/UD.h"
#include "platform/interface/AudioBackend.h"
#include "platform/interface/AudioClip.h"
#include "platform/interface/DeviceClock.h"
#include "platform/interface/FakeAudioBackend.h"
#include "platform/interface/FrameDriver.h"
#include "platform/interface/PreferenceStore.h"
#include "platform/interface/Trace.h"

namespace Kiro::Testing {

// A preference store that notes the key of every write, in order.
class RecordingPreferences final : public Platform::IPreferenceStore {
public:
    bool HasKey(std::string_view key) const override { return Values.HasKey(key); }
    std::optional<int32_t> GetInt(std::string_view key) const override { return Values.GetInt(key); }
    std::optional<float> GetFloat(std::string_view key) const override { return Values.GetFloat(key); }
    std::optional<std::string> GetString(std::string_view key) const override {
        return Values.GetString(key);
    }
    bool SetInt(std::string_view key, int32_t value) override {
        return Note(key) && Values.SetInt(key, value);
    }
    bool SetFloat(std::string_view key, float value) override {
        return Note(key) && Values.SetFloat(key, value);
    }
    bool SetString(std::string_view key, std::string_view value) override {
        return Note(key) && Values.SetString(key, value);
    }
    bool DeleteKey(std::string_view key) override { return Note(key) && Values.DeleteKey(key); }
    bool DeleteAll() override { return Values.DeleteAll(); }

    std::vector<std::string> TakeWrites() {
        std::vector<std::string> taken;
        taken.swap(Writes);
        return taken;
    }

    Platform::MemoryPreferenceStore Values;
    std::vector<std::string> Writes;

private:
    bool Note(std::string_view key) {
        Writes.emplace_back(key);
        return true;
    }
};

// A mono clip of the given length; its length is exact at 1000 samples a second.
inline Platform::AudioClipPtr Clip(const std::string& name, double seconds = 1.0) {
    return Platform::AudioClip::FromSamples(
        name, 1000, 1, std::vector<int16_t>(static_cast<size_t>(seconds * 1000 + 0.5), 100));
}

// The app layer started in a fresh scene, the game-core assemblies registered,
// a fake audio backend that moves with the frames, a recording preference
// store, a virtual device clock and the trace captured. StartGameCore runs the
// layer's real start step.
class GameCoreTest : public AppRuntimeTest {
protected:
    void SetUp() override {
        AppRuntimeTest::SetUp();
        GameCore::ResetProcessState();
        GameCore::RegisterGameCoreAssemblies(KiroSystem::AssemblyRegistry::Process());
        Platform::SetAudio(&Audio);
        Platform::SetPreferences(&Store);
        Platform::SetDeviceClock(&Clock);
        _audioHook = Platform::FrameDriver::Process().AddPhaseHook(
            Platform::FramePhase::InputDispatch,
            [this] { Audio.Update(Platform::Frame().UnscaledDeltaTime()); });
    }
    // The scene goes while the holders still stand; then each layer resets, the highest first.
    void TearDown() override {
        Scene.DestroyAllImmediate();
        GameCore::ResetProcessState();
        Platform::FrameDriver::Process().RemoveHook(_audioHook);
        AppRuntimeTest::TearDown();
    }

    // Ends the case's run and makes ready for another start in the same case.
    void Restart() {
        Scene.DestroyAllImmediate();
        GameCore::ResetProcessState();
        App::ResetProcessState();
        KiroSystem::ResetProcessState();
    }

    GameCore::SoundKiroMgr& StartGameCore() {
        StartAppAndSettle();
        SS::Inner::Init::GameCoreInit::Init();
        return Sound();
    }
    static GameCore::SoundKiroMgr& Sound() { return *SS::GameCore::Sound; }
    static GameCore::SoundKiroMgr_Custom& Half() {
        return *dynamic_cast<GameCore::SoundKiroMgr_Custom*>(Sound().Custom());
    }

    void TraceOn() { Platform::ProcessTrace().SetOutput(&TraceText); }
    // The trace lines since the last call, without their frame numbers.
    std::vector<std::string> TakeTrace() {
        std::vector<std::string> lines;
        std::istringstream in(TraceText.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line.substr(line.find(' ') + 1));
        TraceText.str("");
        return lines;
    }

    Platform::FakeAudioBackend Audio;
    RecordingPreferences Store;
    // 2026-01-02 03:04:05 UTC.
    Platform::VirtualDeviceClock Clock{KiroSystem::DateTime(2026, 1, 2, 3, 4, 5).Ticks()};
    std::ostringstream TraceText;

private:
    Platform::FrameDriver::HookId _audioHook = 0;
};

}  // namespace Kiro::Testing
