// Pixel probes of small widget scenes drawn by the scene renderer into the
// headless target: placement, image modes, drawing order across canvases and
// renderers, groups, masks, the camera and vertex-colour gradients.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/interface/MeshRenderer.h"
#include "platform/interface/SceneCamera.h"
#include "platform/interface/SpriteRenderer.h"
#include "platform/interface/UICanvasGroup.h"
#include "platform/interface/UIGradient.h"
#include "platform/interface/UIOutline.h"
#include "platform/interface/UIRawImage.h"
#include "platform/interface/UIRectMask.h"
#include "platform/tests/WidgetFixture.h"

using namespace Platform;
using namespace PlatformTesting;

namespace {

// A texture painted pixel by pixel; rows count from the top, as in an image file.
std::shared_ptr<Texture> Painted(int width, int height, const std::function<Rgba8(int x, int y)>& paint) {
    std::vector<uint8_t> bytes;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgba8 c = paint(x, y);
            bytes.insert(bytes.end(), {c.R, c.G, c.B, c.A});
        }
    }
    return Texture::FromRgba(width, height, bytes.data());
}

class WidgetRenderTest : public PlatformTesting::WidgetTest {};

TEST_F(WidgetRenderTest, AnImageFillsItsRectangleWhereverItsParentsPutIt) {
    UICanvas* canvas = MakeCanvas("Canvas");
    Panel(canvas, "Plain", {100, 200}, {80, 60}, kRed);
    // A container scaled twice and turned a quarter: its child is twice as large, turned with it.
    GameObject* holder = Box(canvas, "Holder", {400, 700}, {0, 0});
    holder->Transform().SetLocalScale({2, 2, 1});
    holder->Transform().SetLocalEulerAngles({0, 0, 90});
    auto* turned = Box(holder, "Turned", {0, 0}, {40, 10})->AddComponent<UIImage>();
    turned->Transform().SetAnchorMin({0.5f, 0.5f});
    turned->Transform().SetAnchorMax({0.5f, 0.5f});
    turned->SetColor(Color::FromRgba8(kGreen));
    // A 2:1 sprite kept at its aspect in a square: 100 x 50 in the middle.
    auto* kept = Box(canvas, "Kept", {400, 200}, {100, 100})->AddComponent<UIImage>();
    kept->SetSprite(Sprite::FromTexture(Texture::Solid(20, 10, kBlue)));
    kept->SetPreserveAspect(true);

    const Image frame = Frame();
    EXPECT_TRUE(PixelNear(At(frame, 355, 220), kBlue));
    EXPECT_TRUE(PixelNear(At(frame, 400, 235), kBackdrop));
    EXPECT_TRUE(PixelNear(At(frame, 400, 165), kBackdrop));
    EXPECT_TRUE(PixelNear(At(frame, 100, 200), kRed));
    EXPECT_TRUE(PixelNear(At(frame, 62, 172), kRed));
    EXPECT_TRUE(PixelNear(At(frame, 145, 200), kBackdrop));
    EXPECT_TRUE(PixelNear(At(frame, 100, 235), kBackdrop));
    // 40 x 10 scaled to 80 x 20 and turned upright: 20 wide, 80 tall around (400, 700).
    EXPECT_TRUE(PixelNear(At(frame, 400, 735), kGreen));
    EXPECT_TRUE(PixelNear(At(frame, 400, 665), kGreen));
    EXPECT_TRUE(PixelNear(At(frame, 430, 700), kBackdrop));
    EXPECT_TRUE(PixelNear(At(frame, 400, 750), kBackdrop));
}

TEST_F(WidgetRenderTest, SlicedImagesKeepTheirCornersAndStretchTheRest) {
    // 30 x 30 with 10-pixel borders: red corners, green edges, blue centre.
    auto texture = Painted(30, 30, [](int x, int y) {
        const bool edgeX = x < 10 || x >= 20, edgeY = y < 10 || y >= 20;
        return edgeX && edgeY ? kRed : (edgeX || edgeY ? kGreen : kBlue);
    });
    auto sprite = Sprite::Create(texture, {0, 0, 30, 30}, {0.5f, 0.5f}, {10, 10, 10, 10});
    UICanvas* canvas = MakeCanvas("Canvas");
    auto* filled = Box(canvas, "Filled", {150, 300}, {200, 100})->AddComponent<UIImage>();
    filled->SetSprite(sprite);
    filled->SetType(ImageType::Sliced);
    auto* hollow = Box(canvas, "Hollow", {450, 300}, {200, 100})->AddComponent<UIImage>();
    hollow->SetSprite(sprite);
    hollow->SetType(ImageType::Sliced);
    hollow->SetFillCenter(false);
    // Borders drawn at half size: twice the pixels per unit.
    auto* fine = Box(canvas, "Fine", {150, 600}, {200, 100})->AddComponent<UIImage>();
    fine->SetSprite(sprite);
    fine->SetType(ImageType::Sliced);
    fine->SetPixelsPerUnitMultiplier(2);

    const Image frame = Frame();
    // Left 50..250, bottom 250..350 for the first.
    EXPECT_TRUE(PixelNear(At(frame, 55, 255), kRed));
    EXPECT_TRUE(PixelNear(At(frame, 245, 345), kRed));
    EXPECT_TRUE(PixelNear(At(frame, 150, 255), kGreen));  // bottom edge, stretched
    EXPECT_TRUE(PixelNear(At(frame, 55, 300), kGreen));   // left edge
    EXPECT_TRUE(PixelNear(At(frame, 150, 300), kBlue));
    EXPECT_TRUE(PixelNear(At(frame, 62, 300), kBlue));  // 12 units in: past the 10-unit border
    EXPECT_TRUE(PixelNear(At(frame, 450, 300), kBackdrop));
    EXPECT_TRUE(PixelNear(At(frame, 355, 345), kRed));
    // Half-size borders: 5 units of red at the corner, blue from 7 units in.
    EXPECT_TRUE(PixelNear(At(frame, 52, 552), kRed));
    EXPECT_TRUE(PixelNear(At(frame, 57, 600), kBlue));
}

TEST_F(WidgetRenderTest, FilledImagesShowTheirAmount) {
    struct Case {
        FillMethod Method;
        int Origin;
        float Amount;
        Vector2 Inside, Outside;  // offsets from the image's lower left (image is 100 x 100)
    };
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigins::Left, 0.25f, {10, 50}, {40, 50}},
        {FillMethod::Horizontal, FillOrigins::Right, 0.25f, {90, 50}, {60, 50}},
        {FillMethod::Vertical, FillOrigins::Bottom, 0.5f, {50, 30}, {50, 70}},
        {FillMethod::Vertical, FillOrigins::Top, 0.3f, {50, 90}, {50, 50}},
        // Half a turn clockwise from the bottom: the left half.
        {FillMethod::Radial360, FillOrigins::RadialBottom, 0.5f, {20, 50}, {80, 50}},
    };
    UICanvas* canvas = MakeCanvas("Canvas");
    std::vector<Vector2> corners;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Vector2 corner{20.0f + 120.0f * static_cast<float>(i), 500};
        corners.push_back(corner);
        // Without a sprite a gauge fills from plain white.
        UIImage* image = Panel(canvas, "Gauge", corner + Vector2{50, 50}, {100, 100}, kYellow);
        image->SetType(ImageType::Filled);
        image->SetFillMethod(cases[i].Method);
        image->SetFillOrigin(cases[i].Origin);
        image->SetFillAmount(cases[i].Amount);
    }
    const Image frame = Frame();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const Vector2 inside = corners[i] + cases[i].Inside, outside = corners[i] + cases[i].Outside;
        EXPECT_TRUE(PixelNear(At(frame, inside.X, inside.Y), kYellow));
        EXPECT_TRUE(PixelNear(At(frame, outside.X, outside.Y), kBackdrop));
    }
}

TEST_F(WidgetRenderTest, CanvasesAndRenderersDrawBySortingOrderThenHierarchy) {
    UICanvas* front = MakeCanvas("Front", 5);
    UICanvas* back = MakeCanvas("Back", 1);
    // Same place, the later canvas lower in order: the front canvas wins.
    Panel(front, "FrontPanel", {100, 100}, {60, 60}, kRed);
    Panel(back, "BackPanel", {100, 100}, {60, 60}, kGreen);
    // A nested canvas that overrides its order to 0 goes below the back canvas (1).
    auto* nested = Box(front, "Nested", {0, 0}, {0, 0})->AddComponent<UICanvas>();
    nested->Transform().SetAnchorMin({0, 0});
    nested->Transform().SetAnchorMax({1, 1});
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(0);
    Panel(nested, "NestedPanel", {250, 100}, {60, 60}, kBlue);
    Panel(back, "BackPanel2", {250, 100}, {60, 60}, kYellow);
    // A nested canvas without the override is part of its parent: it covers the back canvas.
    auto* inline_ = Box(front, "Inline", {0, 0}, {0, 0})->AddComponent<UICanvas>();
    inline_->Transform().SetAnchorMin({0, 0});
    inline_->Transform().SetAnchorMax({1, 1});
    inline_->SetSortingOrder(-50);
    Panel(inline_, "InlinePanel", {400, 100}, {60, 60}, kWhite);
    Panel(back, "BackPanel3", {400, 100}, {60, 60}, kBlack);
    // Within one canvas, the later sibling covers the earlier.
    Panel(back, "First", {550, 100}, {60, 60}, kRed);
    Panel(back, "Second", {550, 100}, {60, 60}, kBlue);
    // A sprite renderer at order 3 sits between the two canvases.
    auto sprite = Sprite::FromTexture(Texture::Solid(40, 40, kWhite));
    for (float x : {100.0f, 250.0f}) {
        auto* renderer = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
        renderer->Transform().SetAnchoredPosition({x, 300});
        renderer->SetSprite(sprite);
        renderer->SetSortingOrder(3);
    }
    Panel(front, "OverSprite", {100, 300}, {20, 20}, kRed);
    Panel(back, "UnderSprite", {250, 300}, {60, 60}, kGreen);

    const Image frame = Frame();
    EXPECT_TRUE(PixelNear(At(frame, 100, 100), kRed));
    EXPECT_TRUE(PixelNear(At(frame, 250, 100), kYellow));
    EXPECT_TRUE(PixelNear(At(frame, 400, 100), kWhite));
    EXPECT_TRUE(PixelNear(At(frame, 550, 100), kBlue));
    EXPECT_TRUE(PixelNear(At(frame, 100, 300), kRed));    // front canvas over the sprite
    EXPECT_TRUE(PixelNear(At(frame, 112, 300), kWhite));  // the sprite around it
    EXPECT_TRUE(PixelNear(At(frame, 250, 300), kWhite));  // the sprite over the back canvas
    EXPECT_TRUE(PixelNear(At(frame, 250, 325), kGreen));  // beyond the sprite's 40 units

    // Orders are read every frame.
    back->SetSortingOrder(10);
    EXPECT_TRUE(PixelNear(At(Frame(), 100, 100), kGreen));
}

TEST_F(WidgetRenderTest, WhatIsNotActiveEnabledAndUnderACanvasDrawsNothing) {
    UICanvas* canvas = MakeCanvas("Canvas");
    Panel(canvas, "Shown", {100, 100}, {50, 50}, kRed);
    Panel(canvas, "Hidden", {200, 100}, {50, 50}, kRed)->Owner().SetActive(false);
    Panel(canvas, "Disabled", {300, 100}, {50, 50}, kRed)->SetEnabled(false);
    GameObject* loose = GameObject::Create("Loose");
    loose->Transform().SetSizeDelta({50, 50});
    loose->Transform().SetAnchoredPosition({400, 100});
    loose->AddComponent<UIImage>()->SetColor(Color::FromRgba8(kRed));
    UICanvas* disabledCanvas = MakeCanvas("DisabledCanvas");
    Panel(disabledCanvas, "UnderDisabledCanvas", {500, 100}, {50, 50}, kRed);
    disabledCanvas->SetEnabled(false);

    const Image frame = Frame();
    EXPECT_EQ(SceneRenderer::Process().LastDrawList().Size(), 1u);
    EXPECT_TRUE(PixelNear(At(frame, 100, 100), kRed));
    for (float x : {200.0f, 300.0f, 400.0f, 500.0f})
        EXPECT_TRUE(PixelNear(At(frame, x, 100), kBackdrop)) << x;
}

TEST_F(WidgetRenderTest, CanvasGroupsFadeTheirSubtreeAndMasksCutIt) {
    UICanvas* canvas = MakeCanvas("Canvas");
    GameObject* faded = Box(canvas, "Faded", {0, 0}, {0, 0});
    faded->AddComponent<UICanvasGroup>()->SetAlpha(0.5f);
    GameObject* inner = Box(faded, "Inner", {0, 0}, {0, 0});
    inner->AddComponent<UICanvasGroup>()->SetAlpha(0.5f);
    Panel(faded, "Half", {100, 100}, {50, 50}, kWhite);
    Panel(inner, "Quarter", {200, 100}, {50, 50}, kWhite);

    GameObject* viewport = Box(canvas, "Viewport", {400, 400}, {100, 100});
    viewport->AddComponent<UIRectMask>();
    Panel(viewport, "Wide", {50, 50}, {300, 60}, kGreen);

    const Image frame = Frame();
    const auto mix = [](float a) {
        return Rgba8{static_cast<uint8_t>(10 + (255 - 10) * a + 0.5f),
                     static_cast<uint8_t>(20 + (255 - 20) * a + 0.5f),
                     static_cast<uint8_t>(30 + (255 - 30) * a + 0.5f), 255};
    };
    EXPECT_TRUE(PixelNear(At(frame, 100, 100), mix(0.5f), 3));
    EXPECT_TRUE(PixelNear(At(frame, 200, 100), mix(0.25f), 3));
    EXPECT_TRUE(PixelNear(At(frame, 400, 400), kGreen));
    EXPECT_TRUE(PixelNear(At(frame, 445, 400), kGreen));
    EXPECT_TRUE(PixelNear(At(frame, 460, 400), kBackdrop));  // cut at the viewport's right edge (450)
    EXPECT_TRUE(PixelNear(At(frame, 340, 400), kBackdrop));
}

TEST_F(WidgetRenderTest, TheCameraFramesCameraCanvasesAndRenderersButNotOverlays) {
    UICanvas* screen = MakeCanvas("Screen");
    Panel(screen, "Centre", {315, 560}, {100, 100}, kRed);
    UICanvas* overlay = MakeCanvas("Overlay", -100, CanvasRenderMode::Overlay);
    overlay->Transform().SetAnchoredPosition({5000, 5000});  // kept on the design canvas whatever it says
    Panel(overlay, "Badge", {30, 30}, {40, 40}, kBlue);
    UICanvas* parked = MakeCanvas("Parked");
    parked->Transform().SetAnchoredPosition({2315, 560});
    Panel(parked, "ParkedCentre", {315, 560}, {100, 100}, kGreen);
    auto* camera = GameObject::Create("Camera")->AddComponent<SceneCamera>();
    camera->Transform().SetAnchoredPosition({315, 560});
    camera->SetBackgroundColor(Color::FromRgba8(kBlack));

    Image frame = Frame();
    EXPECT_TRUE(PixelNear(At(frame, 315, 560), kRed));
    EXPECT_TRUE(PixelNear(At(frame, 30, 30), kBlue));
    EXPECT_TRUE(PixelNear(At(frame, 200, 200), kBlack));  // the camera's background

    // Zoomed out twice: the centre panel is half as large.
    camera->SetOrthographicSize(1120);
    frame = Frame();
    EXPECT_TRUE(PixelNear(At(frame, 315 + 20, 560), kRed));
    EXPECT_TRUE(PixelNear(At(frame, 315 + 30, 560), kBlack));
    EXPECT_TRUE(PixelNear(At(frame, 30, 30), kBlue));

    // Looking at the parking place: the parked screen is there, the overlay stays.
    camera->SetOrthographicSize(560);
    camera->Transform().SetAnchoredPosition({2315, 560});
    frame = Frame();
    EXPECT_TRUE(PixelNear(At(frame, 315, 560), kGreen));
    EXPECT_TRUE(PixelNear(At(frame, 30, 30), kBlue));
}

TEST_F(WidgetRenderTest, RenderersDrawInWorldUnitsThroughTheCamera) {
    auto* camera = GameObject::Create("Camera")->AddComponent<SceneCamera>();
    camera->Transform().SetAnchoredPosition({0, 0});
    camera->SetOrthographicSize(280);  // 2 canvas units per world unit, world origin at the canvas centre

    auto* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    sprite->SetSprite(Sprite::FromTexture(Texture::Solid(20, 20, kRed)));
    sprite->Transform().SetAnchoredPosition({-100, 0});

    // Top half red, bottom half green; a floor tile stood upright shows its top at the top.
    auto texture = Painted(2, 2, [](int, int y) { return y == 0 ? kRed : kGreen; });
    auto* mesh = GameObject::Create("Mesh")->AddComponent<MeshRenderer>();
    mesh->SetPlane(QuadPlane::XZ);
    mesh->SetSize({50, 40});
    mesh->SetMainTexture(texture);
    mesh->Transform().SetAnchoredPosition({100, 0});
    mesh->Transform().SetLocalEulerAngles({-90, 0, 0});

    const Image frame = Frame();
    // The sprite: 20 world units = 40 canvas units around (115, 560).
    EXPECT_TRUE(PixelNear(At(frame, 115 - 18, 560), kRed));
    EXPECT_TRUE(PixelNear(At(frame, 115 + 25, 560), kBlack));
    // The tile: 100 x 80 canvas units around (515, 560).
    EXPECT_TRUE(PixelNear(At(frame, 515, 560 + 30), kRed));
    EXPECT_TRUE(PixelNear(At(frame, 515, 560 - 30), kGreen));
    EXPECT_TRUE(PixelNear(At(frame, 515 + 45, 560 - 30), kGreen));
    EXPECT_TRUE(PixelNear(At(frame, 515, 560 + 45), kBlack));
}

TEST_F(WidgetRenderTest, RawImagesShowThePartTheirUvRectPicks) {
    auto texture = Painted(2, 1, [](int x, int) { return x == 0 ? kRed : kGreen; });
    UICanvas* canvas = MakeCanvas("Canvas");
    auto* whole = Box(canvas, "Whole", {100, 100}, {100, 50})->AddComponent<UIRawImage>();
    whole->SetTexture(texture);
    auto* right = Box(canvas, "Right", {300, 100}, {100, 50})->AddComponent<UIRawImage>();
    right->SetTexture(texture);
    right->SetUvRect({0.5f, 0, 0.5f, 1});
    const Image frame = Frame();
    EXPECT_TRUE(PixelNear(At(frame, 60, 100), kRed));
    EXPECT_TRUE(PixelNear(At(frame, 140, 100), kGreen));
    EXPECT_TRUE(PixelNear(At(frame, 260, 100), kGreen));
    EXPECT_TRUE(PixelNear(At(frame, 340, 100), kGreen));
}

TEST_F(WidgetRenderTest, GradientsColourTheCornersOfImages) {
    UICanvas* canvas = MakeCanvas("Canvas");
    UIImage* vertical = Panel(canvas, "Vertical", {100, 300}, {100, 200}, kWhite);
    auto* up = vertical->Owner().AddComponent<UIGradient>();
    up->SetBlendMode(UIGradient::Blend::Override);
    up->SetColors(Color::FromRgba8(kRed), Color::FromRgba8(kBlue));
    UIImage* horizontal = Panel(canvas, "Horizontal", {400, 300}, {200, 100}, {255, 255, 0, 255});
    auto* across = horizontal->Owner().AddComponent<UIGradient>();
    across->SetDirection(UIGradient::Direction::Horizontal);  // Multiply: black to white over yellow

    Image frame = Frame();
    EXPECT_TRUE(PixelNear(At(frame, 100, 201), kRed, 6));
    EXPECT_TRUE(PixelNear(At(frame, 100, 398), kBlue, 6));
    EXPECT_TRUE(PixelNear(At(frame, 100, 300), {128, 0, 127, 255}, 3));
    EXPECT_TRUE(PixelNear(At(frame, 301, 300), kBlack, 6));
    EXPECT_TRUE(PixelNear(At(frame, 498, 300), {255, 255, 0, 255}, 6));
    EXPECT_TRUE(PixelNear(At(frame, 400, 300), {128, 128, 0, 255}, 3));

    // Switching the effect off rebuilds the mesh in the image's own colour.
    up->SetEnabled(false);
    frame = Frame();
    EXPECT_TRUE(PixelNear(At(frame, 100, 201), kWhite));
    EXPECT_TRUE(PixelNear(At(frame, 100, 398), kWhite));
}

TEST_F(WidgetRenderTest, ShadowsAndOutlinesDrawCopiesBehindTheGraphic) {
    UICanvas* canvas = MakeCanvas("Canvas");
    UIImage* shadowed = Panel(canvas, "Shadowed", {100, 100}, {40, 40}, kWhite);
    auto* shadow = shadowed->Owner().AddComponent<UIShadow>();
    shadow->SetEffectColor(Color::FromRgba8(kRed));
    shadow->SetEffectDistance({10, -10});
    // Turned a quarter: the offset turns with it, to (10, 10) on the canvas.
    UIImage* turned = Panel(canvas, "Turned", {300, 100}, {40, 40}, kWhite);
    turned->Transform().SetLocalEulerAngles({0, 0, 90});
    auto* turnedShadow = turned->Owner().AddComponent<UIShadow>();
    turnedShadow->SetEffectColor(Color::FromRgba8(kRed));
    turnedShadow->SetEffectDistance({10, -10});
    UIImage* outlined = Panel(canvas, "Outlined", {500, 100}, {40, 40}, kWhite);
    auto* outline = outlined->Owner().AddComponent<UIOutline>();
    outline->SetEffectColor(Color::FromRgba8(kBlue));
    outline->SetEffectDistance({5, 5});

    const Image frame = Frame();
    EXPECT_TRUE(PixelNear(At(frame, 100, 100), kWhite));
    EXPECT_TRUE(PixelNear(At(frame, 125, 85), kRed));
    EXPECT_TRUE(PixelNear(At(frame, 75, 115), kBackdrop));
    EXPECT_TRUE(PixelNear(At(frame, 325, 125), kRed));
    EXPECT_TRUE(PixelNear(At(frame, 325, 75), kBackdrop));
    EXPECT_TRUE(PixelNear(At(frame, 500, 100), kWhite));
    for (Vector2 p : {Vector2{477, 100}, Vector2{523, 100}, Vector2{500, 123}, Vector2{500, 77}}) {
        EXPECT_TRUE(PixelNear(At(frame, p.X, p.Y), kBlue)) << p.X << ", " << p.Y;
    }
    EXPECT_EQ(SceneRenderer::Process().LastDrawList().Size(), 3u + 2u + 4u);
}

TEST_F(WidgetRenderTest, SettingTheSameColourRebuildsNothing) {
    UICanvas* canvas = MakeCanvas("Canvas");
    UIImage* image = Panel(canvas, "Image", {100, 100}, {50, 50}, kRed);
    image->Owner().AddComponent<UIGradient>();
    Step();
    const uint64_t built = image->MeshRebuildCount();
    for (int i = 0; i < 5; ++i) {
        image->SetColor(Color::FromRgba8(kRed));
        Step();
    }
    EXPECT_EQ(image->MeshRebuildCount(), built);
    image->SetColor(Color::FromRgba8(kGreen));
    Step(3);
    EXPECT_EQ(image->MeshRebuildCount(), built + 1);
    // A new size is a new mesh too.
    image->Transform().SetSizeDelta({60, 50});
    Step(2);
    EXPECT_EQ(image->MeshRebuildCount(), built + 2);
}

}  // namespace
