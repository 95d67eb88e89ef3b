/*
 * Computes MD5 digests of texts and builds Hash32 values from a slice of a text. An Md5 object
 * takes bytes through Update, which hands each full 64-byte buffer to Block, and Finish pads the
 * rest and writes the digest. Finish alters the state, so one object serves one message, and
 * PureHash makes a new one per call.
 */
#include "base/interface/Hash.h"

#include <cstring>

namespace Kiro::KiroSystem {
namespace {

// MD5 as RFC 1321 gives it.
class Md5 {
public:
    void Update(const uint8_t* data, size_t size) {
        for (size_t i = 0; i < size; ++i) {
            _buffer[_bufferSize++] = data[i];
            if (_bufferSize == 64) {
                Block(_buffer);
                _bufferSize = 0;
            }
        }
        _length += size;
    }

    std::array<uint8_t, 16> Finish() {
        // Taken before padding, because Update adds the padding bytes to _length as well.
        uint64_t bits = _length * 8;
        uint8_t pad = 0x80;
        Update(&pad, 1);
        // Leaves eight bytes of the block for the length. A 55-byte message needs no zeros; a
        // 56-byte one has 57 bytes after the 0x80, so zeros fill that block, Block runs, and 56
        // more follow in the next.
        uint8_t zero = 0;
        while (_bufferSize != 56) Update(&zero, 1);
        uint8_t len[8];
        for (int i = 0; i < 8; ++i) len[i] = static_cast<uint8_t>(bits >> (8 * i));
        Update(len, 8);
        std::array<uint8_t, 16> out{};
        for (int i = 0; i < 4; ++i)
            for (int b = 0; b < 4; ++b) out[i * 4 + b] = static_cast<uint8_t>(_state[i] >> (8 * b));
        return out;
    }

private:
    // The count c must lie between 1 and 31, since a shift by 32 is undefined; the counts in S run
    // from 4 to 23.
    static uint32_t Rotl(uint32_t x, int c) { return (x << c) | (x >> (32 - c)); }

    void Block(const uint8_t* p) {
        static constexpr uint32_t K[64] = {
            0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
            0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
            0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
            0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
            0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
            0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
            0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
            0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
        static constexpr int S[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                      5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                      4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                      6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
        uint32_t m[16];
        for (int i = 0; i < 16; ++i)
            m[i] = uint32_t(p[i * 4]) | uint32_t(p[i * 4 + 1]) << 8 | uint32_t(p[i * 4 + 2]) << 16 |
                   uint32_t(p[i * 4 + 3]) << 24;
        uint32_t a = _state[0], b = _state[1], c = _state[2], d = _state[3];
        // Four rounds of sixteen steps, each round with its own mixing function f. The factors 5,
        // 3 and 7 are odd, so g still visits all sixteen message words once per round, in another
        // order.
        for (int i = 0; i < 64; ++i) {
            uint32_t f;
            int g;
            if (i < 16) {
                f = (b & c) | (~b & d);
                g = i;
            } else if (i < 32) {
                f = (d & b) | (~d & c);
                g = (5 * i + 1) % 16;
            } else if (i < 48) {
                f = b ^ c ^ d;
                g = (3 * i + 5) % 16;
            } else {
                f = c ^ (b | ~d);
                g = (7 * i) % 16;
            }
            // Computed before the shift below, which overwrites all four variables; the shift runs
            // from a to b so that each takes the old value of its neighbour.
            uint32_t next = b + Rotl(a + f + K[i] + m[g], S[i]);
            a = d;
            d = c;
            c = b;
            b = next;
        }
        _state[0] += a;
        _state[1] += b;
        _state[2] += c;
        _state[3] += d;
    }

    uint32_t _state[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    uint8_t _buffer[64] = {};
    size_t _bufferSize = 0;
    uint64_t _length = 0;
};

}  // namespace

std::array<uint8_t, 16> Hash::Inner::PureHash(std::string_view text) {
    Md5 md5;
    md5.Update(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    return md5.Finish();
}

std::array<uint8_t, 16> Hash::Inner::PureHash(const char* text) {
    // A string_view cannot be built from a null pointer, so null is refused first.
    if (text == nullptr) throw ArgumentNullException("Value cannot be null. (Parameter 's')");
    return PureHash(std::string_view(text));
}

T::Hash32::Hash32(int32_t hash, const char* text, int32_t begin, int32_t count)
    : HashValue{KiroSystem::Hash::Compute32(hash, text, begin, count), {}} {
    if (text == nullptr)
        throw NullReferenceException("Object reference not set to an instance of an object.");
    // The range is given in UTF-16 units, not bytes: "가나다" is nine bytes but three units, so begin
    // 1 and count 1 pick "나".
    std::u16string units = Utf8ToUtf16(text);
    // The sum is made in 64 bits, because two large int32_t values could overflow.
    if (begin < 0 || count < 0 || static_cast<int64_t>(begin) + count > static_cast<int64_t>(units.size()))
        throw ArgumentOutOfRangeException("Index and length must refer to a location within the string.");
    Text = Utf16ToUtf8(std::u16string_view(units).substr(begin, count));
}

}  // namespace Kiro::KiroSystem
