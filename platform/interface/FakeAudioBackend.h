#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/interface/AudioBackend.h"

namespace Platform {

enum class AudioCallKind { Play, Stop, Pause, UnPause };

// One call a game made on a fake source, for tests and traces.
struct AudioCall {
    AudioCallKind Kind;
    int SourceId;
    // The source's clip at the time of the call; empty without one.
    std::string ClipName;
    // Platform::Frame().FrameCount() at the time of the call.
    int64_t Frame;

    friend bool operator==(const AudioCall&, const AudioCall&) = default;
};

// Plays nothing and keeps exact playing state: each Update moves every playing
// source on by the frame time times its pitch, stops a non-looping source at
// the end of its clip and wraps a looping one. It is the headless backend and
// the real backend's stand-in when there is no sound device.
class FakeAudioBackend final : public IAudioBackend {
public:
    FakeAudioBackend();
    ~FakeAudioBackend() override;

    std::unique_ptr<IAudioSource> CreateSource() override;
    void Update(float unscaledDelta) override;
    bool IsSilent() const override { return true; }

    // Every Play, Stop, Pause and UnPause since the start or the last ClearCalls,
    // in order. Sources are numbered from 1 in the order they were made.
    const std::vector<AudioCall>& Calls() const;
    void ClearCalls();
    // Sources made here that still exist.
    size_t SourceCount() const;
    size_t PlayingCount() const;

    struct Shared;

private:
    std::shared_ptr<Shared> _shared;
};

}  // namespace Platform
