#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Kiro::SoundGen {

// A canonical 44-byte-header RIFF/WAVE file of 16-bit mono PCM, little-endian.
std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate);

// Writes the bytes through a temporary file renamed into place, so an
// interrupted build never leaves a half-written sound that looks finished.
// Throws std::runtime_error when the file cannot be written.
void WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace Kiro::SoundGen
