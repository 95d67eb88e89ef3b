/*
 * Builds clips of interleaved 16-bit samples in mono or stereo, from WAV data or from samples made
 * elsewhere. LoadWav reads a whole file and passes the bytes to LoadWavFromMemory, which decodes
 * them with SDL, trims them to whole frames and converts them without changing the rate.
 * FromSamples only checks its input. Input that a check turns down ends in Refuse, which logs the
 * reason and returns null.
 */
#include "platform/interface/AudioClip.h"

#include <SDL.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/interface/PlatformLog.h"

namespace Platform {
namespace {

AudioClipPtr Refuse(const std::string& name, const std::string& reason) {
    Log(LogSeverity::Warning, "audio clip '" + name + "' not loaded: " + reason);
    return nullptr;
}

// Owns the buffer that SDL_LoadWAV_RW allocates, so the early returns after decoding free it too.
struct WavBuffer {
    Uint8* Data = nullptr;
    Uint32 Size = 0;
    ~WavBuffer() { SDL_FreeWAV(Data); }
};

}  // namespace

AudioClipPtr AudioClip::LoadWav(const std::string& path) {
    const std::string name = std::filesystem::path(path).stem().string();
    // With an error code, is_regular_file does not throw; a file system error counts as no file.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return Refuse(name, "no file at " + path);
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // bad() reports read errors only. An empty file gives zero bytes and is refused as "no data"
    // by the next call.
    if (in.bad()) return Refuse(name, "could not read " + path);
    return LoadWavFromMemory(bytes.data(), bytes.size(), name);
}

AudioClipPtr AudioClip::LoadWavFromMemory(const void* data, size_t size, std::string name) {
    if (data == nullptr || size == 0) return Refuse(name, "no data");
    if (size > static_cast<size_t>(INT_MAX)) return Refuse(name, "the data is too large");

    // Drops older messages, so the text logged below belongs to this load.
    SDL_ClearError();
    // The stream reads the caller's bytes in place, so they must stay alive until decoding is
    // done.
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (stream == nullptr) return Refuse(name, SDL_GetError());
    SDL_AudioSpec spec{};
    WavBuffer wav;
    // The reader closes the stream whatever the outcome.
    if (SDL_LoadWAV_RW(stream, 1, &spec, &wav.Data, &wav.Size) == nullptr) {
        return Refuse(name, std::string("not a readable WAV (") + SDL_GetError() + ")");
    }
    if (spec.channels == 0 || spec.freq <= 0) return Refuse(name, "the WAV header names no channels or rate");

    // Keep whole frames only: a cut-off last frame would shift the channels.
    const Uint32 frameBytes = static_cast<Uint32>(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    // In 16-bit stereo a frame is 4 bytes, so 1003 bytes keep 1000.
    const Uint32 usable = frameBytes == 0 ? 0 : wav.Size - wav.Size % frameBytes;
    if (usable == 0) return Refuse(name, "the WAV holds no sound");

    // More than two channels are mixed down to stereo.
    const int channels = spec.channels <= 2 ? spec.channels : 2;
    SDL_AudioCVT convert;
    // Gives 0 when the data already has the wanted format, 1 when it must be converted and a
    // negative value when it cannot be.
    const int needed =
        SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, channels, spec.freq);
    if (needed < 0)
        return Refuse(name, std::string("its sample format cannot be converted (") + SDL_GetError() + ")");

    std::vector<int16_t> samples;
    if ((spec.format == AUDIO_U8 || spec.format == AUDIO_S8) && spec.channels == channels) {
        // Widened by hand: the general converter goes through float and may
        // land one step off, where shifting by 8 bits is exact.
        samples.resize(usable);
        // Unsigned 8-bit silence is 128: 0 becomes -32768, 128 becomes 0 and 255 becomes 32512.
        // One byte is one sample here, so usable is also the sample count.
        const int bias = spec.format == AUDIO_U8 ? 128 : 0;
        for (Uint32 i = 0; i < usable; ++i) {
            const int value = spec.format == AUDIO_U8 ? wav.Data[i] : static_cast<int8_t>(wav.Data[i]);
            samples[i] = static_cast<int16_t>((value - bias) * 256);
        }
    } else if (needed == 0) {
        // The source is already native 16-bit with one or two channels, so the bytes are copied as
        // they are.
        samples.resize(usable / sizeof(int16_t));
        std::memcpy(samples.data(), wav.Data, samples.size() * sizeof(int16_t));
    } else {
        // SDL converts in place and keeps lengths as int, so the buffer must hold the largest
        // intermediate size and that size must fit an int.
        if (static_cast<uint64_t>(usable) * static_cast<uint64_t>(convert.len_mult) > INT_MAX) {
            return Refuse(name, "the data is too large");
        }
        std::vector<Uint8> work(static_cast<size_t>(usable) * static_cast<size_t>(convert.len_mult));
        std::memcpy(work.data(), wav.Data, usable);
        convert.buf = work.data();
        convert.len = static_cast<int>(usable);
        if (SDL_ConvertAudio(&convert) < 0) {
            return Refuse(name, std::string("its samples could not be converted (") + SDL_GetError() + ")");
        }
        // len_cvt is the converted length in bytes, which can be less than the work buffer.
        samples.resize(static_cast<size_t>(convert.len_cvt) / sizeof(int16_t));
        std::memcpy(samples.data(), work.data(), samples.size() * sizeof(int16_t));
    }
    samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels));
    if (samples.empty()) return Refuse(name, "the WAV holds no sound");
    return AudioClipPtr(new AudioClip(std::move(name), spec.freq, channels, std::move(samples)));
}

// Nothing is trimmed here, unlike in the WAV path: five stereo samples are refused, because 5 % 2
// is 1.
AudioClipPtr AudioClip::FromSamples(std::string name, int sampleRate, int channels,
                                    std::vector<int16_t> samples) {
    if (sampleRate <= 0) return Refuse(name, "the sample rate must be above 0");
    if (channels != 1 && channels != 2) return Refuse(name, "only mono and stereo are supported");
    if (samples.empty() || samples.size() % static_cast<size_t>(channels) != 0) {
        return Refuse(name, "the samples must form at least one whole frame");
    }
    return AudioClipPtr(new AudioClip(std::move(name), sampleRate, channels, std::move(samples)));
}

}  // namespace Platform
