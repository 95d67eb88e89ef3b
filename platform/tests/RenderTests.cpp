/*
 * Draws small command lists and probes single pixels of the result, on a headless surface and on
 * an SDL window under the dummy video driver. A test fills a DrawList, Render turns it into a
 * frame, ReadPixels copies that frame into an Image, and the checks compare chosen points with the
 * colour that geometry and blending predict. Positions are in canvas units of 630 x 1120 with y
 * up, while images count rows from the top, so helpers convert between the two. Later tests cover
 * loading and caching textures, steady text, and the window's letterbox and events.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "platform/interface/DesignCanvas.h"
#include "platform/interface/DrawList.h"
#include "platform/testing/ImageCompare.h"
#include "platform/interface/PlatformLog.h"
#include "platform/interface/RenderSurface.h"
#include "platform/interface/TextCache.h"
#include "platform/interface/TextureCache.h"
#include "platform/interface/Window.h"

using namespace Platform;
using namespace PlatformTesting;

namespace {

// The colour at a canvas point of a frame of the headless target (scale 1, y flipped).
Rgba8 AtCanvas(const Image& frame, float x, float y) {
    // A whole y names the pixel row just below that height: 560 gives row 560, which covers 559 to
    // 560. A half value such as 510.5 truncates to row 609, which covers 510 to 511. Canvas y 0
    // would give row 1120, one past the last, so probes stay above it.
    return frame.At(static_cast<int>(x), static_cast<int>(static_cast<float>(DesignCanvasHeight) - y));
}

std::shared_ptr<Sprite> SolidSprite(int w, int h, Rgba8 color) {
    return Sprite::FromTexture(Texture::Solid(w, h, color));
}

// A texture from rows of colours, top row first.
std::shared_ptr<Texture> Pattern(const std::vector<std::vector<Rgba8>>& rows) {
    // The width comes from the first row, so there must be at least one row, and the others must
    // be as long as it.
    const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
    std::vector<uint8_t> bytes;
    for (const auto& row : rows) {
        for (Rgba8 c : row) bytes.insert(bytes.end(), {c.R, c.G, c.B, c.A});
    }
    return Texture::FromRgba(w, h, bytes.data());
}

// Gives each test a fresh surface of exactly the canvas size, so one canvas unit is one pixel and
// there are no bars. The backdrop colour marks the pixels that no command touched.
class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        _target = RenderSurface::Create(DesignCanvasWidth, DesignCanvasHeight, &error);
        ASSERT_TRUE(_target) << error;
        _target->SetBackgroundColor(Color::FromRgba8(kBackdrop));
    }

    // Renders and reads back in one step. A failed read is recorded without stopping the test, and
    // the frame then returned may hold no picture.
    Image Draw(const DrawList& list, const OrthographicCamera& camera = {}) {
        _target->Render(list, camera);
        Image frame;
        std::string error;
        EXPECT_TRUE(_target->ReadPixels(frame, &error)) << error;
        return frame;
    }
    Image Draw(const DrawCommand& command) {
        DrawList list;
        list.Add(command);
        return Draw(list);
    }

    std::unique_ptr<RenderSurface> _target;
};

// A 100 x 100 quad centred on (315, 560); local point (x, y) from its bottom-left.
constexpr float kQuadLeft = 265, kQuadBottom = 510;
Rgba8 AtQuad(const Image& frame, float x, float y) {
    return AtCanvas(frame, kQuadLeft + x, kQuadBottom + y);
}

}  // namespace

TEST_F(RenderFixture, HeadlessNeedsNeitherVideoSubsystemNorDisplay) {
    DrawList list;
    list.Add(DrawCommand::MakeRect({315, 560}, {10, 10}, Color::White()));
    const Image frame = Draw(list);
    EXPECT_EQ(frame.Width(), 630);
    EXPECT_EQ(frame.Height(), 1120);
    // Asked after a whole frame was drawn and read, so it covers the drawing as well as the
    // creation of the surface.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_TRUE(PixelNear(AtCanvas(frame, 315, 560), kWhite, 1));
    EXPECT_TRUE(PixelNear(frame.At(0, 0), kBackdrop, 0));
}

TEST_F(RenderFixture, QuadCoversThePixelsItsPivotPlacesItOn) {
    struct Case {
        Vector2 Pivot;
        Vector2 Position;
        Vector2 Size;
        int Left, Bottom;  // canvas coordinates of the covered area's bottom-left corner
    };
    // For the first case the left edge is 100 - 0.5 * 150 = 25 and the bottom 1000 - 0.5 * 80 =
    // 960, which makes the top pixel row 1120 - (960 + 80) = 80.
    const Case cases[] = {
        {{0.5f, 0.5f}, {100, 1000}, {150, 80}, 25, 960},
        {{0, 0}, {10, 20}, {30, 40}, 10, 20},
        {{1, 1}, {600, 300}, {50, 60}, 550, 240},
        {{0, 1}, {0, 1120}, {20, 20}, 0, 1100},
    };
    for (const Case& c : cases) {
        DrawCommand rect = DrawCommand::MakeRect(c.Position, c.Size, Color::FromRgba8(kRed));
        rect.Pivot = c.Pivot;
        const Image frame = Draw(rect);
        const int w = static_cast<int>(c.Size.X), h = static_cast<int>(c.Size.Y);
        const int top = DesignCanvasHeight - (c.Bottom + h);  // pixel row of the top edge
        SCOPED_TRACE(::testing::Message() << "pivot " << c.Pivot.X << "," << c.Pivot.Y);
        // Two opposite corner pixels must be filled and their outer neighbours untouched, which
        // fixes all four edges to the exact pixel.
        EXPECT_TRUE(PixelNear(frame.At(c.Left, top), kRed, 0));
        EXPECT_TRUE(PixelNear(frame.At(c.Left + w - 1, top + h - 1), kRed, 0));
        // The last case touches the frame's left and top edges, where there is no neighbouring
        // pixel to read. On the right and below, each case leaves room.
        if (c.Left > 0) {
            EXPECT_TRUE(PixelNear(frame.At(c.Left - 1, top), kBackdrop, 0));
        }
        if (top > 0) {
            EXPECT_TRUE(PixelNear(frame.At(c.Left, top - 1), kBackdrop, 0));
        }
        EXPECT_TRUE(PixelNear(frame.At(c.Left + w, top + h - 1), kBackdrop, 0));
        EXPECT_TRUE(PixelNear(frame.At(c.Left + w - 1, top + h), kBackdrop, 0));
    }
}

TEST_F(RenderFixture, TintMultipliesTheTextureAndAlphaBlendsOverWhatIsBelow) {
    struct Case {
        Color Tint;
        Rgba8 Expected;
    };
    // Source-over blending of one channel, rounded to the nearest whole: 255 at alpha 0.5 over 10
    // is 127.5 + 5 = 132.5, which becomes 133.
    auto over = [](int src, float a, int dst) {
        return static_cast<uint8_t>(src * a + dst * (1 - a) + 0.5f);
    };
    // The 10, 20 and 30 are the backdrop's channels under the quad. The backdrop is opaque, so the
    // blended pixel keeps alpha 255.
    const Case cases[] = {
        {{1, 1, 1, 1}, kWhite},
        {{0.5f, 1, 0.25f, 1}, {128, 255, 64, 255}},
        {{1, 1, 1, 0.5f}, {over(255, 0.5f, 10), over(255, 0.5f, 20), over(255, 0.5f, 30), 255}},
        {{0, 0, 1, 0.25f}, {over(0, 0.25f, 10), over(0, 0.25f, 20), over(255, 0.25f, 30), 255}},
    };
    const auto white = SolidSprite(8, 8, kWhite);
    for (const Case& c : cases) {
        const Image image = Draw(DrawCommand::MakeImage(white, {315, 560}, {100, 100}, 0, c.Tint));
        EXPECT_TRUE(PixelNear(AtCanvas(image, 315, 560), c.Expected, 1));
        // A plain quad in the same colour blends the same way.
        const Image plain = Draw(DrawCommand::MakeRect({315, 560}, {100, 100}, c.Tint));
        EXPECT_TRUE(PixelNear(AtCanvas(plain, 315, 560), c.Expected, 1));
    }
}

TEST_F(RenderFixture, FillAmountShowsThePartOfTheImageItsMethodAndOriginSay) {
    // A point counted from the quad's bottom-left corner, and whether the fill must reach it.
    struct Probe {
        float X, Y;
        bool Filled;
    };
    struct Case {
        const char* Name;
        FillMethod Method;
        int Origin;
        bool Clockwise;
        float Amount;
        std::vector<Probe> Probes;
    };
    // The radial cases probe the middles of the quadrants: a quarter clockwise from the top fills
    // only the upper right one, and three quarters clockwise from the left leave only the lower
    // left one empty. The linear cases probe both sides of the cut; an amount of 0.3 ends at 30,
    // between 15 and 45. An amount of 3 counts as full. With amount 0 the radial probe at (55, 90)
    // sits just past the starting edge, where a stray sliver would show first.
    const std::vector<Case> cases = {
        {"left half",
         FillMethod::Horizontal,
         FillOrigins::Left,
         true,
         0.5f,
         {{25, 50, true}, {75, 50, false}}},
        {"right half",
         FillMethod::Horizontal,
         FillOrigins::Right,
         true,
         0.5f,
         {{25, 50, false}, {75, 50, true}}},
        {"bottom third",
         FillMethod::Vertical,
         FillOrigins::Bottom,
         true,
         0.3f,
         {{50, 15, true}, {50, 45, false}}},
        {"top third", FillMethod::Vertical, FillOrigins::Top, true, 0.3f, {{50, 85, true}, {50, 55, false}}},
        {"quarter clockwise from top",
         FillMethod::Radial360,
         FillOrigins::RadialTop,
         true,
         0.25f,
         {{75, 75, true}, {25, 75, false}, {75, 25, false}, {25, 25, false}}},
        {"quarter anticlockwise from bottom",
         FillMethod::Radial360,
         FillOrigins::RadialBottom,
         false,
         0.25f,
         {{75, 25, true}, {25, 25, false}, {75, 75, false}}},
        {"three quarters clockwise from left",
         FillMethod::Radial360,
         FillOrigins::RadialLeft,
         true,
         0.75f,
         {{25, 75, true}, {75, 75, true}, {75, 25, true}, {25, 25, false}}},
        {"full circle",
         FillMethod::Radial360,
         FillOrigins::RadialRight,
         true,
         1,
         {{10, 10, true}, {90, 10, true}, {10, 90, true}, {90, 90, true}}},
        {"nothing", FillMethod::Horizontal, FillOrigins::Left, true, 0, {{5, 50, false}, {50, 50, false}}},
        {"nothing radial", FillMethod::Radial360, FillOrigins::RadialTop, true, 0, {{55, 90, false}}},
        {"above one is full", FillMethod::Vertical, FillOrigins::Bottom, true, 3, {{50, 95, true}}},
    };
    const auto white = SolidSprite(16, 16, kWhite);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        DrawCommand image = DrawCommand::MakeImage(white, {315, 560}, {100, 100});
        image.Type = ImageType::Filled;
        image.Method = c.Method;
        image.FillOrigin = c.Origin;
        image.FillClockwise = c.Clockwise;
        image.FillAmount = c.Amount;
        const Image frame = Draw(image);
        for (const Probe& p : c.Probes) {
            EXPECT_TRUE(PixelNear(AtQuad(frame, p.X, p.Y), p.Filled ? kWhite : kBackdrop, 0))
                << p.X << "," << p.Y;
        }
    }
}

TEST_F(RenderFixture, SortingOrderDecidesFirstThenTheOrderOfSubmission) {
    DrawList list;
    // Red covers x from 150 to 250 and green from 170 to 270, so a probe at 230 lies in both. Blue
    // and yellow overlap in the same way from 370 to 450.
    list.Add(DrawCommand::MakeRect({200, 600}, {100, 100}, Color::FromRgba8(kRed), 5));
    list.Add(DrawCommand::MakeRect({220, 600}, {100, 100}, Color::FromRgba8(kGreen), 1));
    list.Add(DrawCommand::MakeRect({400, 600}, {100, 100}, Color::FromRgba8(kBlue), 0));
    list.Add(DrawCommand::MakeRect({420, 600}, {100, 100}, Color::FromRgba8(kYellow), 0));
    list.Add(DrawCommand::MakeRect({315, 300}, {100, 100}, Color::FromRgba8(kWhite), -200));
    list.Add(DrawCommand::MakeRect({315, 300}, {50, 50}, Color::FromRgba8(kRed), -100));
    const Image frame = Draw(list);
    EXPECT_TRUE(PixelNear(AtCanvas(frame, 230, 600), kRed, 0));     // order 5 over order 1, added later
    EXPECT_TRUE(PixelNear(AtCanvas(frame, 410, 600), kYellow, 0));  // same order: the later one on top
    EXPECT_TRUE(PixelNear(AtCanvas(frame, 315, 300), kRed, 0));
    EXPECT_TRUE(PixelNear(AtCanvas(frame, 280, 300), kWhite, 0));

    DrawList orders;
    // The two extreme orders catch a comparison made by subtraction, which would overflow.
    for (int order : {3, -1, 3, 0, -1, INT32_MIN, INT32_MAX})
        orders.Add(DrawCommand::MakeRect({}, {1, 1}, {}, order));
    // DrawOrder lists submission indices, lowest order first, and equal orders keep their
    // sequence: index 5 has INT32_MIN, 1 and 4 have -1, 3 has 0, 0 and 2 have 3, and 6 has
    // INT32_MAX.
    EXPECT_EQ(orders.DrawOrder(), (std::vector<uint32_t>{5, 1, 4, 3, 0, 2, 6}));
    orders[5].SortingOrder = 10;  // writable access sorts again
    // With order 10, index 5 moves from the front to its place between the 3s and INT32_MAX.
    EXPECT_EQ(orders.DrawOrder(), (std::vector<uint32_t>{1, 4, 3, 0, 2, 5, 6}));
}

TEST(RenderLetterbox, FitsTheCanvasCentredWithBarsOnTheSpareSides) {
    struct Case {
        int W, H;
        RectI Viewport;
        float Scale;
    };
    // The scale is the smaller of width / 630 and height / 1120. For 800 x 600 that is 600 / 1120,
    // the canvas is 337.5 pixels wide, rounded to 338, and the left bar takes (800 - 338) / 2 =
    // 231.
    const Case cases[] = {
        {630, 1120, {0, 0, 630, 1120}, 1.0f},
        {720, 1280, {0, 0, 720, 1280}, 720.0f / 630.0f},
        {1440, 3200, {0, 320, 1440, 2560}, 1440.0f / 630.0f},   // taller: bars above and below
        {1536, 2048, {192, 0, 1152, 2048}, 2048.0f / 1120.0f},  // wider: bars left and right
        {800, 600, {231, 0, 338, 600}, 600.0f / 1120.0f},       // landscape window
        {315, 1120, {0, 280, 315, 560}, 0.5f},
        {0, 600, {0, 0, 0, 0}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.W << "x" << c.H);
        const RenderLetterbox box = RenderLetterbox::Compute(c.W, c.H);
        EXPECT_EQ(box.Viewport, c.Viewport);
        EXPECT_FLOAT_EQ(box.Scale, c.Scale);
        // A surface without area has scale 0, from which no pixel can be mapped back to the
        // canvas.
        if (box.Scale == 0) continue;
        // The canvas corners land on the viewport corners (y flipped), and back.
        const Vector2 bottomLeft = box.CanvasToPixel({0, 0});
        const Vector2 topRight = box.CanvasToPixel({630, 1120});
        EXPECT_NEAR(bottomLeft.X, c.Viewport.X, 0.01);
        // Pixel rows grow downwards, so the canvas bottom lies at the viewport's top plus its
        // height.
        EXPECT_NEAR(bottomLeft.Y, c.Viewport.Y + 1120 * c.Scale, 0.01);
        // The mapping uses the exact scale, not the rounded viewport width: at 800 x 600 the right
        // edge is 231 + 337.5 = 568.5, although the viewport ends at 569.
        EXPECT_NEAR(topRight.X, c.Viewport.X + 630 * c.Scale, 0.01);
        EXPECT_NEAR(topRight.Y, c.Viewport.Y, 0.01);
        const Vector2 centre = box.PixelToCanvas(box.CanvasToPixel({315, 560}));
        EXPECT_NEAR(centre.X, 315, 0.01);
        EXPECT_NEAR(centre.Y, 560, 0.01);
    }
}

TEST(RenderLetterbox, AnOffSizeSurfaceShowsBarsAroundTheCanvas) {
    auto target = RenderSurface::Create(800, 600);
    ASSERT_TRUE(target);
    target->SetBarColor(Color::FromRgba8(kGreen));
    target->SetBackgroundColor(Color::FromRgba8(kBackdrop));
    DrawList list;
    list.Add(DrawCommand::MakeRect({315, 560}, {100, 100}, Color::FromRgba8(kRed)));
    list.Add(DrawCommand::MakeRect({0, 560}, {200, 40}, Color::FromRgba8(kBlue)));  // half outside the canvas
    target->Render(list);
    Image frame;
    ASSERT_TRUE(target->ReadPixels(frame));
    EXPECT_TRUE(PixelNear(frame.At(100, 300), kGreen, 0));  // left bar, where the blue quad would spill
    EXPECT_TRUE(PixelNear(frame.At(700, 300), kGreen, 0));
    EXPECT_TRUE(PixelNear(frame.At(240, 100), kBackdrop, 0));
    // Pixel (400, 300) is canvas x (400 - 231) / 0.5357, about 315, and y 560: the middle of the
    // red quad.
    EXPECT_TRUE(PixelNear(frame.At(400, 300), kRed, 0));
    // Four pixels inside the canvas, about canvas x 7, where the visible half of the blue quad
    // reaches from 0 to 100.
    EXPECT_TRUE(PixelNear(frame.At(235, 300), kBlue, 0));
}

TEST_F(RenderFixture, CornerColoursMakeVerticalAndHorizontalGradients) {
    DrawCommand vertical = DrawCommand::MakeRect({315, 560}, {100, 100}, Color::White());
    vertical.SetVerticalGradient(Color::FromRgba8(kBlue), Color::FromRgba8(kYellow));
    Image frame = Draw(vertical);
    // The first gradient colour belongs to the bottom edge and the second to the top. The probe
    // sits half a unit inside the edge, where the colour has already moved by about 1.3 of 255,
    // hence the tolerance.
    EXPECT_TRUE(PixelNear(AtQuad(frame, 50, 0.5f), kBlue, 4));
    EXPECT_TRUE(PixelNear(AtQuad(frame, 50, 99.5f), kYellow, 4));
    // Halfway between blue and yellow each channel is the mean of 0 and 255.
    EXPECT_TRUE(PixelNear(AtQuad(frame, 50, 50.5f), {128, 128, 128, 255}, 4));
    EXPECT_TRUE(PixelNear(AtQuad(frame, 5, 80.5f), AtQuad(frame, 95, 80.5f), 1));  // constant along a row

    DrawCommand horizontal = DrawCommand::MakeRect({315, 560}, {100, 100}, Color::White());
    horizontal.SetHorizontalGradient(Color::FromRgba8(kRed), Color::FromRgba8(kBlue));
    frame = Draw(horizontal);
    EXPECT_TRUE(PixelNear(AtQuad(frame, 0.5f, 50), kRed, 4));
    EXPECT_TRUE(PixelNear(AtQuad(frame, 99.5f, 50), kBlue, 4));

    DrawCommand corners = DrawCommand::MakeRect({315, 560}, {100, 100}, Color::White());
    corners.UseCornerColors = true;
    // The corners run counter-clockwise from the bottom left: bottom-left, bottom-right,
    // top-right, top-left.
    corners.CornerColors = {Color::FromRgba8(kRed), Color::FromRgba8(kGreen), Color::FromRgba8(kBlue),
                            Color::FromRgba8(kWhite)};
    frame = Draw(corners);
    // Near a corner the colour shifts along both axes, so the tolerance is wider than for the
    // gradients along one axis.
    EXPECT_TRUE(PixelNear(AtQuad(frame, 0.5f, 0.5f), kRed, 6));
    EXPECT_TRUE(PixelNear(AtQuad(frame, 99.5f, 0.5f), kGreen, 6));
    EXPECT_TRUE(PixelNear(AtQuad(frame, 99.5f, 99.5f), kBlue, 6));
    EXPECT_TRUE(PixelNear(AtQuad(frame, 0.5f, 99.5f), kWhite, 6));

    // A tint multiplies the gradient, and a rotated quad keeps its corners' colours.
    vertical.Tint = {1, 0, 1, 1};
    vertical.Rotation = 180;
    frame = Draw(vertical);
    // The half turn brings the bottom colour to the top. Blue has no green to lose to the tint and
    // stays blue, while yellow without its green becomes red.
    EXPECT_TRUE(PixelNear(AtQuad(frame, 50, 99.5f), kBlue, 4));
    EXPECT_TRUE(PixelNear(AtQuad(frame, 50, 0.5f), kRed, 4));
}

TEST_F(RenderFixture, RotationTurnsAroundThePivotCounterClockwise) {
    DrawCommand bar = DrawCommand::MakeRect({315, 560}, {200, 20}, Color::FromRgba8(kRed));
    bar.Rotation = 90;
    Image frame = Draw(bar);
    // Upright, the bar covers y from 460 to 660 and x from 305 to 325. The second probe, at x 395,
    // lies where the bar would be without the turn.
    EXPECT_TRUE(PixelNear(AtCanvas(frame, 315, 640), kRed, 0));
    EXPECT_TRUE(PixelNear(AtCanvas(frame, 395, 560), kBackdrop, 0));

    // Pivot at the left end: a quarter turn points the bar up from the pivot.
    bar.Pivot = {0, 0.5f};
    frame = Draw(bar);
    // The bar now reaches from y 560 up to 760. A clockwise turn would cover y 440 instead, so the
    // pair of probes fixes the direction.
    EXPECT_TRUE(PixelNear(AtCanvas(frame, 315, 700), kRed, 0));
    EXPECT_TRUE(PixelNear(AtCanvas(frame, 315, 440), kBackdrop, 0));

    // 45 degrees with a textured quad (drawn as a general parallelogram).
    DrawCommand image = DrawCommand::MakeImage(SolidSprite(4, 4, kGreen), {315, 560}, {200, 20});
    image.Rotation = 45;
    frame = Draw(image);
    // The point (60, 60) from the centre is about 85 along the diagonal, inside the half length of
    // 100. Its mirror image below would be covered if the turn went clockwise.
    EXPECT_TRUE(PixelNear(AtCanvas(frame, 315 + 60, 560 + 60), kGreen, 0));
    EXPECT_TRUE(PixelNear(AtCanvas(frame, 315 + 60, 560 - 60), kBackdrop, 0));
}

TEST_F(RenderFixture, WorldSpaceGoesThroughTheCamera) {
    const auto sprite = SolidSprite(20, 20, kWhite);
    DrawList list;
    list.Add(DrawCommand::MakeSpriteRenderer(sprite, {0, 0}));
    OrthographicCamera camera;
    // A camera at the world origin shows that origin in the middle of the canvas, at (315, 560),
    // so the 20-unit sprite covers x from 305 to 325 and y from 550 to 570.
    camera.Position = {0, 0};
    Image frame = Draw(list, camera);
    EXPECT_TRUE(PixelNear(AtCanvas(frame, 306, 551), kWhite, 0));
    EXPECT_TRUE(PixelNear(AtCanvas(frame, 324, 569), kWhite, 0));
    EXPECT_TRUE(PixelNear(AtCanvas(frame, 327, 560), kBackdrop, 0));

    camera.OrthographicSize = 280;  // twice the zoom: 20 world units are 40 design units
    frame = Draw(list, camera);
    // The sprite is now 40 wide and covers 295 to 335, so 296 is just inside and 337 just outside.
    EXPECT_TRUE(PixelNear(AtCanvas(frame, 296, 541), kWhite, 0));
    EXPECT_TRUE(PixelNear(AtCanvas(frame, 337, 560), kBackdrop, 0));

    // Pixels per unit and the sprite's pivot size and place the renderer.
    auto pivoted = Sprite::Create(Texture::Solid(20, 20, kWhite), {0, 0, 20, 20}, {0, 0}, {}, 2);
    list.Clear();
    list.Add(DrawCommand::MakeSpriteRenderer(pivoted, {315, 560}));
    frame = Draw(list);
    // 20 pixels at 2 pixels per unit make 10 units, and the pivot at (0, 0) puts them up and to
    // the right of the position: x 315 to 325, y 560 to 570. A centred sprite would cover x 311,
    // and one at 1 pixel per unit x 326.
    EXPECT_TRUE(PixelNear(AtCanvas(frame, 324, 569), kWhite, 0));
    EXPECT_TRUE(PixelNear(AtCanvas(frame, 311, 560), kBackdrop, 0));
    EXPECT_TRUE(PixelNear(AtCanvas(frame, 326, 565), kBackdrop, 0));
}

TEST_F(RenderFixture, SlicedImagesKeepTheirBordersAndStretchTheMiddle) {
    // 32 x 32: an 8-pixel yellow frame around blue.
    std::vector<std::vector<Rgba8>> rows(32, std::vector<Rgba8>(32, kBlue));
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (x < 8 || y < 8 || x >= 24 || y >= 24) rows[y][x] = kYellow;
        }
    }
    auto sprite = Sprite::Create(Pattern(rows), {0, 0, 32, 32}, {0.5f, 0.5f}, {8, 8, 8, 8});
    DrawCommand panel = DrawCommand::MakeImage(sprite, {315, 560}, {200, 100});
    panel.Type = ImageType::Sliced;
    Image frame = Draw(panel);
    const float left = 215, bottom = 510;
    // The borders stay 8 units wide whatever the panel's size, so 4 from the left is yellow and 12
    // is blue. The probes near the right and top edges check the same width there: 195 and 95 are
    // in the border, 188 and 90 are not.
    EXPECT_TRUE(PixelNear(AtCanvas(frame, left + 4, bottom + 50), kYellow, 0));
    EXPECT_TRUE(PixelNear(AtCanvas(frame, left + 12, bottom + 50), kBlue, 0));
    EXPECT_TRUE(PixelNear(AtCanvas(frame, left + 195, bottom + 50), kYellow, 0));
    EXPECT_TRUE(PixelNear(AtCanvas(frame, left + 188, bottom + 50), kBlue, 0));
    EXPECT_TRUE(PixelNear(AtCanvas(frame, left + 100, bottom + 95), kYellow, 0));
    EXPECT_TRUE(PixelNear(AtCanvas(frame, left + 100, bottom + 90), kBlue, 0));

    // Simple mode stretches the borders with everything else.
    panel.Type = ImageType::Simple;
    frame = Draw(panel);
    // Stretched evenly, the 8 of 32 texture pixels become 50 of the 200 units, so the point 40
    // from the left is now inside the border.
    EXPECT_TRUE(PixelNear(AtCanvas(frame, left + 40, bottom + 50), kYellow, 0));

    panel.Type = ImageType::Sliced;
    panel.FillCenter = false;
    frame = Draw(panel);
    // Without its centre the panel draws the frame only and the backdrop shows through.
    EXPECT_TRUE(PixelNear(AtCanvas(frame, left + 100, bottom + 50), kBackdrop, 0));
    EXPECT_TRUE(PixelNear(AtCanvas(frame, left + 4, bottom + 50), kYellow, 0));

    // Smaller than its borders: the borders shrink to fit and meet.
    panel.FillCenter = true;
    panel.Size = {10, 10};
    // Two borders of 8 need 16 units but only 10 are there, so each shrinks to 5 and they meet at
    // the centre, with no blue between them. The panel ends at x 320 and must not spill to 321.
    frame = Draw(panel);
    EXPECT_TRUE(PixelNear(AtCanvas(frame, 315, 560), kYellow, 0));
    EXPECT_TRUE(PixelNear(AtCanvas(frame, 321, 560), kBackdrop, 0));
}

TEST_F(RenderFixture, SpriteRectsCountFromTheTopLeftAndUvRectsFromTheBottomLeft) {
    const auto texture = Pattern({{kRed, kGreen}, {kBlue, kWhite}});
    // The sprite rect is in texture pixels: {0, 0, 1, 1} is the left pixel of the top row, and {1,
    // 1, 1, 1} the right pixel of the second row.
    const Image topLeft =
        Draw(DrawCommand::MakeImage(Sprite::Create(texture, {0, 0, 1, 1}), {315, 560}, {50, 50}));
    EXPECT_TRUE(PixelNear(AtCanvas(topLeft, 315, 560), kRed, 0));
    const Image bottomRight =
        Draw(DrawCommand::MakeImage(Sprite::Create(texture, {1, 1, 1, 1}), {315, 560}, {50, 50}));
    EXPECT_TRUE(PixelNear(AtCanvas(bottomRight, 315, 560), kWhite, 0));

    // The UV rect is in fractions of the texture: {0, 0, 0.5, 0.5} is the lower left quarter, the
    // blue pixel, and starting at (0.5, 0.5) gives the upper right one, green.
    const Image uvBottomLeft =
        Draw(DrawCommand::MakeRawImage(texture, {0, 0, 0.5f, 0.5f}, {315, 560}, {50, 50}));
    EXPECT_TRUE(PixelNear(AtCanvas(uvBottomLeft, 315, 560), kBlue, 0));
    const Image uvTopRight =
        Draw(DrawCommand::MakeRawImage(texture, {0.5f, 0.5f, 0.5f, 0.5f}, {315, 560}, {50, 50}));
    EXPECT_TRUE(PixelNear(AtCanvas(uvTopRight, 315, 560), kGreen, 0));

    const Image whole = Draw(DrawCommand::MakeRawImage(texture, {0, 0, 1, 1}, {315, 560}, {100, 100}));
    EXPECT_TRUE(PixelNear(AtQuad(whole, 25, 75), kRed, 0));
    EXPECT_TRUE(PixelNear(AtQuad(whole, 75, 75), kGreen, 0));
    EXPECT_TRUE(PixelNear(AtQuad(whole, 25, 25), kBlue, 0));
    EXPECT_TRUE(PixelNear(AtQuad(whole, 75, 25), kWhite, 0));
}

TEST_F(RenderFixture, FlipsMirrorAboutThePivot) {
    const auto sprite = Sprite::FromTexture(Pattern({{kRed, kBlue}, {kGreen, kWhite}}));
    DrawCommand image = DrawCommand::MakeImage(sprite, {315, 560}, {100, 100});
    Image frame = Draw(image);
    EXPECT_TRUE(PixelNear(AtQuad(frame, 25, 75), kRed, 0));
    image.FlipX = true;
    frame = Draw(image);
    // The columns have changed places, so the upper left shows what was at the upper right.
    // Flipping y as well brings the lower right colour, white, to the same point.
    EXPECT_TRUE(PixelNear(AtQuad(frame, 25, 75), kBlue, 0));
    EXPECT_TRUE(PixelNear(AtQuad(frame, 25, 25), kWhite, 0));
    image.FlipY = true;
    frame = Draw(image);
    EXPECT_TRUE(PixelNear(AtQuad(frame, 25, 75), kWhite, 0));
    // Mirroring about a corner pivot moves the quad to the other side of it.
    image.FlipY = false;
    image.Pivot = {0, 0};
    frame = Draw(image);
    // FlipX is still set. The quad, which would cover x from 315 to 415, lies from 215 to 315, and
    // its red left column is now the one next to the pivot.
    EXPECT_TRUE(PixelNear(AtCanvas(frame, 290, 640), kRed, 0));
    EXPECT_TRUE(PixelNear(AtCanvas(frame, 230, 640), kBlue, 0));
    EXPECT_TRUE(PixelNear(AtCanvas(frame, 340, 640), kBackdrop, 0));
}

TEST_F(RenderFixture, PreserveAspectFitsTheSpriteInsideItsRectangle) {
    DrawCommand image = DrawCommand::MakeImage(SolidSprite(20, 10, kRed), {315, 560}, {100, 100});
    image.PreserveAspect = true;
    // A 20 x 10 sprite has twice its height as width, so in a 100 x 100 rectangle it becomes 100 x
    // 50 and covers y from 25 to 75. The probe at 27 is just inside.
    Image frame = Draw(image);
    EXPECT_TRUE(PixelNear(AtQuad(frame, 50, 50), kRed, 0));
    EXPECT_TRUE(PixelNear(AtQuad(frame, 50, 27), kRed, 0));
    EXPECT_TRUE(PixelNear(AtQuad(frame, 50, 20), kBackdrop, 0));
    EXPECT_TRUE(PixelNear(AtQuad(frame, 50, 80), kBackdrop, 0));
    // With the pivot at the bottom the spare height stays above.
    image.Pivot = {0.5f, 0};
    image.Position = {315, 510};
    frame = Draw(image);
    // Same rectangle as before, but the image now sits on its bottom edge and covers y from 0 to
    // 50.
    EXPECT_TRUE(PixelNear(AtQuad(frame, 50, 10), kRed, 0));
    EXPECT_TRUE(PixelNear(AtQuad(frame, 50, 60), kBackdrop, 0));
}

TEST_F(RenderFixture, ClipRectCutsDrawing) {
    DrawCommand rect = DrawCommand::MakeRect({315, 560}, {100, 100}, Color::FromRgba8(kRed));
    rect.Clip = true;
    // The clip is in canvas units, given as left, bottom, width and height; this one keeps the
    // left half of the quad.
    rect.ClipRect = {kQuadLeft, kQuadBottom, 50, 100};
    Image frame = Draw(rect);
    EXPECT_TRUE(PixelNear(AtQuad(frame, 25, 50), kRed, 0));
    EXPECT_TRUE(PixelNear(AtQuad(frame, 75, 50), kBackdrop, 0));
    // A radial fill takes the renderer's path; the clip holds there too.
    DrawCommand fan = DrawCommand::MakeImage(SolidSprite(4, 4, kGreen), {315, 560}, {100, 100});
    fan.Type = ImageType::Filled;
    fan.Method = FillMethod::Radial360;
    fan.Clip = true;
    // Here the clip keeps the lower half, so the probe at y 75 would be green only if the clip
    // were ignored.
    fan.ClipRect = {kQuadLeft, kQuadBottom, 100, 50};
    frame = Draw(fan);
    EXPECT_TRUE(PixelNear(AtQuad(frame, 50, 25), kGreen, 0));
    EXPECT_TRUE(PixelNear(AtQuad(frame, 50, 75), kBackdrop, 0));
}

TEST_F(RenderFixture, CommandsWithNothingToShowLeaveTheFrameAlone) {
    // The cleared surface alone is the reference; each command below is drawn by itself and must
    // give exactly this frame.
    const Image empty = Draw(DrawList{});
    std::vector<DrawCommand> commands;
    // In turn: fully transparent, no width, then an image, a raw image and a text without their
    // content.
    commands.push_back(DrawCommand::MakeRect({315, 560}, {100, 100}, {1, 0, 0, 0}));
    commands.push_back(DrawCommand::MakeRect({315, 560}, {0, 100}, Color::White()));
    commands.push_back(DrawCommand::MakeImage(nullptr, {315, 560}, {100, 100}));
    commands.push_back(DrawCommand::MakeRawImage(nullptr, {0, 0, 1, 1}, {315, 560}, {100, 100}));
    commands.push_back(
        DrawCommand::MakeText(nullptr, {315, 560}, {100, 100}, TextAnchor::MiddleCenter, Color::White()));
    DrawCommand clipped = DrawCommand::MakeRect({315, 560}, {100, 100}, Color::White());
    clipped.Clip = true;
    // The clip ends at (10, 10) and the quad starts at (265, 510), so they share no area.
    clipped.ClipRect = {0, 0, 10, 10};
    commands.push_back(clipped);
    DrawCommand offCanvas = DrawCommand::MakeRect({-500, -500}, {100, 100}, Color::White());
    commands.push_back(offCanvas);
    // Broken numbers: nothing is drawn and nothing is converted out of range.
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    commands.push_back(DrawCommand::MakeRect({nan, 560}, {100, 100}, Color::White()));
    commands.push_back(DrawCommand::MakeRect({315, 560}, {inf, 100}, Color::White()));
    commands.push_back(DrawCommand::MakeRect({1e30f, -1e30f}, {100, 100}, Color::White()));
    DrawCommand spun = DrawCommand::MakeRect({315, 560}, {100, 100}, Color::White());
    spun.Rotation = nan;
    commands.push_back(spun);
    DrawCommand nanClip = clipped;
    // Only the left edge is NaN; the other numbers would let the whole canvas through.
    nanClip.ClipRect = {nan, 0, 630, 1120};
    commands.push_back(nanClip);
    // Its left edge lies at 2.5e9, above the largest 32-bit int of about 2.1e9, and the radial
    // fill sends it down the renderer's path, not the blitter's.
    DrawCommand farFan = DrawCommand::MakeImage(SolidSprite(4, 4, kWhite), {3e9f, 560}, {1e9f, 100});
    farFan.Type = ImageType::Filled;
    farFan.Method = FillMethod::Radial360;
    commands.push_back(farFan);
    DrawCommand hugeTurned =
        DrawCommand::MakeImage(SolidSprite(4, 4, kWhite), {1e20f, 1e20f}, {1e20f, 1e20f});
    hugeTurned.Rotation = 33;
    commands.push_back(hugeTurned);
    // Whole images are compared, so a single stray pixel anywhere fails the test.
    for (const DrawCommand& command : commands) EXPECT_EQ(Draw(command), empty);
}

TEST(RenderSurface, TheSameListGivesTheSameBytesOnEveryTarget) {
    // Mixes what could differ between runs: translucent and rotated images, radial fills, a
    // gradient, sorting and text. Each call makes new textures, so two lists share no sprite.
    auto build = [](DrawList& list) {
        list.Add(DrawCommand::MakeRect({315, 560}, {630, 1120}, {0.2f, 0.3f, 0.4f, 1}, -10));
        auto sprite =
            Sprite::FromTexture(Pattern({{kRed, kGreen, kBlue}, {kWhite, kYellow, {0, 0, 0, 128}}}));
        // The step i varies the picture: orders cycle through 0, 1 and 2, each fourth image is a
        // radial fill (0, 0.4 and 0.8 full), and the tint's alpha climbs from 0.6 to 0.93.
        for (int i = 0; i < 12; ++i) {
            DrawCommand image = DrawCommand::MakeImage(sprite, {50.0f + 45 * i, 300.0f + 13 * i}, {60, 40},
                                                       i % 3, {1, 0.7f, 0.9f, 0.6f + 0.03f * i});
            image.Rotation = 7.5f * i;
            image.Type = i % 4 == 0 ? ImageType::Filled : ImageType::Simple;
            image.Method = FillMethod::Radial360;
            image.FillAmount = 0.1f * i;
            list.Add(image);
        }
        DrawCommand gradient = DrawCommand::MakeRect({315, 900}, {300, 60}, Color::White(), 2);
        gradient.SetHorizontalGradient({1, 0, 0, 0.5f}, {0, 0, 1, 1});
        gradient.Rotation = -12;
        list.Add(gradient);
        TextSettings settings;
        settings.TextFont = Font::ForLanguage(TextLanguage::English);
        settings.Size = 30;
        list.Add(DrawCommand::MakeText(TextCache::Shared().Get(settings, "Same <color=#FFC200>bytes</color>"),
                                       {315, 150}, {400, 60}, TextAnchor::MiddleCenter, Color::White(), 3));
    };
    DrawList list;
    build(list);
    Image first, second, again;
    {
        // Drawn twice on one target to show that a repeated frame gives the same bytes. The target
        // ends with this block, before the second one is created.
        auto a = RenderSurface::Create();
        a->Render(list);
        ASSERT_TRUE(a->ReadPixels(first));
        a->Render(list);
        ASSERT_TRUE(a->ReadPixels(again));
    }
    // A new target and a rebuilt list: equal content has to be enough, without the same texture
    // objects.
    auto b = RenderSurface::Create();
    DrawList rebuilt;
    build(rebuilt);
    b->Render(rebuilt);
    ASSERT_TRUE(b->ReadPixels(second));
    EXPECT_TRUE(first == second);
    EXPECT_TRUE(first == again);
}

TEST(RenderSurface, SteadyFramesRenderNoTextAgain) {
    auto target = RenderSurface::Create();
    TextSettings settings;
    settings.TextFont = Font::ForLanguage(TextLanguage::English);
    settings.Size = 24;
    DrawList list;
    // Builds the strings and commands anew on each call, as a running program would; only their
    // content stays the same, so the cache has to find the text by it.
    auto frame = [&] {
        list.Clear();
        for (int i = 0; i < 5; ++i) {
            const std::string text = "Label " + std::to_string(i) + " <color=#FF0000>red</color>";
            list.Add(DrawCommand::MakeText(TextCache::Shared().Get(settings, text), {315, 100.0f + 100 * i},
                                           {300, 50}, TextAnchor::MiddleCenter, Color::White()));
        }
        target->Render(list);
    };
    frame();
    // The counter belongs to the whole process and may already stand above zero, so only its
    // change counts. The first frame, which has to render the text, comes before the reading.
    const uint64_t rendered = TextLayout::RenderedRunCount();
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(TextLayout::RenderedRunCount(), rendered);
}

TEST(Texture, OutlivesTheTargetItWasDrawnOn) {
    auto texture = Texture::Solid(8, 8, kGreen);
    DrawCommand fan = DrawCommand::MakeImage(Sprite::FromTexture(texture), {315, 560}, {100, 100});
    fan.Type = ImageType::Filled;
    fan.Method = FillMethod::Radial360;  // drawn by SDL, so the texture is uploaded to the renderer
    DrawList list;
    list.Add(fan);
    // The target dies at the end of each round while the list still holds the texture, so the
    // second round has to draw it with a new renderer.
    for (int round = 0; round < 2; ++round) {
        auto target = RenderSurface::Create();
        target->Render(list);
        Image frame;
        ASSERT_TRUE(target->ReadPixels(frame));
        EXPECT_TRUE(PixelNear(AtCanvas(frame, 315, 580), kGreen, 0));
    }
    list.Clear();
    texture.reset();  // its copies went with their renderers; nothing is freed twice
}

namespace {

// Makes a folder named after the running test, so that tests do not share files. It must be called
// inside a test, as current_test_info() is null outside one, and the caller removes the folder.
std::filesystem::path TempDir() {
    auto dir = std::filesystem::temp_directory_path() /
               ("kiro_render_tests_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
    return dir;
}

// Gives the file's bytes unchanged, or an empty vector when it cannot be opened.
std::vector<char> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(Texture, LoadsPngAndSvgFromFilesAndMemory) {
    const auto dir = TempDir();
    Image source(3, 2, kRed);
    // One half-transparent pixel with uneven channels shows that colour and alpha come back
    // exactly, and that red and blue are not swapped.
    source.Set(2, 1, {1, 2, 3, 128});
    const std::string png = (dir / "a.png").string();
    ASSERT_TRUE(source.SavePng(png));

    auto texture = Texture::Load(png);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_EQ(texture->PixelAt(0, 0), kRed);
    EXPECT_EQ(texture->PixelAt(2, 1), (Rgba8{1, 2, 3, 128}));
    // The single pixel with alpha 128 is enough to make the texture count as not opaque.
    EXPECT_FALSE(texture->IsOpaque());
    const std::vector<char> bytes = ReadAll(png);
    auto fromMemory = Texture::LoadFromMemory(bytes.data(), bytes.size());
    ASSERT_TRUE(fromMemory);
    EXPECT_EQ(fromMemory->PixelAt(2, 1), texture->PixelAt(2, 1));

    const std::string svg = (dir / "b.svg").string();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the load below reads it. The green rectangle covers only the left half and leaves the
    // right half transparent.
    std::ofstream(svg) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
                       << R"(<rect x="0" y="0" width="20" height="20" fill="#00ff00"/></svg>)";
    auto vector = Texture::Load(svg);
    ASSERT_TRUE(vector);
    EXPECT_EQ(vector->Width(), 40);
    EXPECT_EQ(vector->PixelAt(10, 10), kGreen);
    EXPECT_EQ(vector->PixelAt(30, 10).A, 0);
    // A height of 0 is worked out from the width: 40 x 20 at a width of 80 gives 40.
    auto sized = Texture::LoadSvg(svg, 80, 0);
    ASSERT_TRUE(sized);
    EXPECT_EQ(sized->Width(), 80);
    EXPECT_EQ(sized->Height(), 40);

    std::string error;
    EXPECT_FALSE(Texture::Load((dir / "missing.png").string(), &error));
    // The message has to name the file, or a failed load could not be traced to it.
    EXPECT_NE(error.find("missing.png"), std::string::npos);
    const std::string garbage = (dir / "garbage.png").string();
    // Begins like a PNG and then breaks off into plain text, so the load has to fail on the
    // content of an existing file, not on a missing one.
    std::ofstream(garbage) << "\x89PNG not really";
    EXPECT_FALSE(Texture::Load(garbage, &error));
    EXPECT_FALSE(Texture::LoadFromMemory(nullptr, 0, &error));
    std::filesystem::remove_all(dir);
}

TEST(TextureCache, KeepsTexturesByPathAndWarnsOnceForAMissingOne) {
    const auto dir = TempDir();
    const std::string png = (dir / "icon.png").string();
    ASSERT_TRUE(Image(4, 4, kBlue).SavePng(png));
    std::vector<std::string> warnings;
    LogWriter previous = SetLogWriter([&](LogSeverity severity, std::string_view message) {
        if (severity == LogSeverity::Warning) warnings.emplace_back(message);
    });
    TextureCache cache;
    auto first = cache.GetTexture(png);
    ASSERT_TRUE(first);
    // The pointers are compared: the second request must return the same object, not an equal
    // copy.
    EXPECT_EQ(cache.GetTexture(png), first);
    auto sprite = cache.GetSprite(png);
    ASSERT_TRUE(sprite);
    // The sprite is built on the texture already cached, so the file is not held twice.
    EXPECT_EQ(sprite->SourceTexture, first);
    EXPECT_EQ(sprite->Rect, (RectI{0, 0, 4, 4}));
    EXPECT_EQ(cache.GetSprite(png), sprite);

    const std::string missing = (dir / "nope.png").string();
    // Two texture requests and one sprite request miss, yet only one warning may come, so the
    // failure itself has to be remembered by path.
    EXPECT_FALSE(cache.GetTexture(missing));
    EXPECT_FALSE(cache.GetTexture(missing));
    EXPECT_FALSE(cache.GetSprite(missing));
    // The writer refers to the local list of warnings, so the previous one goes back before the
    // results are checked.
    SetLogWriter(previous);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("nope.png"), std::string::npos);
    std::filesystem::remove_all(dir);
}

// The window backend. The "dummy" video driver gives a real SDL window and
// software renderer without a display, so these run everywhere.
namespace {

// Sets an environment variable for the length of a scope, or removes it when the value is null,
// and puts the earlier state back at the end. The name is kept as a pointer and must outlive the
// object; the tests pass literals.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        const char* old = std::getenv(name);
        // Remembers whether the variable existed at all, because one set to an empty string must
        // come back as empty and not vanish.
        _had = old != nullptr;
        // Copied as a string, since the later setenv may invalidate the pointer that getenv
        // returned.
        if (_had) _old = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (_had) {
            setenv(_name, _old.c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }

private:
    const char* _name;
    bool _had = false;
    std::string _old;
};

}  // namespace

TEST(Window, WithoutADisplayOpeningFailsWithAMessage) {
    // With a display at hand the window could really open, so the failure can only be tested where
    // there is none.
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "a display is available";
    // Removes the variable, so that a dummy driver chosen in the environment cannot make the
    // opening succeed.
    ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
    std::string error;
    auto window = Window::Open({}, error);
    EXPECT_FALSE(window);
    EXPECT_NE(error.find("cannot open a window"), std::string::npos) << error;
    // A failed opening must not leave SDL's video subsystem running.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

TEST(Window, LetterboxesTheCanvasAndMapsTheMouseBack) {
    // Declared before the window, so the variable is put back only after the window has been
    // destroyed.
    ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    WindowOptions options;
    options.Width = 450;
    options.Height = 600;
    std::string error;
    auto window = Window::Open(options, error);
    ASSERT_TRUE(window) << error;
    EXPECT_EQ(window->VideoDriver(), "dummy");
    EXPECT_FALSE(window->IsAccelerated());
    window->SetBarColor(Color::FromRgba8(kGreen));
    window->SetBackgroundColor(Color::FromRgba8(kBackdrop));
    DrawList list;
    list.Add(DrawCommand::MakeRect({315, 560}, {100, 100}, Color::FromRgba8(kRed)));
    window->Render(list);
    Image frame;
    // Read before Present, because SDL treats the back buffer's content as invalid once it has
    // been presented.
    ASSERT_TRUE(window->ReadPixels(frame, &error)) << error;
    window->Present();
    ASSERT_EQ(frame.Width(), 450);
    ASSERT_EQ(frame.Height(), 600);
    // Scale 600 / 1120: the canvas is 338 pixels wide, centred.
    EXPECT_EQ(window->Letterbox().Viewport, (RectI{56, 0, 338, 600}));
    // The left bar covers columns 0 to 55 and the right one 394 to 449, so 20 and 430 lie in the
    // bars.
    EXPECT_TRUE(PixelNear(frame.At(20, 300), kGreen, 0));
    EXPECT_TRUE(PixelNear(frame.At(430, 300), kGreen, 0));
    EXPECT_TRUE(PixelNear(frame.At(100, 50), kBackdrop, 0));
    EXPECT_TRUE(PixelNear(frame.At(225, 300), kRed, 0));
    // (225 - 56) / 0.5357 is about 315.5 and 300 / 0.5357 is 560, so the window's centre maps to
    // the canvas centre within a unit.
    const Vector2 centre = window->WindowToCanvas(225, 300);
    EXPECT_NEAR(centre.X, 315, 1);
    EXPECT_NEAR(centre.Y, 560, 1);

    // The quit request goes through SDL's own queue, the way a closed window would report it.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    int seen = 0;
    // The callback still sees the quit event, while the false result and CloseRequested tell the
    // caller to stop.
    EXPECT_FALSE(window->PumpEvents([&](const SDL_Event& e) { seen += e.type == SDL_QUIT; }));
    EXPECT_TRUE(window->CloseRequested());
    EXPECT_EQ(seen, 1);
}

TEST(Window, RendererPathMatchesTheHeadlessBlitter) {
    // The window draws every quad through SDL geometry; the headless target
    // blits most of them itself. Both must show the same picture.
    ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    WindowOptions options;
    // The window has the canvas size, so both pictures are at scale 1 and can be compared pixel by
    // pixel.
    options.Width = 630;
    options.Height = 1120;
    std::string error;
    auto window = Window::Open(options, error);
    ASSERT_TRUE(window) << error;
    auto surface = RenderSurface::Create();
    DrawList list;
    // Solid textures: the window filters linearly, the headless target takes the nearest texel.
    for (int i = 0; i < 8; ++i) {
        auto sprite = SolidSprite(4, 4,
                                  {static_cast<uint8_t>(30 * i), 200, static_cast<uint8_t>(255 - 30 * i),
                                   static_cast<uint8_t>(255 - 20 * i)});
        // The images step by 70 across and 90 up, more than their 64 x 48, so they do not overlap
        // one another. Their own alpha and the tint's both fall with i, which tests the product of
        // the two.
        list.Add(DrawCommand::MakeImage(sprite, {80.0f + 70 * i, 200.0f + 90 * i}, {64, 48}, 0,
                                        {1, 1 - 0.1f * i, 1, 1 - 0.05f * i}));
    }
    DrawCommand slanted = DrawCommand::MakeRect({315, 700}, {200, 30}, {0.9f, 0.5f, 0.1f, 0.7f});
    slanted.Rotation = 30;
    list.Add(slanted);
    DrawCommand gradient = DrawCommand::MakeRect({315, 1000}, {400, 80}, Color::White());
    gradient.SetVerticalGradient(Color::FromRgba8(kRed), Color::FromRgba8(kBlue));
    list.Add(gradient);
    window->Render(list);
    surface->Render(list);
    Image fromWindow, fromSurface;
    ASSERT_TRUE(window->ReadPixels(fromWindow));
    ASSERT_TRUE(surface->ReadPixels(fromSurface));
    PlatformTesting::ImageCompareOptions compare;
    // A pixel counts as different only when a channel is off by more than this, which leaves room
    // for rounding in blends and gradients.
    compare.ChannelTolerance = 4;
    compare.MaxDifferentPixels = 600;  // the two rasterisers may round a slanted edge differently
    compare.DiffPath = (std::filesystem::temp_directory_path() / "kiro_window_vs_surface_diff.png").string();
    const PlatformTesting::ImageCompareResult result =
        PlatformTesting::ImageCompare::Compare(fromWindow, fromSurface, compare);
    EXPECT_TRUE(result.Matches) << result.Message;
}
