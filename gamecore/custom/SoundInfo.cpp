/*
 * Loads a clip into one sound slot and plays it, taking the volume anew from the manager at each
 * start.
 */
#include "gamecore/interface/SoundInfo.h"

#include "gamecore/interface/SoundKiroMgr_Custom.h"
#include "platform/interface/FrameClock.h"

namespace Kiro::GameCore {

void SoundInfo::Load(const Platform::AudioClipPtr& clip) {
    // A null clip changes nothing: the slot keeps its former clip.
    if (!clip) return;
    AudioClip = clip;
    AudioSource->SetClip(clip);
}

void SoundInfo::Play(const SoundKiroMgr_Custom& mgr) {
    PlayTime = static_cast<float>(Platform::Frame().Time());
    AudioSource->SetVolume(mgr.FinalVolumeOf(SoundType));
    AudioSource->Play();
}

}  // namespace Kiro::GameCore
