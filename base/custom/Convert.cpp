/*
 * Writes numbers as big-endian bytes and reads them back at an offset. The multi-byte writers pass
 * a bit pattern to one helper. The readers share one routine, which gives no value when the bytes
 * are null or too short, and the caller's default then applies. Integer and floating-point readers
 * differ in the bound test they hand to that routine, which checks the true length again before it
 * touches the data.
 */
#include "base/interface/Convert.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <string>

#include "base/interface/Exceptions.h"

namespace Kiro::KiroSystem {
namespace {

// Fills from the last byte back: 258 with width 2 becomes 1, 2. Signed callers cast to the
// unsigned type of the same width, so -2 as int16_t becomes 0xFF, 0xFE.
std::vector<uint8_t> BigEndian(uint64_t bits, int width) {
    std::vector<uint8_t> bytes(static_cast<size_t>(width));
    for (int i = width - 1; i >= 0; --i) {
        bytes[static_cast<size_t>(i)] = static_cast<uint8_t>(bits & 0xFF);
        bits >>= 8;
    }
    return bytes;
}

// The width bytes at startIndex as one unsigned number, or none when the
// caller's default applies. `fits` is the reader's own bound test.
template <class Fits>
std::optional<uint64_t> Read(Convert::Bytes bytes, int32_t startIndex, int width, Fits fits) {
    // Comes before the test for a negative index, so a short array yields the default even then:
    // index -1 with width 4 gives the default on 2 bytes and throws on 8.
    if (bytes.IsNull() || !fits(static_cast<int64_t>(bytes.Size()))) return std::nullopt;
    if (startIndex < 0) {
        throw IndexOutOfRangeException("Index was outside the bounds of the array: " +
                                       std::to_string(startIndex));
    }
    // The floating-point tests can pass by rounding where the array is too short.
    if (static_cast<int64_t>(startIndex) + width > static_cast<int64_t>(bytes.Size())) return std::nullopt;
    uint64_t value = 0;
    for (int i = 0; i < width; ++i) value = (value << 8) | bytes.Data()[startIndex + i];
    return value;
}

std::optional<uint64_t> ReadInteger(Convert::Bytes bytes, int32_t startIndex, int32_t end, int width) {
    // end is exclusive and caps the usable length: ten bytes with start 4 and width 4 need an end
    // of at least 8. The 64-bit sum cannot overflow for a start near the int32_t maximum.
    return Read(bytes, startIndex, width, [&](int64_t length) {
        return std::min<int64_t>(length, end) >= static_cast<int64_t>(startIndex) + width;
    });
}

// An integer reader: the value's own width, two's complement wrapped into T.
template <class T, class D>
T ReadAs(Convert::Bytes bytes, D defaultValue, int32_t startIndex, int32_t end) {
    // The width follows from T and the cast wraps: 0xFF, 0xFE read as int16_t is 65534, which
    // becomes -2.
    auto bits = ReadInteger(bytes, startIndex, end, static_cast<int>(sizeof(T)));
    return bits ? static_cast<T>(*bits) : static_cast<T>(defaultValue);
}

}  // namespace

std::vector<uint8_t> Convert::ToBytes(int64_t value) {
    return BigEndian(static_cast<uint64_t>(value), 8);
}
std::vector<uint8_t> Convert::ToBytes(uint64_t value) {
    return BigEndian(value, 8);
}
std::vector<uint8_t> Convert::ToBytes(int32_t value) {
    return BigEndian(static_cast<uint32_t>(value), 4);
}
std::vector<uint8_t> Convert::ToBytes(uint32_t value) {
    return BigEndian(value, 4);
}
std::vector<uint8_t> Convert::ToBytes(int16_t value) {
    return BigEndian(static_cast<uint16_t>(value), 2);
}
std::vector<uint8_t> Convert::ToBytes(uint16_t value) {
    return BigEndian(value, 2);
}
// Stores the bit pattern, not a converted number: 1.0f is 0x3F800000 and becomes 0x3F, 0x80, 0, 0.
std::vector<uint8_t> Convert::ToBytes(float value) {
    return BigEndian(std::bit_cast<uint32_t>(value), 4);
}
std::vector<uint8_t> Convert::ToBytes(double value) {
    return BigEndian(std::bit_cast<uint64_t>(value), 8);
}
std::vector<uint8_t> Convert::ToBytes(bool value) {
    return {static_cast<uint8_t>(value ? 1 : 0)};
}
std::vector<uint8_t> Convert::ToBytes(uint8_t value) {
    return {value};
}

// A NaN end sets no limit, because std::min then returns the length. A fractional end counts as it
// stands: start 8 with end 15.5 falls short of 16 and gives the default.
double Convert::ToDouble(Bytes bytes, float defaultValue, int32_t startIndex, double end) {
    auto bits = Read(bytes, startIndex, 8, [&](int64_t length) {
        return !(std::min(static_cast<double>(length), end) < static_cast<double>(int64_t{startIndex} + 8));
    });
    return bits ? std::bit_cast<double>(*bits) : static_cast<double>(defaultValue);
}

// float holds whole numbers exactly up to 16,777,216. With that length and start 16,777,213, the
// needed 16,777,217 rounds down and passes this test; the integer check in Read then returns the
// default.
float Convert::ToFloat(Bytes bytes, float defaultValue, int32_t startIndex, float end) {
    auto bits = Read(bytes, startIndex, 4, [&](int64_t length) {
        return !(std::min(static_cast<float>(length), end) < static_cast<float>(int64_t{startIndex} + 4));
    });
    return bits ? std::bit_cast<float>(static_cast<uint32_t>(*bits)) : defaultValue;
}

uint64_t Convert::ToUInt64(Bytes bytes, uint8_t defaultValue, int32_t startIndex, int32_t end) {
    return ReadAs<uint64_t>(bytes, defaultValue, startIndex, end);
}

int64_t Convert::ToInt64(Bytes bytes, int64_t defaultValue, int32_t startIndex, int32_t end) {
    return ReadAs<int64_t>(bytes, defaultValue, startIndex, end);
}

uint32_t Convert::ToUInt32(Bytes bytes, uint32_t defaultValue, int32_t startIndex, int32_t end) {
    return ReadAs<uint32_t>(bytes, defaultValue, startIndex, end);
}

int32_t Convert::ToInt32(Bytes bytes, int32_t defaultValue, int32_t startIndex, int32_t end) {
    return ReadAs<int32_t>(bytes, defaultValue, startIndex, end);
}

uint16_t Convert::ToUInt16(Bytes bytes, uint16_t defaultValue, int32_t startIndex, int32_t end) {
    return ReadAs<uint16_t>(bytes, defaultValue, startIndex, end);
}

int16_t Convert::ToInt16(Bytes bytes, int16_t defaultValue, int32_t startIndex, int32_t end) {
    return ReadAs<int16_t>(bytes, defaultValue, startIndex, end);
}

uint8_t Convert::ToByte(Bytes bytes, uint8_t defaultValue, int32_t startIndex, int32_t end) {
    return ReadAs<uint8_t>(bytes, defaultValue, startIndex, end);
}

// A non-zero byte reads as true, whatever its value, and so does a non-zero default.
bool Convert::ToBool(Bytes bytes, uint8_t defaultValue, int32_t startIndex, int32_t end) {
    return ReadInteger(bytes, startIndex, end, 1).value_or(defaultValue) != 0;
}

}  // namespace Kiro::KiroSystem
