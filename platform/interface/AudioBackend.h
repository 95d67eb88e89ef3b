#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/interface/IAudioSource.h"

namespace Platform {

// Makes audio sources and keeps them going. The frame driver calls Update once
// at the start of every frame with that frame's unscaled time: audio runs on
// real time, whatever the game's time scale.
class IAudioBackend {
public:
    using ConfigurationChangedHandler = std::function<void(bool deviceWasChanged)>;

    virtual ~IAudioBackend() = default;

    virtual std::unique_ptr<IAudioSource> CreateSource() = 0;
    virtual void Update(float unscaledDelta) = 0;
    // True when nothing reaches a speaker: the fake, or the real backend
    // without a device. Playing state is tracked all the same.
    virtual bool IsSilent() const = 0;

    // The platform's notice that the audio output changed (a device lost or
    // switched). Returns an id for RemoveConfigurationChangedHandler.
    int AddConfigurationChangedHandler(ConfigurationChangedHandler handler);
    void RemoveConfigurationChangedHandler(int id);
    // Calls every handler; an exception from one is logged and the others
    // still run. Handlers may add or remove handlers while being called.
    void NotifyConfigurationChanged(bool deviceWasChanged);
    size_t ConfigurationChangedHandlerCount() const { return _handlers.size(); }

private:
    struct Handler {
        int Id;
        ConfigurationChangedHandler Call;
    };
    std::vector<Handler> _handlers;
    int _nextHandlerId = 1;
};

// The process's audio backend. Until the executable installs one it is a
// silent fake, so code that plays sounds never meets a missing backend.
// SetAudio does not take ownership; null restores the silent default.
IAudioBackend& Audio();
IAudioBackend* SetAudio(IAudioBackend* backend);

}  // namespace Platform
