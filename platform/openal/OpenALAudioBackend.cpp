/*
 * Plays clips through OpenAL and hands out sources of a silent backend when no device opens or it
 * has no voice left. Sources share one Device: setting a clip asks it for the clip's buffer, which
 * is uploaded once and attached to each source that plays the clip. The device refers to clips
 * weakly, so Update can drop the buffers of clips that were freed. OpenAL's current context is
 * shared state, so the context is bound before sources and buffers are touched.
 */
#include "platform/interface/OpenALAudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <climits>
#include <unordered_map>

#include "platform/interface/PlatformLog.h"

namespace Platform {

// The device and its context, shared by the backend and every source it made,
// so that the last of them to go closes the device and a source never talks
// to a closed one.
struct OpenALAudioBackend::Device {
    // The weak reference keeps the cache from holding a clip in memory, and tells a live clip from
    // a new one at the same address.
    struct Buffer {
        std::weak_ptr<const AudioClip> Clip;
        // 0 when the upload failed: the clip is not tried (and reported) again.
        ALuint Id = 0;
    };

    Device(ALCdevice* handle, ALCcontext* context)
        : Handle(handle),
          Context(context),
          ReportsDisconnect(alcIsExtensionPresent(handle, "ALC_EXT_disconnect")) {}
    // Runs once the backend and all its sources have let go, so no source uses the buffers any
    // more. The order is fixed: buffers go while the context is current, the context is released
    // before it is destroyed, and the device closes last.
    ~Device() {
        Bind();
        for (auto& [clip, buffer] : Buffers) {
            if (buffer.Id != 0) alDeleteBuffers(1, &buffer.Id);
        }
        if (alcGetCurrentContext() == Context) alcMakeContextCurrent(nullptr);
        alcDestroyContext(Context);
        alcCloseDevice(Handle);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // More than one backend may be open at a time (tests do that); each call
    // makes sure it speaks to its own context.
    void Bind() const {
        if (alcGetCurrentContext() != Context) alcMakeContextCurrent(Context);
    }

    // The clip's buffer, uploaded on first use; 0 when the device refused it.
    ALuint BufferFor(const AudioClipPtr& clip) {
        auto found = Buffers.find(clip.get());
        if (found != Buffers.end()) {
            // A live clip returns its stored id even when that is 0, which is how a failed upload
            // is not repeated.
            if (!found->second.Clip.expired()) return found->second.Id;
            // A clip that was freed left its address to this one.
            Release(found->second);
            Buffers.erase(found);
        }
        Buffer& buffer = Buffers[clip.get()];
        buffer.Clip = clip;
        buffer.Id = Upload(*clip);
        return buffer.Id;
    }

    // Frees the buffers of clips no one holds. A source holds its clip for as
    // long as the buffer is attached, so these are attached nowhere.
    void Prune() {
        for (auto entry = Buffers.begin(); entry != Buffers.end();) {
            if (!entry->second.Clip.expired()) {
                ++entry;
                continue;
            }
            Release(entry->second);
            // Erasing returns the next entry, so only the branch that keeps an entry advances the
            // iterator.
            entry = Buffers.erase(entry);
        }
    }

    size_t UploadedCount() const {
        size_t count = 0;
        for (const auto& entry : Buffers) count += entry.second.Id != 0 ? 1 : 0;
        return count;
    }

    ALCdevice* Handle;
    ALCcontext* Context;
    bool ReportsDisconnect;
    // Keyed by address for lookup only; an entry counts for a clip only while its weak reference
    // has not expired.
    std::unordered_map<const AudioClip*, Buffer> Buffers;

private:
    void Release(Buffer& buffer) {
        if (buffer.Id == 0) return;
        Bind();
        alDeleteBuffers(1, &buffer.Id);
        buffer.Id = 0;
    }

    ALuint Upload(const AudioClip& clip) {
        // The size is passed to OpenAL as a signed int, so a larger byte count must be turned away
        // before the cast.
        const size_t bytes = clip.Samples().size() * sizeof(int16_t);
        if (bytes > static_cast<size_t>(INT_MAX)) {
            Log(LogSeverity::Warning,
                "audio clip '" + clip.Name() + "' is too large for the sound device; it stays silent");
            return 0;
        }
        Bind();
        // Reading the error also clears it; without this an earlier failure would be blamed on
        // this upload.
        alGetError();
        ALuint id = 0;
        alGenBuffers(1, &id);
        if (alGetError() != AL_NO_ERROR) {
            Log(LogSeverity::Warning,
                "audio clip '" + clip.Name() + "': the sound device has no room; it stays silent");
            return 0;
        }
        const ALenum format = clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
        // OpenAL copies the samples here, so the buffer does not depend on the clip's memory
        // afterwards.
        alBufferData(id, format, clip.Samples().data(), static_cast<ALsizei>(bytes), clip.SampleRate());
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &id);
            Log(LogSeverity::Warning,
                "audio clip '" + clip.Name() + "' was refused by the sound device; it stays silent");
            return 0;
        }
        return id;
    }
};

namespace {

class OpenALAudioSource final : public IAudioSource {
public:
    // Takes ownership of a generated source id; the device's context must already be current, as
    // CreateSource leaves it.
    OpenALAudioSource(std::shared_ptr<OpenALAudioBackend::Device> device, ALuint id)
        : _device(std::move(device)), _id(id) {
        // Flat 2D sound: no position, no distance attenuation.
        alSourcei(_id, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(_id, AL_POSITION, 0, 0, 0);
        alSourcef(_id, AL_ROLLOFF_FACTOR, 0);
        alSourcef(_id, AL_GAIN, _volume);
        alSourcef(_id, AL_PITCH, _pitch);
        alSourcei(_id, AL_LOOPING, AL_FALSE);
    }
    // The buffer is detached so that it can be deleted later. The device is still open here,
    // because the member holding it is released only after this body.
    ~OpenALAudioSource() override {
        _device->Bind();
        alSourceStop(_id);
        alSourcei(_id, AL_BUFFER, 0);
        alDeleteSources(1, &_id);
    }
    OpenALAudioSource(const OpenALAudioSource&) = delete;
    OpenALAudioSource& operator=(const OpenALAudioSource&) = delete;

    const AudioClipPtr& Clip() const override { return _clip; }
    void SetClip(AudioClipPtr clip) override {
        // Setting the same clip again leaves a running sound undisturbed.
        if (clip == _clip) return;
        _device->Bind();
        // A buffer cannot change under a playing source; detach before the old
        // clip may be released.
        alSourceStop(_id);
        alSourcei(_id, AL_BUFFER, 0);
        _hasBuffer = false;
        _clip = std::move(clip);
        if (!_clip) return;
        const ALuint buffer = _device->BufferFor(_clip);
        // The clip is kept although it cannot sound; Play then does nothing.
        if (buffer == 0) return;
        alSourcei(_id, AL_BUFFER, static_cast<ALint>(buffer));
        _hasBuffer = true;
    }
    float Volume() const override { return _volume; }
    void SetVolume(float volume) override {
        _volume = ClampVolume(volume);
        ApplyGain();
    }
    float Pitch() const override { return _pitch; }
    void SetPitch(float pitch) override {
        _pitch = ClampPitch(pitch);
        _device->Bind();
        alSourcef(_id, AL_PITCH, _pitch);
    }
    bool Loop() const override { return _loop; }
    void SetLoop(bool loop) override {
        _loop = loop;
        _device->Bind();
        alSourcei(_id, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }
    bool Mute() const override { return _mute; }
    // The set volume survives muting: at volume 0.5 the gain goes to 0 and returns to 0.5 when
    // unmuted.
    void SetMute(bool mute) override {
        _mute = mute;
        ApplyGain();
    }

    void Play() override {
        if (!_hasBuffer) return;
        _device->Bind();
        // Play alone would resume a paused source; the rule is a fresh start.
        alSourceRewind(_id);
        alSourcePlay(_id);
    }
    void Stop() override {
        _device->Bind();
        alSourceStop(_id);
    }
    void Pause() override {
        // State() has already bound the context, so the call after it needs no Bind of its own.
        if (State() == AL_PLAYING) alSourcePause(_id);
    }
    void UnPause() override {
        // Playing a paused source resumes at its position; a stopped one would start over, hence
        // the test.
        if (State() == AL_PAUSED) alSourcePlay(_id);
    }
    bool IsPlaying() const override { return State() == AL_PLAYING; }
    bool IsPaused() const override { return State() == AL_PAUSED; }

    float Time() const override {
        const ALint state = State();
        if (state != AL_PLAYING && state != AL_PAUSED) return 0;
        ALfloat seconds = 0;
        alGetSourcef(_id, AL_SEC_OFFSET, &seconds);
        return seconds;
    }
    void SetTime(float seconds) override {
        const ALint state = State();
        // The negated comparison also rejects NaN. The clip's length itself is out of range: a 2
        // second clip accepts 1.5 but not 2.
        if ((state != AL_PLAYING && state != AL_PAUSED) || !(seconds >= 0.0f) || seconds >= ClipLength())
            return;
        alSourcef(_id, AL_SEC_OFFSET, seconds);
    }
    // Read back from OpenAL, so it is 0 while muted, unlike Volume().
    float OutputGain() const override {
        _device->Bind();
        ALfloat gain = 0;
        alGetSourcef(_id, AL_GAIN, &gain);
        return gain;
    }
    float OutputPitch() const override {
        _device->Bind();
        ALfloat pitch = 0;
        alGetSourcef(_id, AL_PITCH, &pitch);
        return pitch;
    }

private:
    ALint State() const {
        _device->Bind();
        ALint state = AL_INITIAL;
        alGetSourcei(_id, AL_SOURCE_STATE, &state);
        return state;
    }
    void ApplyGain() {
        _device->Bind();
        alSourcef(_id, AL_GAIN, _mute ? 0.0f : _volume);
    }

    std::shared_ptr<OpenALAudioBackend::Device> _device;
    ALuint _id;
    // Held while its buffer is attached, so that Prune does not delete a buffer in use.
    AudioClipPtr _clip;
    // False without a clip and also when the clip's upload failed.
    bool _hasBuffer = false;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _mute = false;
};

}  // namespace

// Failure is not reported to the caller: _device stays null, and the other methods take that as
// running silent. An empty name asks OpenAL for its default device.
OpenALAudioBackend::OpenALAudioBackend(const std::string& deviceName) {
    const std::string output = deviceName.empty() ? "the default output" : "the output '" + deviceName + "'";
    ALCdevice* handle = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (handle == nullptr) {
        RunSilent(output + " could not be opened");
        return;
    }
    ALCcontext* context = alcCreateContext(handle, nullptr);
    if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
        // The context has to go before its device can be closed.
        if (context != nullptr) alcDestroyContext(context);
        alcCloseDevice(handle);
        RunSilent(output + " opened but would not mix");
        return;
    }
    // Set per context, so it needs the new context to be current.
    alDistanceModel(AL_NONE);
    _device = std::make_shared<Device>(handle, context);
}

// Gives up only the backend's share of the device; sources that outlive it keep the device open.
OpenALAudioBackend::~OpenALAudioBackend() = default;

void OpenALAudioBackend::RunSilent(const std::string& reason) {
    Log(LogSeverity::Warning, "no sound device: running silent (" + reason + ")");
}

std::unique_ptr<IAudioSource> OpenALAudioBackend::CreateSource() {
    if (!_device) return _silent.CreateSource();
    _device->Bind();
    alGetError();
    ALuint id = 0;
    alGenSources(1, &id);
    if (alGetError() != AL_NO_ERROR) {
        // Limits the warning, not the attempts: a later call gets a real voice again once a source
        // has been destroyed.
        if (!_voicesExhaustedReported) {
            Log(LogSeverity::Warning,
                "the sound device has no more voices: further audio sources are silent");
            _voicesExhaustedReported = true;
        }
        return _silent.CreateSource();
    }
    return std::make_unique<OpenALAudioSource>(_device, id);
}

void OpenALAudioBackend::Update(float unscaledDelta) {
    // Advanced even with an open device, since sources made after the voices ran out belong to the
    // silent backend.
    _silent.Update(unscaledDelta);
    if (!_device) return;
    _device->Prune();
    // The connection state can be queried only with the extension, and a loss is reported once.
    if (_disconnectReported || !_device->ReportsDisconnect) return;
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(_device->Handle, ALC_CONNECTED, 1, &connected);
    if (connected) return;
    _disconnectReported = true;
    Log(LogSeverity::Warning, "sound device lost: sounds stop until the game restarts");
    NotifyConfigurationChanged(true);
}

std::string OpenALAudioBackend::DeviceName() const {
    if (!_device) return std::string();
    // The string belongs to OpenAL, so a copy is returned.
    const ALCchar* name = alcGetString(_device->Handle, ALC_DEVICE_SPECIFIER);
    return name ? std::string(name) : std::string();
}

size_t OpenALAudioBackend::BufferCount() const {
    return _device ? _device->UploadedCount() : 0;
}

}  // namespace Platform
