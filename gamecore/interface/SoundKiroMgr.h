#pragma once

#include <cstdint>
#include <memory>

#include "app/interface/Creator.h"
#include "app/interface/PassiveHalf.h"
#include "app/interface/SplitComponent.h"
#include "app/interface/SplitContracts.h"
#include "base/interface/AssemblyRegistry.h"
#include "platform/interface/AudioClip.h"
#include "platform/interface/AudioClipResource.h"

namespace Kiro::GameCore {

class SoundKiroMgr;

// The abstract base of the sound manager's hand-written half.
class ISoundKiroMgr_Custom : public KiroSystem::Object {
public:
    virtual void SaveAtDisk() = 0;
    virtual void Play_BGM(Platform::AudioClipPtr clip) = 0;
    virtual void Play_ShortSound(const Platform::AudioClipPtr& clip) = 0;
    virtual void Vibrate() = 0;
    virtual void SetVolume(int32_t soundTypeIndex, float volume) = 0;
    virtual void SetMute(int32_t soundTypeIndex, bool mute) = 0;
    virtual void SetVibrate(bool vibrate) = 0;
    virtual void SetBGMSpeed(float speed) = 0;
};

class ISoundKiroMgrInner_Custom : public App::IInnerCustom<SoundKiroMgr> {
public:
    // The component is going: the half lets go of what it registered outside the scene.
    virtual void DeInitKiroBehavior_FromSoundKiroMgr() = 0;
};

class ISoundKiroMgrPassive : public App::IPassiveHalf<SoundKiroMgr, ISoundKiroMgr_Custom> {
public:
    virtual App::ValidResult Validity(SoundKiroMgr* component, App::ValidMode mode) = 0;
};

// The sound manager (held in SS::GameCore::Sound; scene object "SoundKiroMgr"):
// background music cross-faded between two looping sources, short sounds on a
// pool of 30 sources, and the player's sound settings, a volume and a mute flag
// for each channel of K::GameCore::SoundType and a vibration flag, kept in the
// preference store. The component holds the settings; its hand-written half
// owns the sources (components of this object) and does the work. Sources play
// at the channel's volume times 0.5.
//
// Clips come as the platform's clips or as the catalogue's resources
// (GetSound(row) as it is); a missing one is null.
class SoundKiroMgr final : public App::SplitComponent<SoundKiroMgr, ISoundKiroMgr_Custom,
                                                      ISoundKiroMgrInner_Custom, ISoundKiroMgrPassive> {
public:
    static constexpr App::SplitClass Split{"Kiro.GameCore.SoundKiroMgr", App::Layers::GameCore};

    void InitKiroBehavior() override { SetCanUpdate(true); }
    void DeInitKiroBehavior() override;

    // Switches the music to clip with a cross-fade; a missing clip fades the music out.
    void Play_BGM(Platform::AudioClipPtr clip) { Forward().Play_BGM(std::move(clip)); }
    void Play_BGM(const std::shared_ptr<Platform::AudioClipResource>& clip) { Play_BGM(ClipOf(clip)); }
    // Plays clip on an idle pool source, preferring one that holds it already;
    // dropped when all 30 play, nothing while short sounds are muted.
    void Play_ShortSound(const Platform::AudioClipPtr& clip) { Forward().Play_ShortSound(clip); }
    void Play_ShortSound(const std::shared_ptr<Platform::AudioClipResource>& clip) {
        Forward().Play_ShortSound(ClipOf(clip));
    }
    // Sets and stores one channel's volume or mute flag (a row number of
    // SoundType); another number, or the stored value, changes nothing.
    void SetVolume(int32_t soundTypeIndex, float volume) { Forward().SetVolume(soundTypeIndex, volume); }
    void SetMute(int32_t soundTypeIndex, bool mute) { Forward().SetMute(soundTypeIndex, mute); }
    void SetVibrate(bool vibrate) { Forward().SetVibrate(vibrate); }
    // Vibrates the device once when vibration is on.
    void Vibrate() { Forward().Vibrate(); }
    // The playback pitch of the current music source; the next Play_BGM starts at 1.
    void SetBGMSpeed(float speed) { Forward().SetBGMSpeed(speed); }
    // Stores the volume and mute flag of the four channels.
    void SaveAtDisk() { Forward().SaveAtDisk(); }

    float BGMVolume() const { return _bGMVolume; }
    float ConversationVolume() const { return _conversationVolume; }
    float ShortSoundVolume() const { return _shortSoundVolume; }
    float SparkfallVolume() const { return _sparkfallVolume; }
    bool IsBGMMute() const { return _isBGMMute; }
    bool IsConversationMute() const { return _isConversationMute; }
    bool IsShortSoundMute() const { return _isShortSoundMute; }
    bool IsSparkfallMute() const { return _isSparkfallMute; }
    bool IsVibrate() const { return _isVibrate; }

    // The field alone: no source, no store.
    void SetBGMVolume(float value) { _bGMVolume = value; }
    void SetConversationVolume(float value) { _conversationVolume = value; }
    void SetShortSoundVolume(float value) { _shortSoundVolume = value; }
    void SetSparkfallVolume(float value) { _sparkfallVolume = value; }
    void SetIsBGMMute(bool value) { _isBGMMute = value; }
    void SetIsConversationMute(bool value) { _isConversationMute = value; }
    void SetIsShortSoundMute(bool value) { _isShortSoundMute = value; }
    void SetIsSparkfallMute(bool value) { _isSparkfallMute = value; }
    void SetIsVibrate(bool value) { _isVibrate = value; }

    // The same fields, for the other two halves.
    float& _Inner_BGMVolume() { return _bGMVolume; }
    float& _Inner_ConversationVolume() { return _conversationVolume; }
    float& _Inner_ShortSoundVolume() { return _shortSoundVolume; }
    float& _Inner_SparkfallVolume() { return _sparkfallVolume; }
    bool& _Inner_IsBGMMute() { return _isBGMMute; }
    bool& _Inner_IsConversationMute() { return _isConversationMute; }
    bool& _Inner_IsShortSoundMute() { return _isShortSoundMute; }
    bool& _Inner_IsSparkfallMute() { return _isSparkfallMute; }
    bool& _Inner_IsVibrate() { return _isVibrate; }

    // The generated half's failure, else the hand-written half's, else the larger answer.
    App::ValidResult Validity(App::ValidMode mode);

    // True while half is the bound hand-written half (a routine of a replaced
    // half must not touch the sources any more).
    bool IsServedBy(const ISoundKiroMgr_Custom* half) const {
        return half != nullptr && _custom.get() == half;
    }

private:
    static Platform::AudioClipPtr ClipOf(const std::shared_ptr<Platform::AudioClipResource>& clip) {
        return clip ? clip->Clip() : nullptr;
    }

    float _bGMVolume = 0;
    float _conversationVolume = 0;
    bool _isBGMMute = false;
    bool _isConversationMute = false;
    bool _isSparkfallMute = false;
    bool _isShortSoundMute = false;
    bool _isVibrate = false;
    float _sparkfallVolume = 0;
    float _shortSoundVolume = 0;
};

using SoundKiroMgrCreator = App::Creator<SoundKiroMgr>;

}  // namespace Kiro::GameCore
