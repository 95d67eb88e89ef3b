#pragma once

#include <memory>
#include <string>

#include "platform/interface/AudioBackend.h"
#include "platform/interface/FakeAudioBackend.h"

namespace Platform {

// Plays through OpenAL. Each clip is uploaded once and its buffer shared by
// every source that plays it; a buffer is freed once no source or clip holder
// keeps the clip. Mute is gain 0 with the volume kept, and IsPlaying is the
// source state the mixer reports.
//
// Without a sound device the backend writes one warning and runs silent on a
// fake that keeps the same playing state, so the game behaves the same.
// Sources made after the mixer ran out of voices are silent too.
class OpenALAudioBackend final : public IAudioBackend {
public:
    // Opens the named output, or the system's default one for an empty name.
    explicit OpenALAudioBackend(const std::string& deviceName = std::string());
    ~OpenALAudioBackend() override;
    OpenALAudioBackend(const OpenALAudioBackend&) = delete;
    OpenALAudioBackend& operator=(const OpenALAudioBackend&) = delete;

    std::unique_ptr<IAudioSource> CreateSource() override;
    void Update(float unscaledDelta) override;
    bool IsSilent() const override { return _device == nullptr; }

    // The output's own name; empty when silent.
    std::string DeviceName() const;
    // Clips that have a buffer on the device now.
    size_t BufferCount() const;

    struct Device;

private:
    void RunSilent(const std::string& reason);

    std::shared_ptr<Device> _device;
    FakeAudioBackend _silent;
    bool _voicesExhaustedReported = false;
    bool _disconnectReported = false;
};

}  // namespace Platform
