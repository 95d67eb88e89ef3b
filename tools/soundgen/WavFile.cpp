/*
 * Builds a WAV file in memory and puts finished bytes on disk. EncodeWav appends header fields and
 * samples through the little-endian Put helpers, so the order of its calls is the layout of the
 * file. WriteFileAtomically knows nothing of the format: it writes beside the target, then
 * renames.
 */
#include "tools/soundgen/WavFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace Kiro::SoundGen {

namespace {

void PutU16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xff));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xff));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    PutU16(out, value & 0xffff);
    PutU16(out, value >> 16);
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate) {
    constexpr std::uint32_t channels = 1, bitsPerSample = 16, blockAlign = channels * bitsPerSample / 8;
    // Checked before the cast and the multiplication, so neither can wrap and the RIFF size of 36
    // + dataBytes still fits its 32-bit field.
    if (samples.size() > (0xffffffffu - 36) / blockAlign)
        throw std::runtime_error("too many samples for one WAV file");
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size()) * blockAlign;
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // Counts what follows this field: 4 bytes of WAVE, 24 of the fmt chunk and 8 of the data
    // header, then the samples.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, channels);
    PutU32(out, static_cast<std::uint32_t>(sampleRate));
    PutU32(out, static_cast<std::uint32_t>(sampleRate) * blockAlign);
    PutU16(out, blockAlign);
    PutU16(out, bitsPerSample);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (std::int16_t sample : samples) PutU16(out, static_cast<std::uint16_t>(sample));
    return out;
}

void WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    namespace fs = std::filesystem;
    fs::path target(path);
    std::error_code error;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), error);
    fs::path temporary = target;
    temporary += ".part";
    {
        // The enclosing block closes the stream before the rename below.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Pushes buffered bytes out first, so that the check after it sees a failed write.
        out.flush();
        if (!out) throw std::runtime_error(temporary.string() + ": cannot be written");
    }
    fs::rename(temporary, target, error);
    if (error) {
        fs::remove(temporary, error);
        throw std::runtime_error(path + ": cannot be put in place");
    }
}

}  // namespace Kiro::SoundGen
