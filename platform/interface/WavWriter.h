#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/interface/AudioClip.h"

namespace Platform {

// Writes PCM as RIFF WAV, the form AudioClip reads: for generated sounds and
// for the tools that build the resource pack. Samples are interleaved frames.
// Arguments that make no WAV (no whole frame, channels outside 1..8, a rate not
// above 0, data past 4 GiB) give an empty result and a warning.
class WavWriter {
public:
    // Signed 16-bit samples.
    static std::vector<uint8_t> Encode16(std::span<const int16_t> samples, int channels, int sampleRate);
    // Unsigned 8-bit samples (128 is silence).
    static std::vector<uint8_t> Encode8(std::span<const uint8_t> samples, int channels, int sampleRate);
    static std::vector<uint8_t> Encode(const AudioClip& clip);

    // Replaces the file at `path` whole (SafeFile), so it holds either the old
    // file or the whole new one. False, with a warning, when it could not.
    static bool Save(const std::string& path, std::span<const uint8_t> wav);
};

}  // namespace Platform
