#pragma once

#include <cstdint>

#include "gamecore/generated/GameCoreTables.h"
#include "platform/interface/AudioClip.h"
#include "platform/interface/AudioSource.h"

namespace Kiro::GameCore {

class SoundKiroMgr_Custom;

// One sound slot of the sound manager: its own source, the channel whose volume
// it plays at and the clip last loaded into it. Pool slots are numbered 0 to 29,
// the named slots 30 to 33.
class SoundInfo {
public:
    SoundInfo() = default;
    SoundInfo(Platform::AudioSource* audioSource, int32_t index, K::GameCore::SoundType::E soundType)
        : Index(index), SoundType(soundType), AudioSource(audioSource) {}

    int32_t Index = -1;
    // The runtime's time in seconds when the slot last started.
    float PlayTime = 0;
    K::GameCore::SoundType::E SoundType = K::GameCore::SoundType::E::None;
    Platform::AudioClipPtr AudioClip;
    Platform::AudioSource* AudioSource = nullptr;

    // A missing clip is ignored: the slot keeps the one it has.
    void Load(const Platform::AudioClipPtr& clip);
    // From the beginning, at the slot channel's level (0 for a value that is no channel).
    void Play(const SoundKiroMgr_Custom& mgr);
    // The clip's length in seconds, 0 without one.
    float Length() const { return AudioClip ? AudioClip->Length() : 0.0f; }
    bool IsPlaying() const { return AudioSource->IsPlaying(); }
};

}  // namespace Kiro::GameCore
