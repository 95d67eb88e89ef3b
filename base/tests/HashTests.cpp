/*
 * Hash results are compared with fixed numbers in 64, 32 and 16 bits, for UTF-8 and UTF-16 input.
 * The remaining tests cover the cases where no hashing takes place, the start and length rules of
 * MakeHash, the value types that keep a text beside its hash, and the separate MD5 function.
 * Changing one of the fixed numbers means that hashes computed earlier no longer match.
 */
#include <gtest/gtest.h>

#include "base/interface/Hash.h"

using Kiro::KiroSystem::Hash;
namespace T = Kiro::KiroSystem::T;

namespace {

// The narrower hashes are the low bits of the wide one: for "abc", 48B0FCD76AD04747 gives 6AD04747
// and then 4747.
struct Vector {
    const char* text;
    uint64_t h64;
    uint32_t h32;
    uint16_t h16;
};

const Vector kVectors[] = {
    {"abc", 0x48B0FCD76AD04747ull, 0x6AD04747u, 0x4747},
    {"ContinueButton", 0xC61D546ECB66925Eull, 0xCB66925Eu, 0x925E},
    {"ExitButton", 0xEB80BA50A8324FA7ull, 0xA8324FA7u, 0x4FA7},
    {"Main", 0x11E8D30F0F2876DEull, 0x0F2876DEu, 0x76DE},
    {"Play", 0x673E2865732064C3ull, 0x732064C3u, 0x64C3},
    {"Empty", 0x6F5216C5B164DD3Cull, 0xB164DD3Cu, 0xDD3C},
    {"BGM", 0x606522C4663FBFB1ull, 0x663FBFB1u, 0xBFB1},
    {"a", 0xB8E38E38E38F13B8ull, 0xE38F13B8u, 0x13B8},
    {"\xEA\xB0\x80", 0x38E38E38E412B2A9ull, 0xE412B2A9u, 0xB2A9},  // U+AC00
    // U+1F600 enters as the surrogates D83D DE00, high first.
    {"\xF0\x9F\x98\x80", 0xCBDA12F705066224ull, 0x05066224u, 0x6224},
};

}  // namespace

TEST(Hash, KnownValuesInAllWidths) {
    for (const Vector& v : kVectors) {
        SCOPED_TRACE(v.text);
        EXPECT_EQ(static_cast<uint64_t>(Hash::Compute64(0, v.text)), v.h64);
        EXPECT_EQ(static_cast<uint32_t>(Hash::Compute32(0, v.text)), v.h32);
        EXPECT_EQ(static_cast<uint16_t>(Hash::Compute16(0, v.text)), v.h16);
        EXPECT_EQ(Hash::Compute32(0, Kiro::KiroSystem::Utf8ToUtf16(v.text)), static_cast<int32_t>(v.h32));
    }
    // The result is signed: CB66925E has its top bit set and reads as -882470306.
    EXPECT_EQ(Hash::Compute32(0, "ContinueButton"), -882470306);
    EXPECT_EQ(static_cast<uint32_t>(Hash::Compute32(0, "A")), 0x8E39A5D8u);
    EXPECT_EQ(static_cast<uint32_t>(Hash::Compute32(0, "TouchButton")), 0x84AA69F8u);
    EXPECT_EQ(static_cast<uint32_t>(Hash::Compute32(0, "GameMain")), 0xC552C5ECu);
    EXPECT_EQ(static_cast<uint32_t>(Hash::Compute32(0, "GameTitle")), 0x9E64C893u);
    // Fails to compile if Compute32 stops being usable in constant expressions.
    static_assert(Hash::Compute32(0, "Play") == 0x732064C3);
}

TEST(Hash, PassThroughRules) {
    const char* null = nullptr;
    // Null text returns the first argument unchanged. A nonzero first argument also wins over real
    // text, so -5 with "abc" stays -5, but empty text gives 0 whatever that argument is.
    EXPECT_EQ(Hash::Compute32(0, null), 0);
    EXPECT_EQ(Hash::Compute32(77, null), 77);
    EXPECT_EQ(Hash::Compute32(77, nullptr), 77);
    EXPECT_EQ(Hash::Compute32(-5, "abc"), -5);
    EXPECT_EQ(Hash::Compute32(5, ""), 0);
    EXPECT_EQ(Hash::Compute64(0, ""), 0);
    EXPECT_EQ(Hash::Compute16(0, std::string()), 0);
    // MakeHash itself returns the seed for empty text; the 0 above is a rule of the Compute
    // functions.
    EXPECT_EQ(static_cast<uint64_t>(Hash::MakeHash("", 0, 0)), Hash::Seed);
}

TEST(Hash, Ranges) {
    EXPECT_EQ(static_cast<uint64_t>(Hash::MakeHash("abc", 1, 2)), 0x2F684BDA139F3AD6ull);
    // Start 0 with length 0 means the whole text.
    EXPECT_EQ(Hash::MakeHash("abc", 1, 2), Hash::MakeHash("bc", 0, 0));
    // A range that wraps in 32 bits counts as empty.
    EXPECT_EQ(static_cast<uint64_t>(Hash::MakeHash("abc", INT32_MAX, 5)), Hash::Seed);
    EXPECT_THROW(Hash::MakeHash("abc", -1, 2), Kiro::IndexOutOfRangeException);
    // Start 2 plus length 2 ends at 4, past the three units of "abc".
    EXPECT_THROW(Hash::MakeHash("abc", 2, 2), Kiro::IndexOutOfRangeException);
    // Length 0 stands for the whole text only together with start 0.
    EXPECT_THROW(Hash::MakeHash("abc", 1, 0), Kiro::IndexOutOfRangeException);
    const char* null = nullptr;
    EXPECT_THROW(Hash::MakeHash(null, 0, 0), Kiro::NullReferenceException);
    // Ranges count UTF-16 code units, not bytes: "가b" has two units.
    EXPECT_EQ(Hash::MakeHash("\xEA\xB0\x80"
                             "b",
                             1, 1),
              Hash::MakeHash("b", 0, 0));
}

TEST(Hash, ValueTypes) {
    T::Hash32 h = "abc";
    EXPECT_EQ(static_cast<uint32_t>(h.Hash), 0x6AD04747u);
    EXPECT_EQ(h.Text, "abc");
    const char* null = nullptr;
    // Null leaves the text absent, not empty, beside a hash of 0.
    T::Hash32 n = null;
    EXPECT_EQ(n.Hash, 0);
    EXPECT_FALSE(n.Text.has_value());
    // Text keeps just the selected range: three units from position 1 of "xabcx".
    T::Hash32 sub(0, "xabcx", 1, 3);
    EXPECT_EQ(sub.Text, "abc");
    EXPECT_EQ(sub.Hash, Hash::Compute32(0, "xabcx", 1, 3));
    EXPECT_THROW(T::Hash32(0, null, 0, 1), Kiro::NullReferenceException);
    EXPECT_THROW(T::Hash32(0, "ab", 1, 3), Kiro::IndexOutOfRangeException);
    T::Hash16 h16(7, "abc");
    // The given 7 is kept as the hash, as in the Compute functions.
    EXPECT_EQ(h16.Hash, 7);
    T::Hash64 h64 = std::string("abc");
    EXPECT_EQ(static_cast<uint64_t>(h64.Hash), 0x48B0FCD76AD04747ull);
}

TEST(Hash, PureHashIsMd5) {
    auto hex = [](const std::array<uint8_t, 16>& d) {
        std::string s;
        // Two hex digits and the terminating zero that snprintf writes.
        char buf[3];
        for (uint8_t b : d) {
            std::snprintf(buf, sizeof buf, "%02x", b);
            s += buf;
        }
        return s;
    };
    EXPECT_EQ(hex(Hash::Inner::PureHash("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(hex(Hash::Inner::PureHash("abc")), "900150983cd24fb0d6963f7d28e17f72");
    // Eighty bytes exceed one 64-byte MD5 block, so this input also tests carrying state into a
    // second block.
    EXPECT_EQ(hex(Hash::Inner::PureHash(
                  "12345678901234567890123456789012345678901234567890123456789012345678901234567890")),
              "57edf4a22be3c955ac49da2e2107b67a");
    const char* null = nullptr;
    // Null is an ArgumentException here, unlike the NullReferenceException of MakeHash.
    EXPECT_THROW(Hash::Inner::PureHash(null), Kiro::ArgumentException);
}
