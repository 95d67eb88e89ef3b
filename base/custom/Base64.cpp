/*
 * Turns bytes into padded Base64 text and back. Encoding packs three bytes into a 24-bit number
 * and cuts it into four 6-bit digits; decoding reverses that through a lookup table derived at
 * compile time from the same alphabet, so the two directions cannot drift apart. Malformed text
 * ends in a FormatException, not in a partial result.
 */
#include <array>

#include "base/interface/Compression.h"
#include "base/interface/Exceptions.h"

namespace Kiro::KiroSystem {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t kInvalid = -1;

constexpr std::array<int8_t, 256> MakeDecodeTable() {
    std::array<int8_t, 256> table{};
    table.fill(kInvalid);
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}

constexpr std::array<int8_t, 256> kDecode = MakeDecodeTable();

[[noreturn]] void ThrowMalformed(const char* why) {
    throw FormatException(std::string("The input is not valid Base64: ") + why);
}

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups of four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        uint32_t v = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    size_t rest = bytes.size() - i;
    if (rest > 0) {
        // The missing low bytes count as zero. One leftover byte 0x01 gives digits 0 and 16, hence
        // "AQ=="; the bytes 0x01 0x02 give "AQI=".
        uint32_t v = uint32_t{bytes[i]} << 16;
        if (rest == 2) v |= uint32_t{bytes[i + 1]} << 8;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::vector<uint8_t> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) ThrowMalformed("its length is not a multiple of four");
    size_t padding = 0;
    if (!text.empty() && text.back() == '=')
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;

    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        size_t digits = last ? 4 - padding : 4;
        uint32_t v = 0;
        for (size_t k = 0; k < 4; ++k) {
            int8_t d = 0;
            if (k < digits) {
                // The cast keeps bytes from 0x80 up from becoming negative indexes. '=' is not in
                // the table, so misplaced padding is rejected here.
                d = kDecode[static_cast<unsigned char>(text[i + k])];
                if (d == kInvalid) ThrowMalformed("a character outside the alphabet");
            }
            // Padding places shift in zeros. "AQ==" gives 0x010000, one byte; "AR==" gives
            // 0x011000 and fails the check on the low 16 bits.
            v = (v << 6) | static_cast<uint32_t>(d);
        }
        // Bits below the last encoded byte must be zero, so each byte string has one text.
        if (digits == 2 && (v & 0xFFFF) != 0) ThrowMalformed("non-zero padding bits");
        if (digits == 3 && (v & 0xFF) != 0) ThrowMalformed("non-zero padding bits");
        out.push_back(static_cast<uint8_t>(v >> 16));
        if (digits >= 3) out.push_back(static_cast<uint8_t>(v >> 8));
        if (digits == 4) out.push_back(static_cast<uint8_t>(v));
    }
    return out;
}

}  // namespace Kiro::KiroSystem
