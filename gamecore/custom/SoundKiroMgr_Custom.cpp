/*
 * Plays music and short sounds for the sound manager and keeps its volume, mute and vibration
 * settings on disk. Init comes first: it makes the audio sources and reads the settings into the
 * component's fields, which ChannelOf hands out as pointers. Music alternates between two looping
 * sources that FadeBGM blends over several frames, while short sounds share a pool of slots. A
 * setter changes the field, for music also the current source, and then writes to disk.
 */
#include "gamecore/interface/SoundKiroMgr_Custom.h"

#include <source_location>

#include "app/interface/App.h"
#include "app/interface/AppProcess.h"
#include "base/interface/Dev.h"
#include "base/interface/Disk.h"
#include "base/interface/System.h"
#include "base/interface/Time.h"
#include "platform/interface/AudioBackend.h"
#include "platform/interface/GameObject.h"
#include "platform/interface/SystemServices.h"
#include "platform/interface/Trace.h"

namespace Kiro::GameCore {
namespace {

using Disk = KiroSystem::IO::Disk;
using K::GameCore::SoundType;

// Share of the set music volume that a fade moves per second; at 0.75 the whole of it takes about
// 1.33 seconds.
constexpr float kFadeRatePerSecond = 0.75f;
// Below this the outgoing music counts as silent. The volume sinks in steps of varying size, so
// waiting for exactly 0 would not do.
constexpr float kSilent = 0.001f;

// A null clip is named "none" in the trace. For a real clip, use the view only while the clip
// lives.
std::string_view ClipName(const Platform::AudioClipPtr& clip) {
    return clip ? std::string_view(clip->Name()) : std::string_view("none");
}

void OnAudioConfigurationChanged(bool deviceWasChanged) {
    Dev::Log(deviceWasChanged ? "Audio configuration change detected! (Changed : True )"
                              : "Audio configuration change detected! (Changed : False )");
}

}  // namespace

// Ties a sound type to its disk keys, its default volume and pointers into the component's fields,
// so writing through a Channel changes the component itself. Types other than these four give
// nullopt, which a caller with an unchecked type must test for.
std::optional<SoundKiroMgr_Custom::Channel> SoundKiroMgr_Custom::ChannelOf(SoundType::E type) const {
    SoundKiroMgr& m = *_behavior;
    switch (type) {
        case SoundType::E::BGM:
            return Channel{BGMVolumeDiskKey, BGMMuteDiskKey, 0.25f, &m._Inner_BGMVolume(),
                           &m._Inner_IsBGMMute()};
        case SoundType::E::Conversation:
            return Channel{ConversationVolumeDiskKey, ConversationMuteDiskKey, 1.0f,
                           &m._Inner_ConversationVolume(), &m._Inner_IsConversationMute()};
        case SoundType::E::ShortSound:
            return Channel{ShortSoundVolumeDiskKey, ShortSoundMuteDiskKey, 1.0f, &m._Inner_ShortSoundVolume(),
                           &m._Inner_IsShortSoundMute()};
        case SoundType::E::Sparkfall:
            return Channel{SparkfallVolumDiskKey, SparkfallMutDiskKey, 1.0f, &m._Inner_SparkfallVolume(),
                           &m._Inner_IsSparkfallMute()};
        default:
            return std::nullopt;
    }
}

void SoundKiroMgr_Custom::Init(SoundKiroMgr* component) {
    // Must precede ChannelOf and MakeSlot, which work through _behavior.
    CustomHalf::Init(component);
    _configurationBackend = &Platform::Audio();
    _configurationHandler =
        _configurationBackend->AddConfigurationChangedHandler(&OnAudioConfigurationChanged);

    // Has to agree with the volumes set below: the odd source gets the music volume and the even
    // one 0.
    _currentBGMIsOdd = true;
    Platform::GameObject& owner = component->Owner();
    BGMAudioSourceOdd = owner.AddComponent<Platform::AudioSource>();
    BGMAudioSourceEven = owner.AddComponent<Platform::AudioSource>();
    BGMAudioSourceOdd->SetLoop(true);
    BGMAudioSourceEven->SetLoop(true);

    for (SoundType::E type : SoundType::Kinds) {
        // Dereferenced without a test, so Kinds may hold only types that ChannelOf knows.
        const Channel channel = *ChannelOf(type);
        *channel.Volume = Disk::GetFloat(channel.VolumeKey, channel.DefaultVolume);
        *channel.Mute = Disk::GetBool(channel.MuteKey, false);
    }
    component->_Inner_IsVibrate() = Disk::GetBool(VibrateDiskKey, true);

    // Set after the loop, because the music volume depends on the settings just read.
    BGMAudioSourceOdd->SetVolume(FinalBGMVolume());
    BGMAudioSourceEven->SetVolume(0);

    // The fixed slots take the numbers 30 to 33 and the pool counts from 0, so the numbers stay
    // distinct as long as ShortSoundSlotCount is at most 30.
    ButtonEnableAudioSoundInfo = MakeSlot(30, SoundType::E::ShortSound);
    ButtonDisableAudioSoundInfo = MakeSlot(31, SoundType::E::ShortSound);
    ConversationAudioSoundInfo = MakeSlot(32, SoundType::E::Conversation);
    SparkfallAudioSoundInfo = MakeSlot(33, SoundType::E::Sparkfall);
    SFXSoundInfos.clear();
    SFXSoundInfos.reserve(ShortSoundSlotCount);
    for (int32_t index = 0; index < ShortSoundSlotCount; ++index)
        SFXSoundInfos.push_back(MakeSlot(index, SoundType::E::ShortSound));
}

// Each slot gets an audio source of its own on the manager's object, so several slots can sound at
// once.
SoundInfo SoundKiroMgr_Custom::MakeSlot(int32_t index, SoundType::E type) {
    return SoundInfo(_behavior->Owner().AddComponent<Platform::AudioSource>(), index, type);
}

void SoundKiroMgr_Custom::DeInitKiroBehavior_FromSoundKiroMgr() {
    // Only the backend it was registered with knows the handler; another one may
    // have been installed since, and the first may be gone.
    if (_configurationBackend != nullptr && _configurationBackend == &Platform::Audio())
        _configurationBackend->RemoveConfigurationChangedHandler(_configurationHandler);
    // With the backend forgotten, a second call does nothing.
    _configurationBackend = nullptr;
}

std::string SoundKiroMgr_Custom::SourcePathCustom() const {
    // current() is evaluated in this body, so it names this source file and not the caller's.
    return std::source_location::current().file_name();
}

// SoundInfo::Play asks for this at each start, so a changed setting reaches a slot with its next
// sound. An unknown type gives 0, which is silence.
float SoundKiroMgr_Custom::FinalVolumeOf(SoundType::E type) const {
    switch (type) {
        case SoundType::E::BGM:
            return FinalBGMVolume();
        case SoundType::E::Conversation:
            return FinalConvVolume();
        case SoundType::E::ShortSound:
            return FinalSFXVolume();
        case SoundType::E::Sparkfall:
            return FinalStarVolume();
        default:
            return 0;
    }
}

// ---- Music ----------------------------------------------------------------------------------

void SoundKiroMgr_Custom::Play_BGM(Platform::AudioClipPtr clip) {
    // The routine runs on the app's process object and can therefore outlive this manager, which
    // is why it gets a Ref to the component and checks it after each frame.
    SS::App::Process->KiroStartCoroutine(
        FadeBGM(Platform::Ref<SoundKiroMgr>(_behavior), this, std::move(clip)));
}

Platform::Routine SoundKiroMgr_Custom::FadeBGM(Platform::Ref<SoundKiroMgr> owner, SoundKiroMgr_Custom* self,
                                               Platform::AudioClipPtr clip) {
    const float max = self->FinalBGMVolume();
    Platform::AudioSource* prev = self->CurrentBGMSource();
    // Flipped before any frame passes, so SetVolume, SetMute and SetBGMSpeed act on the incoming
    // source from now on.
    self->_currentBGMIsOdd = !self->_currentBGMIsOdd;
    Platform::AudioSource* next = self->CurrentBGMSource();
    const bool mute = owner->IsBGMMute();
    prev->SetMute(mute);
    prev->SetVolume(max);
    next->SetMute(mute);
    next->SetClip(clip);
    // A null clip starts nothing, and the old music still fades out.
    if (next->Clip()) next->Play();
    // Undoes a speed that SetBGMSpeed may have left on this source.
    next->SetPitch(1);
    Platform::TraceEvent("bgm", ClipName(clip));

    // A change during a running fade is not blended: the source that was fading in stops at once
    // and the new one goes straight to full volume. The earlier routine finds the flag set and
    // ends.
    if (!self->_isChangeBGMComplete) {
        self->CompleteFade(prev, next, max);
        co_return;
    }
    self->_isChangeBGMComplete = false;
    // The flag alone is not enough. If a second change cuts fade 1 short and a third starts fade 2
    // before routine 1 wakes, the flag is false again, and only the count, 2 instead of 1, tells
    // routine 1 to end.
    const uint32_t fade = ++self->_fadeCount;
    for (int32_t step = 0;;) {
        co_yield Platform::WaitFrame{};
        // Serves has to be asked first: the manager may have gone during the frame, and the other
        // tests read self.
        if (!Serves(owner, self) || self->_isChangeBGMComplete || self->_fadeCount != fade) co_return;
        if (prev->Volume() < kSilent) {
            self->CompleteFade(prev, next, max);
            co_return;
        }
        // The step follows the volume setting and the frame time. With a volume of 0.25 and a
        // frame of 0.02 s it is 0.00375 * MaxBGMVolume.
        const float d = owner->BGMVolume() * MaxBGMVolume * kFadeRatePerSecond *
                        SS::System::Time().DeltaTime(K::TimeType::Default);
        prev->SetVolume(prev->Volume() - d);
        // The last step may overshoot max by less than one step; CompleteFade then sets it
        // exactly.
        if (next->Volume() < max) next->SetVolume(next->Volume() + d);
        // Ends a fade that makes no headway, for example when the frame time is 0 or the volume is
        // set to 0 midway, as d is then 0. Both sources keep the volume they have reached.
        if (++step >= FadeStepLimit) {
            self->_isChangeBGMComplete = true;
            Platform::TraceEvent("bgm-idle", ClipName(next->Clip()));
            co_return;
        }
    }
}

void SoundKiroMgr_Custom::CompleteFade(Platform::AudioSource* prev, Platform::AudioSource* next, float max) {
    _isChangeBGMComplete = true;
    prev->SetVolume(0);
    prev->Stop();
    next->SetVolume(max);
    // Read again here because the setting may have changed during the fade.
    next->SetMute(_behavior->IsBGMMute());
    Platform::TraceEvent("bgm-idle", ClipName(next->Clip()));
}

// Touches the current source only and lasts until that source is given new music, when FadeBGM
// sets the pitch back to 1.
void SoundKiroMgr_Custom::SetBGMSpeed(float speed) {
    Platform::AudioSource* current = CurrentBGMSource();
    current->SetPitch(speed);
    Platform::TraceEvent("bgm-speed", current->Pitch());
}

// ---- Short sounds ---------------------------------------------------------------------------

void SoundKiroMgr_Custom::Play_ShortSound(const Platform::AudioClipPtr& clip) {
    // A muted sound is not started at all and leaves no trace; sounds already playing run on.
    if (_behavior->IsShortSoundMute()) return;
    SoundInfo* chosen = nullptr;
    // Looks first for an idle slot that already holds the clip, which saves loading it. If slots 0
    // and 1 are idle and slot 1 holds the clip, slot 1 is taken; only without such a slot does the
    // first idle one get the clip loaded.
    for (SoundInfo& slot : SFXSoundInfos) {
        if (!slot.IsPlaying() && slot.AudioClip == clip) {
            chosen = &slot;
            break;
        }
    }
    if (chosen == nullptr) {
        for (SoundInfo& slot : SFXSoundInfos) {
            if (!slot.IsPlaying()) {
                chosen = &slot;
                chosen->Load(clip);
                break;
            }
        }
    }
    // With all slots busy the new sound is dropped; a playing one is never cut off for it.
    if (chosen == nullptr) {
        Dev::Log(DroppedText);
        Platform::TraceEvent("sfx-dropped", ClipName(clip));
        return;
    }
    chosen->Play(*this);
    Platform::TraceEvent("sfx", ClipName(chosen->AudioClip), chosen->Index);
}

// ---- Settings -------------------------------------------------------------------------------

void SoundKiroMgr_Custom::SetVolume(int32_t soundTypeIndex, float volume) {
    const SoundType::E type = SoundType::GetByIndex(soundTypeIndex);
    // An index without a valid type is ignored, which also makes the dereference below hold.
    if (!SoundType_Extention::IsValid(type)) return;
    float& field = *ChannelOf(type)->Volume;
    // An unchanged value costs no disk write.
    if (field == volume) return;
    field = volume;
    // Music is already playing and has to be adjusted at once; the slots pick up their volume at
    // the next Play.
    if (type == SoundType::E::BGM) CurrentBGMSource()->SetVolume(volume * MaxBGMVolume);
    SaveVolumeAtDisk(type);
}

void SoundKiroMgr_Custom::SetMute(int32_t soundTypeIndex, bool mute) {
    const SoundType::E type = SoundType::GetByIndex(soundTypeIndex);
    if (!SoundType_Extention::IsValid(type)) return;
    bool& field = *ChannelOf(type)->Mute;
    if (field == mute) return;
    field = mute;
    // As with the volume, only the current music source is changed directly.
    if (type == SoundType::E::BGM) CurrentBGMSource()->SetMute(mute);
    SaveMuteAtDisk(type);
}

void SoundKiroMgr_Custom::SetVibrate(bool vibrate) {
    if (_behavior->IsVibrate() == vibrate) return;
    _behavior->_Inner_IsVibrate() = vibrate;
    SaveVibrateAtDisk();
}

void SoundKiroMgr_Custom::Vibrate() {
    if (_behavior->IsVibrate()) Platform::SystemServices().Vibrate();
}

// Writes volume and mute of each kind. Vibration is not among them; SetVibrate saves it at each
// change.
void SoundKiroMgr_Custom::SaveAtDisk() {
    for (SoundType::E type : SoundType::Kinds) {
        SaveVolumeAtDisk(type);
        SaveMuteAtDisk(type);
    }
}

void SoundKiroMgr_Custom::SaveVolmeAtDisk(std::string_view userId, SoundType::E type) {
    (void)userId;
    // The key is the same whatever userId is passed, and a type without a channel writes nothing.
    if (const std::optional<Channel> channel = ChannelOf(type))
        Disk::SetFloat(channel->VolumeKey, *channel->Volume);
}

void SoundKiroMgr_Custom::SaveMuteAtDisk(std::string_view userId, SoundType::E type) {
    (void)userId;
    if (const std::optional<Channel> channel = ChannelOf(type))
        Disk::SetBool(channel->MuteKey, *channel->Mute);
}

void SoundKiroMgr_Custom::SaveVibrateAtDisk(std::string_view userId) {
    (void)userId;
    // Stored under one key, independent of the user, and read back by Init with true as the
    // default.
    Disk::SetBool(VibrateDiskKey, _behavior->IsVibrate());
}

void SoundKiroMgr_Custom::DescribeMembers(KiroSystem::TypeInfo& type) {
    using KiroSystem::MemberAccess;
    using KiroSystem::Members::Field;
    // The strings are the names the members are registered under; renaming a field does not change
    // them.
    type.AddMember(Field("_currentBGMIsOdd", &SoundKiroMgr_Custom::_currentBGMIsOdd, MemberAccess::Private))
        .AddMember(
            Field("_isChangeBGMComplete", &SoundKiroMgr_Custom::_isChangeBGMComplete, MemberAccess::Private))
        .AddMember(Field("BGMAudioSourceOdd", &SoundKiroMgr_Custom::BGMAudioSourceOdd))
        .AddMember(Field("BGMAudioSourceEven", &SoundKiroMgr_Custom::BGMAudioSourceEven))
        .AddMember(Field("ConversationAudioSoundInfo", &SoundKiroMgr_Custom::ConversationAudioSoundInfo))
        .AddMember(Field("ButtonEnableAudioSoundInfo", &SoundKiroMgr_Custom::ButtonEnableAudioSoundInfo))
        .AddMember(Field("ButtonDisableAudioSoundInfo", &SoundKiroMgr_Custom::ButtonDisableAudioSoundInfo))
        .AddMember(Field("SparkfallAudioSoundInfo", &SoundKiroMgr_Custom::SparkfallAudioSoundInfo))
        .AddMember(Field("SFXSoundInfos", &SoundKiroMgr_Custom::SFXSoundInfos));
    CustomHalf::DescribeMembers(type);
}

}  // namespace Kiro::GameCore
