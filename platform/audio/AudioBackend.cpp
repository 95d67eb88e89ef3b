/*
 * Keeps the process's current audio backend and calls the handlers registered for audio
 * configuration changes. With no backend set, callers get a built-in fake one, so Audio() always
 * has something to refer to. A backend that is set is not owned here: whoever installs it must
 * keep it alive until another takes its place.
 */
#include "platform/interface/AudioBackend.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/custom/ProcessStateParts.h"
#include "platform/interface/FakeAudioBackend.h"
#include "platform/interface/PlatformLog.h"

namespace Platform {
namespace {

IAudioBackend* s_audio = nullptr;

FakeAudioBackend& SilentDefault() {
    static FakeAudioBackend backend;
    return backend;
}

}  // namespace

int IAudioBackend::AddConfigurationChangedHandler(ConfigurationChangedHandler handler) {
    const int id = _nextHandlerId++;
    // An empty handler still uses up an id but is not stored, so removing that id later does
    // nothing.
    if (handler) _handlers.push_back({id, std::move(handler)});
    return id;
}

void IAudioBackend::RemoveConfigurationChangedHandler(int id) {
    std::erase_if(_handlers, [id](const Handler& handler) { return handler.Id == id; });
}

void IAudioBackend::NotifyConfigurationChanged(bool deviceWasChanged) {
    // Walk a copy, so that a handler may change the list; one removed on the
    // way is not called any more.
    const std::vector<Handler> handlers = _handlers;
    for (const Handler& handler : handlers) {
        const bool registered = std::any_of(_handlers.begin(), _handlers.end(),
                                            [&](const Handler& current) { return current.Id == handler.Id; });
        if (!registered) continue;
        // One handler that throws must not keep the later ones from being called.
        try {
            handler.Call(deviceWasChanged);
        } catch (const std::exception& error) {
            Log(LogSeverity::Error, std::string("audio configuration handler failed: ") + error.what());
        } catch (...) {
            Log(LogSeverity::Error, "audio configuration handler failed");
        }
    }
}

IAudioBackend& Audio() { return s_audio ? *s_audio : SilentDefault(); }

IAudioBackend* SetAudio(IAudioBackend* backend) {
    // Read before the switch; if nothing was set, this is the address of the default, not null.
    IAudioBackend* previous = &Audio();
    s_audio = backend;
    return previous;
}

void ResetDefaultAudio() {
    s_audio = nullptr;
    SilentDefault().ClearCalls();
}

}  // namespace Platform
