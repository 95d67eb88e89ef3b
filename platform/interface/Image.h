#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/interface/Color.h"

namespace Platform {

// An RGBA image in memory, 8 bits per channel, rows top to bottom: what a
// screenshot gives and what the golden tests compare.
class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba8 fill = {});

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Empty() const { return _width == 0 || _height == 0; }
    // Tightly packed rows of R, G, B, A bytes.
    const std::vector<uint8_t>& Bytes() const { return _bytes; }
    std::vector<uint8_t>& Bytes() { return _bytes; }

    Rgba8 At(int x, int y) const;
    void Set(int x, int y, Rgba8 color);
    // A copy of a part of the image (clipped to it).
    Image Crop(int x, int y, int width, int height) const;

    bool SavePng(const std::string& path, std::string* error = nullptr) const;
    // False, with the reason in *error, when the file cannot be read as an image.
    static bool LoadPng(const std::string& path, Image& out, std::string* error = nullptr);

    friend bool operator==(const Image&, const Image&) = default;

private:
    int _width = 0;
    int _height = 0;
    std::vector<uint8_t> _bytes;
};

}  // namespace Platform
