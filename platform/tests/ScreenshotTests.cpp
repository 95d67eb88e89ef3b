/*
 * Checks the path from draw commands to pixels to PNG files, and the image comparison that the
 * golden test relies on. BuildScene fills a draw list, a RenderSurface renders it and Screenshot
 * captures the result, which is then either read back from a file or compared with a stored image.
 * The tests between use tiny images with hand-picked pixels, so tolerances, clipping and the diff
 * picture can be checked by exact numbers. Cases that write files do so in a folder named after
 * the running test, apart from the golden image and its diff.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/interface/DrawList.h"
#include "platform/testing/ImageCompare.h"
#include "platform/interface/RenderSurface.h"
#include "platform/interface/Screenshot.h"
#include "platform/interface/TextCache.h"

using namespace Platform;
using PlatformTesting::ImageCompare;
using PlatformTesting::ImageCompareOptions;
using PlatformTesting::ImageCompareResult;

namespace {

// Builds the folder name from the suite and test name, so two tests never share files. It asks
// gtest for the current test, which is null outside a running one, so call it from a test body
// only.
std::filesystem::path TempDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    auto dir = std::filesystem::temp_directory_path() /
               (std::string("kiro_screenshot_tests_") + info->test_suite_name() + "_" + info->name());
    std::filesystem::create_directories(dir);
    return dir;
}

// Lies in the source tree and not in a build folder, so an updated golden image replaces the very
// file that later runs compare with.
std::filesystem::path GoldenDir() {
    return std::filesystem::path(KIRO_PLATFORM_SOURCE_DIR) / "tests" / "golden";
}

// A small scene that touches every image mode, a gradient, rotation and text.
void BuildScene(DrawList& list) {
    // Centred at half of 630 by 1120, this rectangle covers the full-size frame, so no pixel
    // depends on the surface's clear colour.
    list.Add(DrawCommand::MakeRect({315, 560}, {630, 1120}, {0.15f, 0.2f, 0.3f, 1}, -100));
    std::vector<uint8_t> pixels(16 * 16 * 4);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            uint8_t* p = &pixels[(y * 16 + x) * 4];
            // The frame is 4 pixels wide, the same as the sprite's slice borders below. That
            // leaves an 8 by 8 translucent checkerboard in the middle, where stretching and
            // blending both show.
            const bool border = x < 4 || y < 4 || x >= 12 || y >= 12;
            p[0] = border ? 250 : 60;
            p[1] = border ? 190 : static_cast<uint8_t>(((x + y) % 2) ? 220 : 80);
            p[2] = border ? 20 : 200;
            p[3] = border ? 255 : 200;
        }
    }
    auto texture = Texture::FromRgba(16, 16, pixels.data());
    auto sprite = Sprite::Create(texture, {0, 0, 16, 16}, {0.5f, 0.5f}, {4, 4, 4, 4});
    DrawCommand panel = DrawCommand::MakeImage(sprite, {315, 900}, {500, 200});
    panel.Type = ImageType::Sliced;
    panel.SliceScale = 4;
    list.Add(panel);
    DrawCommand bar = DrawCommand::MakeImage(sprite, {315, 700}, {400, 60}, 1);
    bar.Type = ImageType::Filled;
    bar.FillAmount = 0.65f;
    list.Add(bar);
    DrawCommand dial = DrawCommand::MakeImage(sprite, {150, 450}, {180, 180}, 1, {1, 0.8f, 0.8f, 1});
    dial.Type = ImageType::Filled;
    dial.Method = FillMethod::Radial360;
    dial.FillOrigin = FillOrigins::RadialTop;
    // 0.4 of a full turn is 144 degrees, measured from the top.
    dial.FillAmount = 0.4f;
    list.Add(dial);
    DrawCommand turned = DrawCommand::MakeImage(sprite, {450, 450}, {150, 100}, 2, {1, 1, 1, 0.8f});
    turned.Rotation = 25;
    turned.FlipX = true;
    list.Add(turned);
    DrawCommand gradient = DrawCommand::MakeRect({315, 250}, {560, 120}, Color::White(), 0);
    gradient.SetHorizontalGradient({0.9f, 0.1f, 0.3f, 1}, {0.1f, 0.4f, 0.9f, 0.6f});
    list.Add(gradient);
    TextSettings settings;
    settings.TextFont = Font::ForLanguage(TextLanguage::English);
    settings.Size = 56;
    // Shares the rectangle of the gradient above, so the glyphs are blended over changing colours,
    // and the tag recolours just the 77.
    list.Add(DrawCommand::MakeText(TextCache::Shared().Get(settings, "Brew <color=#FFC200FF>77</color>"),
                                   {315, 250}, {560, 120}, TextAnchor::MiddleCenter, Color::White(), 3));
}

}  // namespace

TEST(Screenshot, WritesAPngThatReadsBackIdentical) {
    auto target = RenderSurface::Create();
    DrawList list;
    BuildScene(list);
    target->Render(list);
    Image captured;
    std::string error;
    ASSERT_TRUE(Screenshot::Capture(*target, captured, &error)) << error;
    // Also fixes the size a surface gets when Create is called without arguments.
    ASSERT_EQ(captured.Width(), 630);
    ASSERT_EQ(captured.Height(), 1120);

    const auto dir = TempDir();
    const std::string path = (dir / "frame.png").string();
    ASSERT_TRUE(Screenshot::SavePng(*target, path, &error)) << error;
    Image loaded;
    ASSERT_TRUE(Image::LoadPng(path, loaded, &error)) << error;
    // SavePng is given the surface and not the captured image, so this compares two separate
    // captures as well as the PNG round trip.
    EXPECT_TRUE(loaded == captured);

    // Translucent pixels keep their alpha through the file.
    Image translucent(3, 1, {10, 20, 30, 0});
    translucent.Set(1, 0, {200, 100, 50, 128});
    const std::string small = (dir / "alpha.png").string();
    ASSERT_TRUE(translucent.SavePng(small));
    ASSERT_TRUE(Image::LoadPng(small, loaded));
    EXPECT_EQ(loaded.At(1, 0), (Rgba8{200, 100, 50, 128}));
    EXPECT_EQ(loaded.At(0, 0).A, 0);

    // Three failures that must return false: a file that does not exist, an image without pixels,
    // and a target whose folders are missing, which saving does not create.
    EXPECT_FALSE(Image::LoadPng((dir / "missing.png").string(), loaded, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Image().SavePng((dir / "empty.png").string(), &error));
    EXPECT_FALSE(translucent.SavePng((dir / "no" / "such" / "dir.png").string(), &error));
    std::filesystem::remove_all(dir);
}

TEST(Image, AccessOutsideTheImageIsHarmlessAndCropsClip) {
    Image image(4, 3, {1, 2, 3, 4});
    // Valid columns are 0 to 3, so these two writes fall just outside on either side and must be
    // ignored. Reads outside give a default Rgba8.
    image.Set(-1, 0, {9, 9, 9, 9});
    image.Set(4, 0, {9, 9, 9, 9});
    image.Set(3, 2, {5, 6, 7, 8});
    EXPECT_EQ(image.At(-1, 0), (Rgba8{}));
    EXPECT_EQ(image.At(0, 3), (Rgba8{}));
    EXPECT_EQ(image.At(3, 2), (Rgba8{5, 6, 7, 8}));
    // Starting at (2, 1) in a 4 by 3 image leaves 2 columns and 2 rows of the 10 asked for. Pixel
    // (1, 1) of the crop is therefore (3, 2) of the image.
    const Image part = image.Crop(2, 1, 10, 10);
    EXPECT_EQ(part.Width(), 2);
    EXPECT_EQ(part.Height(), 2);
    EXPECT_EQ(part.At(1, 1), (Rgba8{5, 6, 7, 8}));
    EXPECT_TRUE(image.Crop(10, 10, 5, 5).Empty());
}

TEST(ImageCompare, CountsPixelsBeyondTheChannelTolerance) {
    const Image expected(10, 10, {100, 100, 100, 255});
    struct Case {
        int Changed;  // pixels moved
        int Delta;    // by this much in green
        int Tolerance;
        int MaxDifferent;
        bool Matches;
        int Different;
    };
    // Both limits are inclusive. A change of 3 passes a tolerance of 3 but counts at 2, and five
    // counted pixels pass a limit of 5 but fail one of 4. The count is reported even when the
    // images match.
    const Case cases[] = {
        {0, 0, 0, 0, true, 0}, {1, 1, 0, 0, false, 1}, {1, 1, 1, 0, true, 0},        {5, 3, 2, 4, false, 5},
        {5, 3, 2, 5, true, 5}, {5, 3, 3, 0, true, 0},  {100, 10, 9, 99, false, 100},
    };
    for (const Case& c : cases) {
        Image actual = expected;
        for (int i = 0; i < c.Changed; ++i)
            actual.Set(i % 10, i / 10, {100, static_cast<uint8_t>(100 + c.Delta), 100, 255});
        ImageCompareOptions options;
        options.ChannelTolerance = c.Tolerance;
        options.MaxDifferentPixels = c.MaxDifferent;
        const ImageCompareResult result = ImageCompare::Compare(actual, expected, options);
        SCOPED_TRACE(::testing::Message() << c.Changed << " by " << c.Delta << ", tolerance " << c.Tolerance);
        EXPECT_EQ(result.Matches, c.Matches);
        EXPECT_EQ(result.DifferentPixels, c.Different);
        // The largest difference ignores the tolerance: one pixel off by 1 with tolerance 1 gives
        // zero different pixels but still a largest difference of 1.
        EXPECT_EQ(result.LargestChannelDifference, c.Delta);
        EXPECT_EQ(result.Message.empty(), c.Matches);
    }
    // Alpha counts like any channel.
    Image alpha = expected;
    alpha.Set(0, 0, {100, 100, 100, 0});
    // With default options a single pixel that differs in alpha alone is enough to fail.
    EXPECT_FALSE(ImageCompare::Compare(alpha, expected).Matches);
}

TEST(ImageCompare, WritesADiffImageOnlyWhenTheyDiffer) {
    const auto dir = TempDir();
    const Image expected(4, 4, {0, 0, 0, 255});
    Image actual = expected;
    ImageCompareOptions options;
    options.DiffPath = (dir / "diff.png").string();
    EXPECT_TRUE(ImageCompare::Compare(actual, expected, options).Matches);
    EXPECT_FALSE(std::filesystem::exists(options.DiffPath));

    actual.Set(2, 1, {255, 255, 255, 255});
    const ImageCompareResult result = ImageCompare::Compare(actual, expected, options);
    EXPECT_FALSE(result.Matches);
    EXPECT_NE(result.Message.find("diff.png"), std::string::npos);
    Image diff;
    ASSERT_TRUE(Image::LoadPng(options.DiffPath, diff));
    // Differing pixels are pure red in the diff, and agreeing ones have equal channels, so the two
    // cannot be confused.
    EXPECT_EQ(diff.At(2, 1), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(diff.At(0, 0).R, diff.At(0, 0).G);  // grey where they agree

    // Images of different sizes are reported as a mismatch of their own, with the actual size in
    // the message.
    const ImageCompareResult sized = ImageCompare::Compare(Image(4, 5), expected);
    EXPECT_FALSE(sized.Matches);
    EXPECT_TRUE(sized.SizeMismatch);
    EXPECT_NE(sized.Message.find("4x5"), std::string::npos);
    std::filesystem::remove_all(dir);
}

// The golden frame: a half-size target, so the scene is also drawn scaled.
// KIRO_UPDATE_GOLDEN=1 writes the golden image instead of comparing.
TEST(Golden, SceneMatchesItsGoldenImage) {
    auto target = RenderSurface::Create(315, 560);
    ASSERT_TRUE(target);
    DrawList list;
    BuildScene(list);
    target->Render(list);
    Image frame;
    ASSERT_TRUE(Screenshot::Capture(*target, frame));
    const std::string golden = (GoldenDir() / "scene_315x560.png").string();
    // Unset gives null, so the pointer is tested before a string is made from it. Values other
    // than "1" still compare.
    const char* update = std::getenv("KIRO_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::filesystem::create_directories(GoldenDir());
        ASSERT_TRUE(frame.SavePng(golden));
        // Skipping ends the test here, so a run that has just written the golden image is not
        // counted as a passed comparison.
        GTEST_SKIP() << "golden image written to " << golden;
    }
    Image expected;
    std::string error;
    ASSERT_TRUE(Image::LoadPng(golden, expected, &error)) << error;
    ImageCompareOptions options;
    // A channel may be off by 2 before its pixel counts. The 50 pixels allowed are about 0.03
    // percent of the 176400 in the frame.
    options.ChannelTolerance = 2;
    options.MaxDifferentPixels = 50;  // room for a font library's hinting, nothing more
    options.DiffPath = (std::filesystem::temp_directory_path() / "kiro_golden_scene_diff.png").string();
    const ImageCompareResult result = ImageCompare::Compare(frame, expected, options);
    EXPECT_TRUE(result.Matches) << result.Message;
}
