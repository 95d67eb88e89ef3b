/*
 * Simulates audio playback without sound: sources keep a play head that moves when the backend's
 * Update is called, and their play, stop, pause and unpause calls are logged with source id, clip
 * name and frame. Sources enter themselves in a list shared with the backend and leave it when
 * destroyed, which is how Update and the counts reach them. The list does not own them;
 * CreateSource hands ownership to the caller.
 */
#include "platform/interface/FakeAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "platform/interface/FrameClock.h"

namespace Platform {

class FakeAudioSource;

// Kept alive by the backend and by every source, so that either may go first.
struct FakeAudioBackend::Shared {
    std::vector<FakeAudioSource*> Sources;
    std::vector<AudioCall> Calls;
    int NextId = 1;
};

class FakeAudioSource final : public IAudioSource {
public:
    explicit FakeAudioSource(std::shared_ptr<FakeAudioBackend::Shared> shared)
        : _shared(std::move(shared)), _id(_shared->NextId++) {
        _shared->Sources.push_back(this);
    }
    ~FakeAudioSource() override { std::erase(_shared->Sources, this); }

    const AudioClipPtr& Clip() const override { return _clip; }
    void SetClip(AudioClipPtr clip) override {
        // Setting the same clip again leaves playback running; another clip, or null, stops it. So
        // _playing implies a clip, which SetTime and Advance rely on when they dereference it.
        if (clip == _clip) return;
        Rewind();
        _clip = std::move(clip);
    }
    float Volume() const override { return _volume; }
    void SetVolume(float volume) override { _volume = ClampVolume(volume); }
    float Pitch() const override { return _pitch; }
    void SetPitch(float pitch) override { _pitch = ClampPitch(pitch); }
    bool Loop() const override { return _loop; }
    void SetLoop(bool loop) override { _loop = loop; }
    bool Mute() const override { return _mute; }
    void SetMute(bool mute) override { _mute = mute; }

    void Play() override {
        Record(AudioCallKind::Play);
        // Without a clip the call is still logged, with an empty name, but nothing starts.
        if (!_clip) return;
        _playing = true;
        _paused = false;
        _position = 0;
    }
    void Stop() override {
        Record(AudioCallKind::Stop);
        Rewind();
    }
    void Pause() override {
        Record(AudioCallKind::Pause);
        // Pausing needs a started sound, so _paused is never true while _playing is false.
        if (_playing) _paused = true;
    }
    void UnPause() override {
        Record(AudioCallKind::UnPause);
        _paused = false;
    }
    bool IsPlaying() const override { return _playing && !_paused; }
    bool IsPaused() const override { return _playing && _paused; }

    float Time() const override { return static_cast<float>(_position); }
    void SetTime(float seconds) override {
        // The form !(seconds >= 0) refuses NaN along with negatives. A paused source still accepts
        // a new time.
        if (!_playing || !(seconds >= 0.0f) || seconds >= _clip->Length()) return;
        _position = seconds;
    }
    float OutputGain() const override { return _mute ? 0.0f : _volume; }
    float OutputPitch() const override { return _pitch; }

    void Advance(double seconds) {
        if (!IsPlaying()) return;
        const double length = _clip->LengthSeconds();
        _position += seconds * static_cast<double>(_pitch);
        if (_position < length) return;
        if (_loop) {
            // The remainder keeps the overshoot, even past several loops: in a 2 second clip, a
            // head at 1.5 plus 0.25 seconds at pitch 3 makes 2.25 and wraps to 0.25. Without
            // looping the source stops and returns to 0.
            _position = std::fmod(_position, length);
        } else {
            Rewind();
        }
    }

private:
    void Rewind() {
        _playing = false;
        _paused = false;
        _position = 0;
    }
    void Record(AudioCallKind kind) {
        _shared->Calls.push_back({kind, _id, _clip ? _clip->Name() : std::string(), Frame().FrameCount()});
    }

    // Must stay declared before _id, whose initializer reads NextId through it.
    std::shared_ptr<FakeAudioBackend::Shared> _shared;
    int _id;
    AudioClipPtr _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _mute = false;
    bool _playing = false;
    bool _paused = false;
    // Kept in double so that thousands of frames of float deltas add up exactly enough.
    double _position = 0;
};

FakeAudioBackend::FakeAudioBackend() : _shared(std::make_shared<Shared>()) {}

FakeAudioBackend::~FakeAudioBackend() = default;

std::unique_ptr<IAudioSource> FakeAudioBackend::CreateSource() {
    return std::make_unique<FakeAudioSource>(_shared);
}

void FakeAudioBackend::Update(float unscaledDelta) {
    // Drops zero, negative, NaN and infinite deltas; an infinite one would turn a looping head
    // into NaN through fmod.
    if (!(unscaledDelta > 0.0f) || !std::isfinite(unscaledDelta)) return;
    for (FakeAudioSource* source : _shared->Sources) source->Advance(static_cast<double>(unscaledDelta));
}

const std::vector<AudioCall>& FakeAudioBackend::Calls() const {
    return _shared->Calls;
}

void FakeAudioBackend::ClearCalls() {
    // NextId is left alone, so sources made after clearing still get new ids.
    _shared->Calls.clear();
}

size_t FakeAudioBackend::SourceCount() const {
    return _shared->Sources.size();
}

size_t FakeAudioBackend::PlayingCount() const {
    return static_cast<size_t>(
        std::count_if(_shared->Sources.begin(), _shared->Sources.end(),
                      [](const FakeAudioSource* source) { return source->IsPlaying(); }));
}

}  // namespace Platform
