#pragma once

#include <memory>

#include "platform/interface/AudioClip.h"
#include "platform/interface/Component.h"
#include "platform/interface/IAudioSource.h"

namespace Platform {

// The runtime's audio component: a scene component that owns one source of the
// process's audio backend, made when the component is made. An object may carry
// any number of them. The source goes silent when the component is destroyed.
class AudioSource final : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    IAudioSource& Source() const { return *_source; }

    const AudioClipPtr& Clip() const { return _source->Clip(); }
    void SetClip(AudioClipPtr clip) { _source->SetClip(std::move(clip)); }
    float Volume() const { return _source->Volume(); }
    void SetVolume(float volume) { _source->SetVolume(volume); }
    float Pitch() const { return _source->Pitch(); }
    void SetPitch(float pitch) { _source->SetPitch(pitch); }
    bool Loop() const { return _source->Loop(); }
    void SetLoop(bool loop) { _source->SetLoop(loop); }
    bool Mute() const { return _source->Mute(); }
    void SetMute(bool mute) { _source->SetMute(mute); }
    void Play() { _source->Play(); }
    void Stop() { _source->Stop(); }
    bool IsPlaying() const { return _source->IsPlaying(); }
    float ClipLength() const { return _source->ClipLength(); }

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<IAudioSource> _source;
};

}  // namespace Platform
