#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/interface/Color.h"
#include "platform/interface/Image.h"

// Pixel and image comparison for render tests: one measure of how far two colours are apart, used for single
// pixels and for whole images.
namespace PlatformTesting {

using Platform::Image;
using Platform::Rgba8;

// The opaque colours render tests paint with and probe for, and the backdrop their targets are cleared to.
inline constexpr Rgba8 kRed{255, 0, 0, 255};
inline constexpr Rgba8 kGreen{0, 255, 0, 255};
inline constexpr Rgba8 kBlue{0, 0, 255, 255};
inline constexpr Rgba8 kWhite{255, 255, 255, 255};
inline constexpr Rgba8 kBlack{0, 0, 0, 255};
inline constexpr Rgba8 kYellow{255, 255, 0, 255};
inline constexpr Rgba8 kBackdrop{10, 20, 30, 255};

// The largest difference of one channel (R, G, B or A) between two colours.
int LargestChannelDifference(Rgba8 a, Rgba8 b);

// Succeeds when no channel differs by more than the tolerance; the failure names both colours.
::testing::AssertionResult PixelNear(Rgba8 actual, Rgba8 expected, int tolerance = 2);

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

}  // namespace PlatformTesting
