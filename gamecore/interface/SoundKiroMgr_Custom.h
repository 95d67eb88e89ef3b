#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/interface/CustomHalf.h"
#include "gamecore/generated/GameCoreTables.h"
#include "gamecore/interface/SoundInfo.h"
#include "gamecore/interface/SoundKiroMgr.h"
#include "platform/interface/AudioSource.h"
#include "platform/interface/Ref.h"
#include "platform/interface/Routine.h"

namespace Platform {
class IAudioBackend;
}

namespace Kiro::GameCore {

// The hand-written half of the sound manager ("Kiro.GameCore.SoundKiroMgr_Custom"
// in "GameCoreCustom"). Init makes every source the manager will ever have: two
// music sources, the four named slots and the 30 pool slots, all components of
// the manager's object.
//
// Music: Play_BGM runs a cross-fade routine on the process component. At its
// start the outgoing source is set to full level and the incoming one starts
// its clip at pitch 1; each later frame moves both by 0.375 of the stored music
// volume per second of scaled time, until the outgoing one is below 0.001 (it
// stops, the incoming one is set to full level), or 5000 frames passed. A second
// Play_BGM during a fade completes at once, and the older fade ends at its next
// frame without touching a source; so does a fade whose manager is gone.
class SoundKiroMgr_Custom final
    : public App::CustomHalf<SoundKiroMgr, ISoundKiroMgr_Custom, ISoundKiroMgrInner_Custom> {
public:
    static constexpr float MaxBGMVolume = 0.5f;
    static constexpr float MaxSFXVolume = 0.5f;
    static constexpr float MaxStarVolume = 0.5f;
    static constexpr float MaxConvVolume = 0.5f;
    static constexpr int32_t ShortSoundSlotCount = 30;
    // A fade that makes no progress (time scale 0) gives up after this many frames.
    static constexpr int32_t FadeStepLimit = 5000;

    static constexpr const char* DroppedText =
        "사운드를 플레이할 수 없다, Sound_ShortSoundAudioTrackCount의 개수를 늘려야 한다";

    void Init(SoundKiroMgr* component) override;
    void DeInitKiroBehavior_FromSoundKiroMgr() override;
    std::string SourcePathCustom() const override;

    void SaveAtDisk() override;
    void Play_BGM(Platform::AudioClipPtr clip) override;
    void Play_ShortSound(const Platform::AudioClipPtr& clip) override;
    void Vibrate() override;
    void SetVolume(int32_t soundTypeIndex, float volume) override;
    void SetMute(int32_t soundTypeIndex, bool mute) override;
    void SetVibrate(bool vibrate) override;
    void SetBGMSpeed(float speed) override;

    float FinalBGMVolume() const { return _behavior->BGMVolume() * MaxBGMVolume; }
    float FinalConvVolume() const { return _behavior->ConversationVolume() * MaxConvVolume; }
    float FinalSFXVolume() const { return _behavior->ShortSoundVolume() * MaxSFXVolume; }
    float FinalStarVolume() const { return _behavior->SparkfallVolume() * MaxStarVolume; }
    // The level of a channel's sources; 0 for a value that is no channel.
    float FinalVolumeOf(K::GameCore::SoundType::E type) const;

    // The music source playing now (or last).
    Platform::AudioSource* CurrentBGMSource() const {
        return _currentBGMIsOdd ? BGMAudioSourceOdd : BGMAudioSourceEven;
    }
    bool CurrentBGMIsOdd() const { return _currentBGMIsOdd; }
    bool IsChangeBGMComplete() const { return _isChangeBGMComplete; }

    // The storing steps: one channel's key (nothing for a value that is no
    // channel), or "IsVibrate". The user is not part of the key.
    void SaveVolumeAtDisk(K::GameCore::SoundType::E type) { SaveVolmeAtDisk({}, type); }
    void SaveMuteAtDisk(K::GameCore::SoundType::E type) { SaveMuteAtDisk({}, type); }
    void SaveVibrateAtDisk() { SaveVibrateAtDisk({}); }
    void SaveVolmeAtDisk(std::string_view userId, K::GameCore::SoundType::E type);
    void SaveMuteAtDisk(std::string_view userId, K::GameCore::SoundType::E type);
    void SaveVibrateAtDisk(std::string_view userId);

    static void DescribeMembers(KiroSystem::TypeInfo& type);

    Platform::AudioSource* BGMAudioSourceOdd = nullptr;
    Platform::AudioSource* BGMAudioSourceEven = nullptr;
    SoundInfo ConversationAudioSoundInfo;
    SoundInfo ButtonEnableAudioSoundInfo;
    SoundInfo ButtonDisableAudioSoundInfo;
    SoundInfo SparkfallAudioSoundInfo;
    std::vector<SoundInfo> SFXSoundInfos;

    static constexpr std::string_view BGMVolumeDiskKey = "BGMVolume";
    static constexpr std::string_view ConversationVolumeDiskKey = "ConversationVolume";
    static constexpr std::string_view ShortSoundVolumeDiskKey = "ShortSoundVolume";
    static constexpr std::string_view SparkfallVolumDiskKey = "SparkfallVolume";
    static constexpr std::string_view BGMMuteDiskKey = "IsBGMMute";
    static constexpr std::string_view ConversationMuteDiskKey = "IsConversationMute";
    static constexpr std::string_view ShortSoundMuteDiskKey = "IsShortSoundMute";
    static constexpr std::string_view SparkfallMutDiskKey = "IsSparkfallMute";
    static constexpr std::string_view VibrateDiskKey = "IsVibrate";

private:
    static Platform::Routine FadeBGM(Platform::Ref<SoundKiroMgr> owner, SoundKiroMgr_Custom* self,
                                     Platform::AudioClipPtr clip);
    static bool Serves(const Platform::Ref<SoundKiroMgr>& owner, const SoundKiroMgr_Custom* self) {
        return owner && owner->IsServedBy(self);
    }
    void CompleteFade(Platform::AudioSource* prev, Platform::AudioSource* next, float max);
    SoundInfo MakeSlot(int32_t index, K::GameCore::SoundType::E type);
    // A channel's keys, default volume and the component's fields; none for a value that is no channel.
    struct Channel {
        std::string_view VolumeKey;
        std::string_view MuteKey;
        float DefaultVolume;
        float* Volume;
        bool* Mute;
    };
    std::optional<Channel> ChannelOf(K::GameCore::SoundType::E type) const;

    bool _currentBGMIsOdd = false;
    bool _isChangeBGMComplete = true;
    // Counts the fades that ran to their frame loop; a fade whose number is no
    // longer the last has been overtaken.
    uint32_t _fadeCount = 0;
    Platform::IAudioBackend* _configurationBackend = nullptr;
    int _configurationHandler = 0;
};

}  // namespace Kiro::GameCore
