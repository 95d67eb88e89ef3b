/*
 * Checks the packing service, which works on raw DEFLATE data without a zlib header, along with
 * Base64 and the wrappers that chain the two. Fixed byte strings pin the format down, and round
 * trips cover text, binary and empty data. Damaged input has to end in an exception and not in
 * partial output, with the exception type telling an empty argument, broken packed data and broken
 * Base64 apart. TrickleStream stands in for a slow source to test the copy loop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/interface/Compression.h"
#include "base/interface/Exceptions.h"
#include "base/interface/System.h"

using Kiro::KiroSystem::Base64;
using Kiro::KiroSystem::Compression;
using Kiro::KiroSystem::MemoryStream;
using Bytes = std::vector<uint8_t>;

namespace {

Bytes ToBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}
std::string ToText(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

Compression& Service() {
    return Kiro::SS::System::Compression();
}

// A stream that hands out at most a few bytes per read, to show that copying
// goes on until a read gives nothing rather than until a short read.
class TrickleStream final : public Kiro::KiroSystem::Stream {
public:
    explicit TrickleStream(Bytes bytes) : _bytes(std::move(bytes)) {}
    // Hands out the smallest of the room in the buffer, three bytes and what is left. _pos never
    // passes the size, so the subtraction cannot wrap, and at the end n is 0, which is the signal
    // a copy loop has to wait for.
    size_t Read(std::span<uint8_t> buffer) override {
        size_t n = std::min({buffer.size(), size_t{3}, _bytes.size() - _pos});
        std::copy_n(_bytes.begin() + static_cast<ptrdiff_t>(_pos), n, buffer.begin());
        _pos += n;
        // Counts the final empty read too, which the exact count in the copy test relies on.
        ++Reads;
        return n;
    }
    void Write(std::span<const uint8_t>) override {}
    int Reads = 0;

private:
    Bytes _bytes;
    size_t _pos = 0;
};

}  // namespace

TEST(Compression, UnpacksKnownRawStreams) {
    EXPECT_EQ(ToText(Service().Decompress(Bytes{0x8B, 0x56, 0x4A, 0x54, 0x8A, 0x05, 0x00})), "[\"a\"]");
    // The expected text has no closing bracket: unpacking returns the bytes of the stream and does
    // not care whether they form a complete list.
    EXPECT_EQ(ToText(Service().Decompress(Bytes{0x8B, 0x56, 0x4A, 0x54, 0xD2, 0x51, 0x4A, 0x52, 0x02, 0x00})),
              "[\"a\",\"b\"");
    // A stored block: BFINAL=1, LEN=2, NLEN=~2, then the raw bytes.
    EXPECT_EQ(ToText(Service().Decompress(Bytes{0x01, 0x02, 0x00, 0xFD, 0xFF, 'h', 'i'})), "hi");
}

TEST(Compression, RoundTripsTextAndBinary) {
    std::string big;
    for (int i = 0; i < 5000; ++i) big += "\xEB\xA0\x88\xEB\xB2\xA8 " + std::to_string(i) + "\\n";
    // 70000 bytes are more than the 65535 that one stored block can describe in its 16-bit length,
    // so this input cannot travel as a single stored block. The multiplication scatters the values
    // so that they do not simply repeat.
    Bytes binary(70000);
    for (size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<uint8_t>((i * 2654435761u) >> 13);

    const std::vector<Bytes> cases = {
        ToBytes("[\"\xEC\x8B\x9C\xEC\x9E\x91\",\"line\\\\nnext\"]"),  // Korean, and an escaped backslash + n
        ToBytes(big),
        binary,
        Bytes{0},
    };
    for (const Bytes& original : cases) {
        Bytes packed = Service().Compress(original);
        EXPECT_EQ(Service().Decompress(packed), original);
    }
    // The packed form is raw: no zlib header (0x78 ..) in front.
    Bytes packed = Service().Compress(ToBytes("abc"));
    ASSERT_FALSE(packed.empty());
    EXPECT_NE(packed[0], 0x78);
}

// Even empty data needs a final block, so its packed form has at least one byte. That keeps it
// distinct from a zero-length input, which Decompress refuses.
TEST(Compression, PackingNothingGivesAStreamOfNothing) {
    Bytes packed = Service().Compress(Bytes{});
    EXPECT_FALSE(packed.empty());
    EXPECT_TRUE(Service().Decompress(packed).empty());
}

TEST(Compression, EmptyInputIsAnArgumentError) {
    EXPECT_THROW(Service().Decompress(Bytes{}), Kiro::ArgumentException);
    EXPECT_THROW(Service().DecompressAndFromBase64String(""), Kiro::ArgumentException);
}

TEST(Compression, BadOrUnfinishedStreamsFailInsteadOfGivingPartialText) {
    // The long run of x yields plenty of output before the missing last byte can be noticed, so
    // returning what was unpacked so far would be caught here.
    Bytes whole = Service().Compress(ToBytes(std::string(2000, 'x') + "tail"));
    Bytes truncated(whole.begin(), whole.end() - 1);
    // Read as raw data, 0x78 has its three lowest bits clear and announces a stored block. The
    // next bytes then give the length 0x4B9C and the check 0x4A4C, which is not the complement
    // 0xB463, so the stream is refused.
    Bytes zlibWrapped = {0x78, 0x9C, 0x4B, 0x4C, 0x4A, 0x06, 0x00, 0x02, 0x4D, 0x01, 0x27};
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"truncated", truncated},
        {"stored block without BFINAL", Bytes{0x00, 0x01, 0x00, 0xFE, 0xFF, 'a'}},
        {"reserved block type", Bytes{0x07, 0x00}},
        {"stored length check broken", Bytes{0x01, 0x02, 0x00, 0x00, 0x00, 'h', 'i'}},
        {"zlib header in front", zlibWrapped},
        {"first half only", Bytes{0x8B, 0x56, 0x4A}},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THROW(Service().Decompress(bytes), Kiro::InvalidDataException);
    }
}

// The packed stream comes back closed: ToArray still works, but Read throws even for an empty
// buffer. The unpacked stream comes back open with its position at the end, so a caller who wants
// to read from it must go back to the start first.
TEST(Compression, MemoryStreamVariants) {
    Bytes original = ToBytes("stream me, stream me, stream me");
    MemoryStream packed = Service().CompressResultMemoryStream(original);
    EXPECT_FALSE(packed.IsOpen());
    EXPECT_EQ(packed.ToArray(), Service().Compress(original));
    EXPECT_THROW(packed.Read(std::span<uint8_t>()), Kiro::InvalidOperationException);

    MemoryStream unpacked = Service().DecompressResultMemoryStream(packed.ToArray());
    EXPECT_TRUE(unpacked.IsOpen());
    EXPECT_EQ(unpacked.Position(), original.size());
    EXPECT_EQ(unpacked.ToArray(), original);
}

TEST(Compression, CopyToReadsUntilNothingIsLeft) {
    Bytes data = ToBytes("0123456789abcdef");
    TrickleStream input(data);
    MemoryStream output;
    // The chunk limit of 5 is above the three bytes a read delivers, so the very first read is
    // already short. A loop that stopped there would copy only "012".
    Compression::CopyTo(input, output, 5);
    EXPECT_EQ(output.ToArray(), data);
    EXPECT_EQ(input.Reads, 7);  // six reads of at most three bytes, then the empty one

    MemoryStream source(data);
    MemoryStream sink;
    Compression::CopyTo(source, sink, int64_t{1} << 40);  // a huge chunk limit allocates no huge buffer
    EXPECT_EQ(sink.ToArray(), data);

    // Uses a fresh stream because source has been read to its end; the limit of 0 is then the only
    // thing that can be at fault.
    MemoryStream again(data);
    EXPECT_THROW(Compression::CopyTo(again, sink, 0), Kiro::ArgumentOutOfRangeException);
}

// One leftover byte is padded with two equals signs, two leftover bytes with one, and a full group
// of three with none.
TEST(Base64, KnownVectorsBothWays) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        SCOPED_TRACE(plain);
        EXPECT_EQ(Base64::Encode(ToBytes(plain)), encoded);
        EXPECT_EQ(ToText(Base64::Decode(encoded)), plain);
    }
    Bytes all(256);
    for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(i);
    std::string text = Base64::Encode(all);
    // 256 bytes make 344 characters, long enough to show that the output is not broken into lines.
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(Base64::Decode(text), all);
    // These two bytes split into the values 62, 63 and 60, which reach the two characters that
    // differ between the standard and the URL alphabet.
    EXPECT_EQ(Base64::Encode(Bytes{0xFB, 0xFF}), "+/8=");
}

// Decoding is strict. Padding must be complete and stand only at the end, and whitespace and the
// URL characters - and _ are refused. So are unused bits that are not zero: in "Zh==" the h is 33,
// binary 100001, and its last four bits belong to no byte.
TEST(Base64, MalformedTextIsAFormatError) {
    const char* cases[] = {"Zg=",      "Zg",   "Z===", "Zm9v\n", "Zm 9", "Zm9-",
                           "Zg==Zg==", "=Zg=", "Zh==", "Zm9=",   "Zm8_"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Base64::Decode(text), Kiro::FormatException);
    }
}

TEST(Compression, Base64WrappersRoundTrip) {
    Bytes original = ToBytes("\xED\x95\x9C\xEA\xB8\x80 text");
    std::string text = Service().CompressAndToBase64String(original);
    EXPECT_EQ(text, Base64::Encode(Service().Compress(original)));
    EXPECT_EQ(Service().DecompressAndFromBase64String(text), original);
    // Base64 decoding runs first, so bad text gives its format error and never reaches the
    // unpacking step.
    EXPECT_THROW(Service().DecompressAndFromBase64String("not base64!"), Kiro::FormatException);
}
