#pragma once

#include <string>

#include "platform/interface/Image.h"

namespace Platform {

struct ImageCompareOptions {
    // A pixel differs when one of its channels differs by more than this.
    int ChannelTolerance = 0;
    // The images match while at most this many pixels differ.
    int MaxDifferentPixels = 0;
    // Where to write a diff image when they do not match (empty: nowhere).
    // Differing pixels are red, matching ones a faded grey of the expected image.
    std::string DiffPath;
};

struct ImageCompareResult {
    bool Matches = false;
    bool SizeMismatch = false;
    int DifferentPixels = 0;
    int LargestChannelDifference = 0;
    std::string Message;  // why they do not match, for a test's failure text

    explicit operator bool() const { return Matches; }
};

// Compares a rendered image with its golden image.
class ImageCompare {
public:
    static ImageCompareResult Compare(const Image& actual, const Image& expected,
                                      const ImageCompareOptions& options = {});
};

}  // namespace Platform
