#pragma once

#include "platform/interface/AudioClip.h"

namespace Platform {

// One voice that plays a clip: the runtime's audio source. Sources are plain
// objects owned by whoever needs them; a source may outlive the backend that
// made it and stays safe to use.
//
// Rules every backend keeps alike, so that the game runs the same with and
// without a sound device:
// - Play starts the clip from its beginning (also when playing or paused); it
//   does nothing without a clip.
// - Stop ends playback and rewinds. A non-looping source stops by itself when
//   its position reaches the clip's length; a looping one wraps.
// - Pause holds the position and IsPlaying turns false; UnPause goes on from there.
// - Changing to another clip stops the source; setting the same clip changes nothing.
// - Mute silences the output but keeps the volume and the playback going.
// - Volume is kept within 0..1 and pitch within kMinPitch..kMaxPitch; pitch
//   speeds up playback, so a clip lasts its length divided by the pitch.
class IAudioSource {
public:
    static constexpr float kMinPitch = 0.01f;
    static constexpr float kMaxPitch = 10.0f;

    virtual ~IAudioSource() = default;

    virtual const AudioClipPtr& Clip() const = 0;
    virtual void SetClip(AudioClipPtr clip) = 0;
    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual float Pitch() const = 0;
    virtual void SetPitch(float pitch) = 0;
    virtual bool Loop() const = 0;
    virtual void SetLoop(bool loop) = 0;
    virtual bool Mute() const = 0;
    virtual void SetMute(bool mute) = 0;

    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void UnPause() = 0;
    virtual bool IsPlaying() const = 0;
    virtual bool IsPaused() const = 0;

    // Position in the clip in seconds (at pitch 1); 0 when stopped.
    virtual float Time() const = 0;
    // Moves a playing or paused source within its clip; a position outside
    // [0, length) or a stopped source leaves everything as it is.
    virtual void SetTime(float seconds) = 0;
    // The gain and the pitch the output uses, as the mixer reports them: the
    // volume, or 0 when muted, and the pitch.
    virtual float OutputGain() const = 0;
    virtual float OutputPitch() const = 0;

    // The clip's length in seconds, 0 without a clip.
    float ClipLength() const { return Clip() ? Clip()->Length() : 0.0f; }

    // NaN counts as silence and as the slowest pitch, so a bad number can
    // never reach the mixer.
    static float ClampVolume(float volume) { return volume > 0.0f ? (volume < 1.0f ? volume : 1.0f) : 0.0f; }
    static float ClampPitch(float pitch) {
        return pitch > kMinPitch ? (pitch < kMaxPitch ? pitch : kMaxPitch) : kMinPitch;
    }
};

}  // namespace Platform
