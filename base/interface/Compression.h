#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Kiro::KiroSystem {

// A byte source and sink, enough for copying between the in-memory buffers of
// the compression service.
class Stream {
public:
    virtual ~Stream() = default;
    // Reads up to buffer.size() bytes; 0 only at the end of the data.
    virtual size_t Read(std::span<uint8_t> buffer) = 0;
    virtual void Write(std::span<const uint8_t> bytes) = 0;
};

// A growable byte buffer with a position. Once closed it can no longer be read
// or written, but its content can still be taken as a whole with ToArray.
class MemoryStream final : public Stream {
public:
    MemoryStream() = default;
    explicit MemoryStream(std::vector<uint8_t> bytes) : _buffer(std::move(bytes)) {}

    size_t Read(std::span<uint8_t> buffer) override;
    void Write(std::span<const uint8_t> bytes) override;

    size_t Length() const { return _buffer.size(); }
    size_t Position() const { return _position; }
    // Beyond the end is allowed; a later write fills the gap with zeros.
    void SetPosition(size_t position);
    bool IsOpen() const { return _open; }
    void Close() { _open = false; }

    std::vector<uint8_t> ToArray() const { return _buffer; }
    const std::vector<uint8_t>& Buffer() const { return _buffer; }

private:
    void ThrowIfClosed() const;

    std::vector<uint8_t> _buffer;
    size_t _position = 0;
    bool _open = true;
};

// Base64 with the standard alphabet, padding and no line breaks.
class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> bytes);
    // Accepts only canonical text: a length that is a multiple of four, the
    // standard alphabet, at most two trailing "=" and zero padding bits.
    // Anything else throws FormatException.
    static std::vector<uint8_t> Decode(std::string_view text);
};

// Raw DEFLATE packing and unpacking: no zlib or gzip wrapper, no length prefix.
// This is the format of the built-in text tables.
class Compression {
public:
    // Unpacks one raw DEFLATE stream. An empty input throws ArgumentException;
    // bad data, or data that ends before the stream's final block, throws
    // InvalidDataException (a partial result is never handed back). Bytes after
    // the final block are not read, as the platform's decoder does not read them.
    std::vector<uint8_t> Decompress(std::span<const uint8_t> bytes) const;
    // Packs the bytes as one raw DEFLATE stream at the encoder's default level.
    std::vector<uint8_t> Compress(std::span<const uint8_t> bytes) const;

    std::string CompressAndToBase64String(std::span<const uint8_t> bytes) const;
    std::vector<uint8_t> DecompressAndFromBase64String(std::string_view base64) const;

    // The packed bytes in a stream that packing has finished and closed.
    MemoryStream CompressResultMemoryStream(std::span<const uint8_t> bytes) const;
    // The unpacked bytes in an open stream positioned after its last byte.
    MemoryStream DecompressResultMemoryStream(std::span<const uint8_t> bytes) const;

    // Copies input to output in chunks of at most length bytes until a read
    // gives nothing. A length below 1 throws ArgumentOutOfRangeException.
    static void CopyTo(Stream& input, Stream& output, int64_t length);
};

}  // namespace Kiro::KiroSystem
