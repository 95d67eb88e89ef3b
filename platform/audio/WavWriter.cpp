/*
 * Builds PCM WAV files in memory from 16-bit or 8-bit samples and writes finished ones to disk.
 * Both encoders let one shared step check the arguments and lay down the header, then append the
 * samples; an empty result means that the arguments were refused and a warning was logged. Saving
 * is a separate step that takes the bytes as they are.
 */
#include "platform/interface/WavWriter.h"

#include <limits>

#include "platform/interface/PlatformLog.h"
#include "platform/interface/SafeFile.h"

namespace Platform {
namespace {

// Low byte first, as WAV requires whatever the host's byte order: 0x1234 is stored as 34 12. Bits
// above the low 16 are dropped.
void Put16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// The array of five is four characters and the closing zero, which is left out.
void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) { out.insert(out.end(), tag, tag + 4); }

// The 44-byte header of a PCM WAV of `sampleCount` samples; empty when the
// arguments make no WAV.
std::vector<uint8_t> Header(size_t sampleCount, int bitsPerSample, int channels, int sampleRate) {
    const size_t bytesPerSample = static_cast<size_t>(bitsPerSample / 8);
    const size_t dataBytes = sampleCount * bytesPerSample;
    const char* problem = nullptr;
    if (channels < 1 || channels > 8) {
        problem = "channels must be 1 to 8";
    } else if (sampleRate <= 0) {
        problem = "the sample rate must be above 0";
    } else if (sampleCount == 0 || sampleCount % static_cast<size_t>(channels) != 0) {
        problem = "the samples must form whole frames";
    } else if (dataBytes > std::numeric_limits<uint32_t>::max() - 37) {
        // The 37 leaves room for the 36 header bytes counted in the RIFF size and one pad byte, so
        // that size still fits in 32 bits.
        problem = "the sound is too long for a WAV";
    }
    if (problem != nullptr) {
        Log(LogSeverity::Warning, std::string("WAV not written: ") + problem);
        return {};
    }
    const auto blockAlign = static_cast<uint32_t>(bytesPerSample) * static_cast<uint32_t>(channels);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes + (dataBytes & 1));
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, 8 of the 44 bytes, but counts the pad
    // byte: 3 data bytes give 36 + 3 + 1 = 40, while the data size below stays 3.
    Put32(out, static_cast<uint32_t>(36 + dataBytes + (dataBytes & 1)));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // integer PCM
    Put16(out, static_cast<uint32_t>(channels));
    Put32(out, static_cast<uint32_t>(sampleRate));
    Put32(out, static_cast<uint32_t>(sampleRate) * blockAlign);
    Put16(out, blockAlign);
    Put16(out, static_cast<uint32_t>(bitsPerSample));
    PutTag(out, "data");
    Put32(out, static_cast<uint32_t>(dataBytes));
    return out;
}

}  // namespace

std::vector<uint8_t> WavWriter::Encode16(std::span<const int16_t> samples, int channels, int sampleRate) {
    std::vector<uint8_t> out = Header(samples.size(), 16, channels, sampleRate);
    if (out.empty()) return out;
    // The cast keeps the two's-complement bits: -2 becomes 0xFFFE and is stored as FE FF.
    for (int16_t sample : samples) Put16(out, static_cast<uint16_t>(sample));
    return out;
}

std::vector<uint8_t> WavWriter::Encode8(std::span<const uint8_t> samples, int channels, int sampleRate) {
    std::vector<uint8_t> out = Header(samples.size(), 8, channels, sampleRate);
    if (out.empty()) return out;
    out.insert(out.end(), samples.begin(), samples.end());
    // RIFF chunks are padded to an even size.
    if (samples.size() & 1) out.push_back(0);
    return out;
}

std::vector<uint8_t> WavWriter::Encode(const AudioClip& clip) {
    return Encode16(clip.Samples(), clip.Channels(), clip.SampleRate());
}

bool WavWriter::Save(const std::string& path, std::span<const uint8_t> wav) {
    // Sounds are not private: the permissions a newly made file usually gets.
    SafeFile::Result written = SafeFile::Replace(path, wav, {.Permissions = 0666});
    if (written.Ok()) return true;
    Log(LogSeverity::Warning, "WAV not written: " + written.Error);
    return false;
}

}  // namespace Platform
