/*
 * Measures how far apart two colours or two images are. Both checks rest on
 * LargestChannelDifference, so a tolerance means the same for one pixel and for a whole image.
 * Compare settles the sizes first, then counts differing pixels and writes the diff image only
 * after a mismatch.
 */
#include "platform/testing/ImageCompare.h"

#include <algorithm>
#include <cstdlib>

namespace PlatformTesting {

// The channels widen to int before subtracting, so the result lies in 0 to 255: {10, 0, 0, 255}
// against {13, 0, 0, 250} gives 5, from alpha.
int LargestChannelDifference(Rgba8 a, Rgba8 b) {
    return std::max({std::abs(int(a.R) - int(b.R)), std::abs(int(a.G) - int(b.G)),
                     std::abs(int(a.B) - int(b.B)), std::abs(int(a.A) - int(b.A))});
}

::testing::AssertionResult PixelNear(Rgba8 actual, Rgba8 expected, int tolerance) {
    if (LargestChannelDifference(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << ::testing::PrintToString(actual) << ", expected "
                                         << ::testing::PrintToString(expected);
}

ImageCompareResult ImageCompare::Compare(const Image& actual, const Image& expected,
                                         const ImageCompareOptions& options) {
    ImageCompareResult result;
    // Returns before the pixel loop, which indexes both byte arrays with one offset. Matches stays
    // false and no diff image is written.
    if (actual.Width() != expected.Width() || actual.Height() != expected.Height()) {
        result.SizeMismatch = true;
        result.Message = "size differs: " + std::to_string(actual.Width()) + "x" +
                         std::to_string(actual.Height()) + " against " + std::to_string(expected.Width()) +
                         "x" + std::to_string(expected.Height());
        return result;
    }
    const auto& a = actual.Bytes();
    const auto& e = expected.Bytes();
    Image diff;
    const bool wantDiff = !options.DiffPath.empty();
    if (wantDiff) diff = Image(actual.Width(), actual.Height());
    // i steps through bytes, four to a pixel, while pixel counts whole pixels to find x and y.
    for (size_t i = 0, pixel = 0; i < a.size(); i += 4, ++pixel) {
        const int largest = LargestChannelDifference({a[i], a[i + 1], a[i + 2], a[i + 3]},
                                                     {e[i], e[i + 1], e[i + 2], e[i + 3]});
        // Kept for pixels within the tolerance too, so a caller can see how close a match was.
        result.LargestChannelDifference = std::max(result.LargestChannelDifference, largest);
        const bool differs = largest > options.ChannelTolerance;
        if (differs) ++result.DifferentPixels;
        if (wantDiff) {
            const int x = static_cast<int>(pixel % static_cast<size_t>(actual.Width()));
            const int y = static_cast<int>(pixel / static_cast<size_t>(actual.Width()));
            // Squeezes the average of the expected colour into 160 to 255: black gives 160, an
            // average of 128 gives 207, white 255. Red marks stand out against that.
            const uint8_t grey =
                static_cast<uint8_t>(160 + (int(e[i]) + int(e[i + 1]) + int(e[i + 2])) / 3 * 95 / 255);
            diff.Set(x, y, differs ? Rgba8{255, 0, 0, 255} : Rgba8{grey, grey, grey, 255});
        }
    }
    result.Matches = result.DifferentPixels <= options.MaxDifferentPixels;
    if (!result.Matches) {
        result.Message = std::to_string(result.DifferentPixels) + " pixels differ by more than " +
                         std::to_string(options.ChannelTolerance) + " (at most " +
                         std::to_string(options.MaxDifferentPixels) +
                         " allowed; largest channel difference " +
                         std::to_string(result.LargestChannelDifference) + ")";
        if (wantDiff) {
            std::string error;
            // A diff that cannot be saved only adds its error to the message; the comparison's
            // result stands.
            if (diff.SavePng(options.DiffPath, &error)) {
                result.Message += "; diff image: " + options.DiffPath;
            } else {
                result.Message += "; " + error;
            }
        }
    }
    return result;
}

}  // namespace PlatformTesting
