/*
 * Pins down how Convert writes values as big-endian bytes and reads them back. A reader takes the
 * array, a default, a start index and an optional exclusive end; it returns the default when the
 * value does not fit before the end or the array's own end. The tests go from fixed byte patterns
 * through the edges of these bounds to round trips of extreme values. The last two cover start
 * indices where 32-bit or single-precision arithmetic would let a bad read through.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "base/interface/Convert.h"
#include "base/interface/Exceptions.h"

using namespace Kiro;
using namespace Kiro::KiroSystem;

using Bytes = std::vector<uint8_t>;

TEST(Convert, ToBytesIsMostSignificantFirst) {
    struct Case {
        Bytes actual;
        Bytes expected;
    };
    // The argument's type selects the overload and with it the number of bytes, which is why the
    // literals are wrapped in explicit types. Negative numbers appear in two's complement, so -2
    // as a 16-bit value is FF FE.
    const Case cases[] = {
        {Convert::ToBytes(int32_t{1}), {0, 0, 0, 1}},
        {Convert::ToBytes(int16_t{-2}), {0xFF, 0xFE}},
        {Convert::ToBytes(1.0f), {0x3F, 0x80, 0, 0}},
        {Convert::ToBytes(1.0), {0x3F, 0xF0, 0, 0, 0, 0, 0, 0}},
        {Convert::ToBytes(true), {1}},
        {Convert::ToBytes(false), {0}},
        {Convert::ToBytes(uint8_t{0xAB}), {0xAB}},
        {Convert::ToBytes(int64_t{-1}), Bytes(8, 0xFF)},
        {Convert::ToBytes(uint64_t{0x0102030405060708}), {1, 2, 3, 4, 5, 6, 7, 8}},
        {Convert::ToBytes(uint32_t{0xDEADBEEF}), {0xDE, 0xAD, 0xBE, 0xEF}},
        {Convert::ToBytes(uint16_t{0x1234}), {0x12, 0x34}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(Convert, ReadersDecodeInsideTheirBoundsAndOtherwiseGiveTheDefault) {
    // Holds 256 at index 0 and 7 at index 4 when read as two 32-bit values.
    const Bytes eight{0, 0, 1, 0, 0, 0, 0, 7};
    EXPECT_EQ(Convert::ToInt32(Bytes{0, 0, 1, 0}, -1, 0), 256);
    EXPECT_EQ(Convert::ToInt32(Bytes{0, 0, 1}, -1, 0), -1);
    // A read of four bytes at index 4 needs an end of at least 8. With 6 it would be cut off, so
    // the default comes back; with 8, the next check, it just fits.
    EXPECT_EQ(Convert::ToInt32(eight, -1, 4, 6), -1);
    EXPECT_EQ(Convert::ToInt32(eight, -1, 4, 8), 7);
    EXPECT_EQ(Convert::ToInt32(eight, -1, 5, 9), -1);  // the array ends first
    // The same two bytes give -2 or 65534 depending on the reader's signedness.
    EXPECT_EQ(Convert::ToInt16(Bytes{0xFF, 0xFE}, 0, 0), -2);
    EXPECT_EQ(Convert::ToUInt16(Bytes{0xFF, 0xFE}, 0, 0), 65534);
    EXPECT_EQ(Convert::ToUInt64(Bytes(7, 1), 200, 0), 200u);
    EXPECT_EQ(Convert::ToInt64(Bytes(7, 1), -9, 0), -9);
    EXPECT_EQ(Convert::ToUInt32(Bytes{1, 2}, 77u, 0), 77u);
    EXPECT_EQ(Convert::ToByte(eight, 9, 2), 1);
    EXPECT_EQ(Convert::ToByte(eight, 9, 8), 9);
    // A nonzero byte reads as true, not just 1. The default is a number and follows the same rule,
    // so 3 becomes true when there is nothing to read.
    EXPECT_TRUE(Convert::ToBool(Bytes{2}, 0, 0));
    EXPECT_FALSE(Convert::ToBool(Bytes{0}, 1, 0));
    EXPECT_TRUE(Convert::ToBool(Bytes{}, 1, 0));
    EXPECT_FALSE(Convert::ToBool(Bytes{}, 0, 0));
    EXPECT_EQ(Convert::ToInt32(nullptr, 5, 0), 5);
    EXPECT_TRUE(Convert::ToBool(nullptr, 3, 0));
    EXPECT_EQ(Convert::ToDouble(Bytes(7, 0), 2.5f, 0), 2.5);
    EXPECT_EQ(Convert::ToDouble(nullptr, 2.5f, 0), 2.5);
    // The end of ToFloat is itself a float. Four bytes from index 0 need an end of 4, so 3.5
    // yields the default 0 and 4.0 lets the value through.
    EXPECT_EQ(Convert::ToFloat(Convert::ToBytes(1.5f), 0, 0, 3.5f), 0.0f);
    EXPECT_EQ(Convert::ToFloat(Convert::ToBytes(1.5f), 0, 0, 4.0f), 1.5f);
}

namespace {

// Writes and reads back the given values. D is separate from T because a reader's default may have
// another type than its result, as with the 64-bit unsigned and the double reader. The default
// should not occur among the values, otherwise a read that falls back to it could pass as a
// success.
template <class T, class D, class Read>
void ExpectRoundTrip(std::initializer_list<T> values, D defaultValue, Read read) {
    for (T v : values) {
        const Bytes bytes = Convert::ToBytes(v);
        const T back = read(bytes, defaultValue, 0);
        if constexpr (std::is_floating_point_v<T>) {
            // NaN compares unequal even to itself, so it is checked by kind and kept away from the
            // equality test below.
            if (std::isnan(v)) {
                EXPECT_TRUE(std::isnan(back));
                continue;
            }
        }
        EXPECT_EQ(back, v);
    }
}

}  // namespace

TEST(Convert, EveryValueWrittenReadsBackThroughItsReader) {
    // The lambdas give the readers one three-argument shape for the template and leave the end at
    // its default, which a plain function pointer could not do.
    auto i64 = [](const Bytes& b, int64_t d, int32_t s) { return Convert::ToInt64(b, d, s); };
    auto u64 = [](const Bytes& b, uint8_t d, int32_t s) { return Convert::ToUInt64(b, d, s); };
    auto i32 = [](const Bytes& b, int32_t d, int32_t s) { return Convert::ToInt32(b, d, s); };
    auto u32 = [](const Bytes& b, uint32_t d, int32_t s) { return Convert::ToUInt32(b, d, s); };
    auto i16 = [](const Bytes& b, int16_t d, int32_t s) { return Convert::ToInt16(b, d, s); };
    auto u16 = [](const Bytes& b, uint16_t d, int32_t s) { return Convert::ToUInt16(b, d, s); };
    auto f32 = [](const Bytes& b, float d, int32_t s) { return Convert::ToFloat(b, d, s); };
    auto f64 = [](const Bytes& b, float d, int32_t s) { return Convert::ToDouble(b, d, s); };
    auto u8 = [](const Bytes& b, uint8_t d, int32_t s) { return Convert::ToByte(b, d, s); };
    auto b1 = [](const Bytes& b, uint8_t d, int32_t s) { return Convert::ToBool(b, d, s); };
    ExpectRoundTrip<int64_t>({0, 1, -1, INT64_MIN, INT64_MAX, 0x123456789A}, int64_t{7}, i64);
    ExpectRoundTrip<uint64_t>({0, 1, UINT64_MAX, 0x8000000000000000}, uint8_t{7}, u64);
    ExpectRoundTrip<int32_t>({0, 1, -1, INT32_MIN, INT32_MAX, 256}, 7, i32);
    ExpectRoundTrip<uint32_t>({0, 1, UINT32_MAX, 0x80000000}, 7u, u32);
    ExpectRoundTrip<int16_t>({0, 1, -1, INT16_MIN, INT16_MAX}, int16_t{7}, i16);
    ExpectRoundTrip<uint16_t>({0, 1, UINT16_MAX}, uint16_t{7}, u16);
    ExpectRoundTrip<float>({0.0f, -0.0f, 1.5f, -3.25e-20f, FLT_MAX, FLT_TRUE_MIN,
                            std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()},
                           7.0f, f32);
    ExpectRoundTrip<double>(
        {0.0, 1.0, -2.5e300, DBL_MAX, DBL_TRUE_MIN, std::numeric_limits<double>::quiet_NaN()}, 7.0f, f64);
    ExpectRoundTrip<uint8_t>({0, 1, 255}, uint8_t{7}, u8);
    // With a default of 0 a failed read of true would come back as false and be noticed.
    ExpectRoundTrip<bool>({true, false}, uint8_t{0}, b1);
}

TEST(Convert, AHugeStartIndexGivesTheDefaultAndANegativeOneThrows) {
    const Bytes bytes(8, 0x11);
    // startIndex + width would wrap in 32 bits and pass the bound test.
    EXPECT_EQ(Convert::ToInt64(bytes, -5, INT32_MAX), -5);
    // 2147483644 + 8 is 2147483652, which wraps to -2147483644 in 32 bits and would look smaller
    // than the array size.
    EXPECT_EQ(Convert::ToUInt64(bytes, 5, INT32_MAX - 3), 5u);
    EXPECT_EQ(Convert::ToInt32(bytes, -5, INT32_MAX - 1), -5);
    EXPECT_EQ(Convert::ToUInt32(bytes, 5u, INT32_MAX), 5u);
    EXPECT_EQ(Convert::ToInt16(bytes, -5, INT32_MAX), -5);
    EXPECT_EQ(Convert::ToUInt16(bytes, 5, INT32_MAX), 5);
    EXPECT_EQ(Convert::ToByte(bytes, 5, INT32_MAX), 5);
    // The bytes are 0x11 and would read as true, so false can only be the default.
    EXPECT_FALSE(Convert::ToBool(bytes, 0, INT32_MAX));
    EXPECT_EQ(Convert::ToDouble(bytes, 0.5f, INT32_MAX), 0.5);
    EXPECT_EQ(Convert::ToFloat(bytes, 0.5f, INT32_MAX), 0.5f);

    // With eight bytes, -1 + 8 is 7 and passes the bound test, so it is the access at the negative
    // index that throws. The readers do not turn this into the default.
    EXPECT_THROW(Convert::ToInt64(bytes, 0, -1), IndexOutOfRangeException);
    EXPECT_THROW(Convert::ToUInt64(bytes, 0, -1), IndexOutOfRangeException);
    EXPECT_THROW(Convert::ToInt32(bytes, 0, -4), IndexOutOfRangeException);
    EXPECT_THROW(Convert::ToUInt32(bytes, 0, -1), IndexOutOfRangeException);
    EXPECT_THROW(Convert::ToInt16(bytes, 0, -1), IndexOutOfRangeException);
    EXPECT_THROW(Convert::ToUInt16(bytes, 0, -1), IndexOutOfRangeException);
    EXPECT_THROW(Convert::ToByte(bytes, 0, -1), IndexOutOfRangeException);
    EXPECT_THROW(Convert::ToBool(bytes, 0, INT32_MIN), IndexOutOfRangeException);
    EXPECT_THROW(Convert::ToDouble(bytes, 0, -1), IndexOutOfRangeException);
    EXPECT_THROW(Convert::ToFloat(bytes, 0, -1), IndexOutOfRangeException);
    // A negative start that fails the bound test is short data, not an error.
    EXPECT_EQ(Convert::ToInt32(bytes, 3, -1, 2), 3);
}

TEST(Convert, TheSinglePrecisionBoundTestNeverReadsPastTheArray) {
    // 16777219 is 16777220 in single precision, so the float test alone would
    // let a read at 16777216 run one byte past the end.
    Bytes bytes(16777219, 0);
    // This is the first of the last four bytes. A read starting here ends exactly at the array's
    // end, 16777215 + 4 = 16777219, and must succeed, while one starting a byte later must give
    // the default. The set byte makes the result 0.5, which cannot be confused with the default of
    // -1.
    bytes[16777215] = 0x3F;
    EXPECT_EQ(Convert::ToFloat(bytes, -1.0f, 16777216), -1.0f);
    EXPECT_EQ(Convert::ToFloat(bytes, -1.0f, 16777215), std::bit_cast<float>(uint32_t{0x3F000000}));
}
