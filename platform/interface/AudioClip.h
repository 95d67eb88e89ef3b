#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

class AudioClip;
// Clips are immutable once made and shared by every source that plays them.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A sound held in memory as interleaved signed 16-bit PCM, mono or stereo, at
// the rate it was recorded at (the output resamples). Every loader answers
// null for data it cannot use and writes one warning naming the clip, so a
// broken asset costs a sound, never the game.
class AudioClip {
public:
    // Reads a WAV file. The clip is named after the file without its folder
    // and extension, as a resource is.
    static AudioClipPtr LoadWav(const std::string& path);
    // Reads WAV bytes: PCM of 8, 16, 24 or 32 bits, float or the compressed
    // forms the reader knows, any rate; more than two channels are mixed down
    // to stereo.
    static AudioClipPtr LoadWavFromMemory(const void* data, size_t size, std::string name);
    // Wraps samples made in memory (generated tones). Channels 1 or 2, a rate
    // above 0 and at least one whole frame.
    static AudioClipPtr FromSamples(std::string name, int sampleRate, int channels,
                                    std::vector<int16_t> samples);

    const std::string& Name() const { return _name; }
    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    // Sample frames (one sample per channel).
    size_t Frames() const { return _samples.size() / static_cast<size_t>(_channels); }
    // Seconds at pitch 1.
    float Length() const { return static_cast<float>(LengthSeconds()); }
    double LengthSeconds() const { return static_cast<double>(Frames()) / _sampleRate; }
    const std::vector<int16_t>& Samples() const { return _samples; }

private:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples)
        : _name(std::move(name)),
          _sampleRate(sampleRate),
          _channels(channels),
          _samples(std::move(samples)) {}

    std::string _name;
    int _sampleRate;
    int _channels;
    std::vector<int16_t> _samples;
};

}  // namespace Platform
