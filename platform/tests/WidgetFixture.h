#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/interface/DesignCanvas.h"
#include "platform/interface/Image.h"
#include "platform/interface/Input.h"
#include "platform/interface/LanguageFonts.h"
#include "platform/interface/PlatformInstall.h"
#include "platform/interface/RenderSurface.h"
#include "platform/interface/SceneRenderer.h"
#include "platform/interface/UICanvas.h"
#include "platform/interface/UIEventSystem.h"
#include "platform/interface/UIImage.h"
#include "platform/interface/WidgetSupport.h"
#include "platform/testing/ImageCompare.h"
#include "platform/tests/SceneFixture.h"

namespace PlatformTesting {

// A scene test with the widgets installed, a headless 630 x 1120 target the
// scene renderer draws every frame into.
class WidgetTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Platform::InstallPlatform();
        std::string error;
        Surface = Platform::RenderSurface::Create(Platform::DesignCanvasWidth, Platform::DesignCanvasHeight,
                                                  &error);
        ASSERT_TRUE(Surface) << error;
        Surface->SetBackgroundColor(Platform::Color::FromRgba8(kBackdrop));
        Platform::SceneRenderer::Process().SetTarget(Surface.get());
    }

    // A root canvas covering the design canvas; its children placed by Box are in canvas units.
    Platform::UICanvas* MakeCanvas(const std::string& name, int sortingOrder = 0,
                                   Platform::CanvasRenderMode mode = Platform::CanvasRenderMode::Camera) {
        Platform::GameObject* object = Platform::GameObject::Create(name);
        object->Transform().SetSizeDelta({630, 1120});
        object->Transform().SetAnchoredPosition({315, 560});
        auto* canvas = object->AddComponent<Platform::UICanvas>();
        canvas->SetSortingOrder(sortingOrder);
        canvas->SetRenderMode(mode);
        return canvas;
    }

    // An object whose rectangle is `size` large with its centre at `centre`,
    // measured from the lower left of its parent's rectangle.
    Platform::GameObject* Box(Platform::GameObject* parent, const std::string& name, Platform::Vector2 centre,
                              Platform::Vector2 size) {
        Platform::GameObject* object = Platform::GameObject::Create(name, parent);
        object->Transform().SetAnchorMin({0, 0});
        object->Transform().SetAnchorMax({0, 0});
        object->Transform().SetSizeDelta(size);
        object->Transform().SetAnchoredPosition(centre);
        return object;
    }
    Platform::GameObject* Box(Platform::Component* parent, const std::string& name, Platform::Vector2 centre,
                              Platform::Vector2 size) {
        return Box(&parent->Owner(), name, centre, size);
    }

    // A plain coloured image (no sprite).
    Platform::UIImage* Panel(Platform::GameObject* parent, const std::string& name, Platform::Vector2 centre,
                             Platform::Vector2 size, Platform::Rgba8 color) {
        auto* image = Box(parent, name, centre, size)->AddComponent<Platform::UIImage>();
        image->SetColor(Platform::Color::FromRgba8(color));
        return image;
    }
    Platform::UIImage* Panel(Platform::Component* parent, const std::string& name, Platform::Vector2 centre,
                             Platform::Vector2 size, Platform::Rgba8 color) {
        return Panel(&parent->Owner(), name, centre, size, color);
    }

    // Runs a frame and reads what it drew.
    Platform::Image Frame() {
        Step();
        Platform::Image image;
        std::string error;
        EXPECT_TRUE(Surface->ReadPixels(image, &error)) << error;
        return image;
    }

    // The colour at a canvas point (the target is at scale 1; pixels count from the top).
    static Platform::Rgba8 At(const Platform::Image& frame, float x, float y) {
        return frame.At(static_cast<int>(x),
                        static_cast<int>(static_cast<float>(Platform::DesignCanvasHeight) - y));
    }

    // Pointer input through the real input path, one frame per event.
    void PointerDown(Platform::Vector2 at) { Pointer(Platform::PointerEventKind::Down, at); }
    void PointerMove(Platform::Vector2 at) { Pointer(Platform::PointerEventKind::Move, at); }
    void PointerUp(Platform::Vector2 at) { Pointer(Platform::PointerEventKind::Up, at); }
    void Tap(Platform::Vector2 at) {
        PointerDown(at);
        PointerUp(at);
    }
    void Pointer(Platform::PointerEventKind kind, Platform::Vector2 at) {
        Platform::Input::QueuePointer(kind, at);
        Step();
    }

    std::unique_ptr<Platform::RenderSurface> Surface;
};

}  // namespace PlatformTesting
