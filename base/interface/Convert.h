#pragma once

#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Kiro::KiroSystem {

// Numbers and flags to bytes and back, most significant byte first on every
// device. Readers take their value from startIndex of a larger array, never
// past end (exclusive) nor past the array, and answer the caller's default
// when the bytes run short.
class Convert {
public:
    Convert() = delete;

    // The bytes a reader reads from: an array or none (null).
    class Bytes {
    public:
        Bytes(std::nullptr_t) {}
        Bytes(const std::vector<uint8_t>& bytes) : _data(bytes.data()), _size(bytes.size()), _null(false) {}
        Bytes(std::span<const uint8_t> bytes) : _data(bytes.data()), _size(bytes.size()), _null(false) {}
        bool IsNull() const { return _null; }
        size_t Size() const { return _size; }
        const uint8_t* Data() const { return _data; }

    private:
        const uint8_t* _data = nullptr;
        size_t _size = 0;
        bool _null = true;
    };

    static std::vector<uint8_t> ToBytes(int64_t value);
    static std::vector<uint8_t> ToBytes(uint64_t value);
    static std::vector<uint8_t> ToBytes(int32_t value);
    static std::vector<uint8_t> ToBytes(uint32_t value);
    static std::vector<uint8_t> ToBytes(int16_t value);
    static std::vector<uint8_t> ToBytes(uint16_t value);
    static std::vector<uint8_t> ToBytes(float value);
    static std::vector<uint8_t> ToBytes(double value);
    static std::vector<uint8_t> ToBytes(bool value);
    static std::vector<uint8_t> ToBytes(uint8_t value);

    // Each reader answers defaultValue (converted to its result) when bytes is
    // null or the smaller of the array's length and end is below startIndex plus
    // the value's width; the test runs in 64 bits, so no startIndex wraps past
    // it. A negative startIndex that passes it throws IndexOutOfRangeException.
    // The two floating-point readers make that test in their own precision, as
    // their end is a floating-point limit; they still never read past the array.
    static double ToDouble(Bytes bytes, float defaultValue, int32_t startIndex, double end = DBL_MAX);
    static float ToFloat(Bytes bytes, float defaultValue, int32_t startIndex, float end = FLT_MAX);
    // The default of this one is a byte, widened.
    static uint64_t ToUInt64(Bytes bytes, uint8_t defaultValue, int32_t startIndex, int32_t end = INT32_MAX);
    static int64_t ToInt64(Bytes bytes, int64_t defaultValue, int32_t startIndex, int32_t end = INT32_MAX);
    static uint32_t ToUInt32(Bytes bytes, uint32_t defaultValue, int32_t startIndex, int32_t end = INT32_MAX);
    static int32_t ToInt32(Bytes bytes, int32_t defaultValue, int32_t startIndex, int32_t end = INT32_MAX);
    static uint16_t ToUInt16(Bytes bytes, uint16_t defaultValue, int32_t startIndex, int32_t end = INT32_MAX);
    static int16_t ToInt16(Bytes bytes, int16_t defaultValue, int32_t startIndex, int32_t end = INT32_MAX);
    static uint8_t ToByte(Bytes bytes, uint8_t defaultValue, int32_t startIndex, int32_t end = INT32_MAX);
    // True for a nonzero byte, and for a nonzero default.
    static bool ToBool(Bytes bytes, uint8_t defaultValue, int32_t startIndex, int32_t end = INT32_MAX);
};

}  // namespace Kiro::KiroSystem
