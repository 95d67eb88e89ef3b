/*
 * Packs and unpacks raw DEFLATE data with zlib, adds Base64 forms of both, and supplies an
 * in-memory stream and a stream copy. Compress and Decompress run the same kind of loop: refill
 * the input, make room for output, call zlib, advance by what it wrote, and stop at its
 * end-of-stream code. Both must keep the same raw window setting, because the data carries no
 * header to tell them apart.
 */
#include "base/interface/Compression.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

#include "base/interface/Exceptions.h"
#include "base/interface/System.h"

namespace Kiro::KiroSystem {
namespace {

// Window bits below zero select raw DEFLATE in zlib: no header, no trailer.
constexpr int kRawWindowBits = -15;
constexpr int kMemLevel = 8;
// zlib counts in 32-bit units; larger inputs are fed in chunks of this size.
constexpr size_t kMaxZlibChunk = UINT_MAX;
// Lower bound of the output growth step, so that a tiny input that unpacks to
// much text does not crawl forward a few bytes at a time.
constexpr size_t kMinInflateStep = 4096;

// msg can be null, since zlib does not supply a text for every failure.
std::string ZlibMessage(const z_stream& stream, int code) {
    if (stream.msg != nullptr) return stream.msg;
    return "zlib error " + std::to_string(code);
}

// Ends the zlib stream on each way out of the function, exceptions included. It is created after a
// successful init, so there is a stream to end.
struct InflateGuard {
    z_stream* Stream;
    ~InflateGuard() { inflateEnd(Stream); }
};

struct DeflateGuard {
    z_stream* Stream;
    ~DeflateGuard() { deflateEnd(Stream); }
};

}  // namespace

// Returns 0 at or past the end, which CopyTo takes as the end of the data. A read near the end may
// fill just part of the buffer.
size_t MemoryStream::Read(std::span<uint8_t> buffer) {
    ThrowIfClosed();
    if (_position >= _buffer.size()) return 0;
    size_t n = std::min(buffer.size(), _buffer.size() - _position);
    std::memcpy(buffer.data(), _buffer.data() + _position, n);
    _position += n;
    return n;
}

void MemoryStream::Write(std::span<const uint8_t> bytes) {
    ThrowIfClosed();
    if (bytes.empty()) return;
    size_t end = _position + bytes.size();
    // A position beyond the end makes resize fill the gap with zeros: length 4, position 6 and 2
    // new bytes give length 8, with bytes 4 and 5 zero.
    if (end > _buffer.size()) _buffer.resize(end);
    std::memcpy(_buffer.data() + _position, bytes.data(), bytes.size());
    _position = end;
}

void MemoryStream::SetPosition(size_t position) {
    ThrowIfClosed();
    _position = position;
}

void MemoryStream::ThrowIfClosed() const {
    if (!_open) throw InvalidOperationException("Cannot access a closed stream.");
}

std::vector<uint8_t> Compression::Decompress(std::span<const uint8_t> bytes) const {
    if (bytes.empty()) throw ArgumentException("Cannot unpack an empty byte array.");

    z_stream stream{};
    int rc = inflateInit2(&stream, kRawWindowBits);
    if (rc != Z_OK) throw InvalidOperationException(ZlibMessage(stream, rc));
    InflateGuard guard{&stream};

    std::vector<uint8_t> out;
    // With 100 packed bytes that unpack to 10,000, the buffer grows to 4096, 8192 and 12,288
    // bytes, and the final resize cuts it to 10,000.
    const size_t step = std::max(bytes.size(), kMinInflateStep);
    const uint8_t* next = bytes.data();
    size_t remaining = bytes.size();
    size_t produced = 0;
    for (;;) {
        if (stream.avail_in == 0 && remaining > 0) {
            size_t take = std::min(remaining, kMaxZlibChunk);
            stream.next_in = const_cast<Bytef*>(next);
            stream.avail_in = static_cast<uInt>(take);
            next += take;
            remaining -= take;
        }
        // Guarantees output room for the call below, so Z_BUF_ERROR there points to missing input.
        if (out.size() - produced == 0) out.resize(out.size() + std::min(step, kMaxZlibChunk));
        size_t room = std::min(out.size() - produced, kMaxZlibChunk);
        // resize may have moved the buffer, so the pointer is derived afresh from produced.
        stream.next_out = out.data() + produced;
        stream.avail_out = static_cast<uInt>(room);

        rc = inflate(&stream, Z_NO_FLUSH);
        produced += room - stream.avail_out;
        if (rc == Z_STREAM_END) break;
        if (rc == Z_OK) continue;
        if (rc == Z_BUF_ERROR && stream.avail_in == 0 && remaining == 0) {
            // Every byte was read and there was room for output: the data stops
            // before its final block.
            throw InvalidDataException("The packed data ends before the end of its stream.");
        }
        // Running out of memory says nothing about the data, so it is kept apart from the
        // invalid-data error.
        if (rc == Z_MEM_ERROR) throw std::bad_alloc();
        throw InvalidDataException("The packed data is not a valid DEFLATE stream: " +
                                   ZlibMessage(stream, rc));
    }
    out.resize(produced);
    return out;
}

// Empty input still gives a short valid stream, which Decompress turns back into no bytes;
// Decompress itself refuses an empty array.
std::vector<uint8_t> Compression::Compress(std::span<const uint8_t> bytes) const {
    z_stream stream{};
    int rc = deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kRawWindowBits, kMemLevel,
                          Z_DEFAULT_STRATEGY);
    if (rc != Z_OK) throw InvalidOperationException(ZlibMessage(stream, rc));
    DeflateGuard guard{&stream};

    std::vector<uint8_t> out;
    const uint8_t* next = bytes.data();
    size_t remaining = bytes.size();
    size_t produced = 0;
    for (;;) {
        if (stream.avail_in == 0 && remaining > 0) {
            size_t take = std::min(remaining, kMaxZlibChunk);
            stream.next_in = const_cast<Bytef*>(next);
            stream.avail_in = static_cast<uInt>(take);
            next += take;
            remaining -= take;
        }
        if (out.size() == produced) {
            // deflateBound is an upper limit for input of this size, so one buffer is normally
            // enough; input larger than a chunk can make the loop add more.
            size_t bound = deflateBound(&stream, static_cast<uLong>(std::min(bytes.size(), kMaxZlibChunk)));
            out.resize(out.size() + std::min<size_t>(std::max<size_t>(bound, 64), kMaxZlibChunk));
        }
        size_t room = std::min(out.size() - produced, kMaxZlibChunk);
        stream.next_out = out.data() + produced;
        stream.avail_out = static_cast<uInt>(room);

        // remaining counts bytes not yet handed to zlib. Once it is 0 the flag stays Z_FINISH, as
        // zlib requires until it returns Z_STREAM_END; Z_OK in that phase means that the output
        // buffer ran full.
        rc = deflate(&stream, remaining == 0 ? Z_FINISH : Z_NO_FLUSH);
        produced += room - stream.avail_out;
        if (rc == Z_STREAM_END) break;
        if (rc == Z_OK) continue;
        throw InvalidOperationException(ZlibMessage(stream, rc));
    }
    out.resize(produced);
    return out;
}

std::string Compression::CompressAndToBase64String(std::span<const uint8_t> bytes) const {
    return Base64::Encode(Compress(bytes));
}

std::vector<uint8_t> Compression::DecompressAndFromBase64String(std::string_view base64) const {
    return Decompress(Base64::Decode(base64));
}

MemoryStream Compression::CompressResultMemoryStream(std::span<const uint8_t> bytes) const {
    MemoryStream stream(Compress(bytes));
    // Read, Write and SetPosition check for a closed stream first, so a caller cannot use them on
    // this result.
    stream.Close();
    return stream;
}

MemoryStream Compression::DecompressResultMemoryStream(std::span<const uint8_t> bytes) const {
    MemoryStream stream(Decompress(bytes));
    // The position is left at the end, so a caller must set it to 0 before reading the data.
    stream.SetPosition(stream.Length());
    return stream;
}

// length sets the size of the working buffer and does not limit the copy, which runs until Read
// returns 0. With 3,000,000 the buffer is 1,048,576 bytes. A length of 0 is refused, as a read
// into an empty buffer would look like the end of the input.
void Compression::CopyTo(Stream& input, Stream& output, int64_t length) {
    if (length < 1) throw ArgumentOutOfRangeException("length must be at least 1.");
    // The chunk is a working buffer only; a huge length need not be allocated whole.
    constexpr int64_t kMaxChunk = 1 << 20;
    std::vector<uint8_t> chunk(static_cast<size_t>(std::min(length, kMaxChunk)));
    for (;;) {
        size_t n = input.Read(chunk);
        if (n == 0) return;
        output.Write(std::span<const uint8_t>(chunk.data(), n));
    }
}

}  // namespace Kiro::KiroSystem

namespace Kiro::SS {

KiroSystem::Compression& System::Compression() {
    static KiroSystem::Compression s_Compression;
    return s_Compression;
}

}  // namespace Kiro::SS
