#pragma once

#include <cstdint>
#include <functional>

#include "platform/interface/Vector2.h"
#include "platform/interface/Vector3.h"

namespace Kiro::View {

// The design resolution of the view layer, the parking grid of hidden screens
// and the camera figures view start-up computes from the screen's pixel size.
// One instance lives in SS::View::Info.
struct InfoSystem {
    // The portrait design canvas, in units.
    int32_t ResolutionWidth = 630;
    int32_t ResolutionHeight = 1120;
    // Hidden screens park off camera on a grid: GroupMaxRow places a row,
    // GroupRowLine apart; rows GroupColumnLine apart.
    int32_t GroupRowLine = 2000;
    int32_t GroupColumnLine = -3000;
    int32_t GroupMaxRow = 5;
    // The screen is relatively wider than the design canvas.
    bool IsVerticalBigRate = false;
    // Design to screen for a relatively taller screen; 0 for a wider one.
    float ScreenScale = 0;
    // The camera's orthographic size over 6, the size of the flipbook effects.
    float EffectScale = 0;
    Platform::Vector3 EffectScaleVector3{0, 0, 0};
    // Not filled: the view root service keeps its own mapping.
    Platform::Vector2 AddPosition{0, 0};
    Platform::Vector2 MulPosition{0, 0};
};

// A screen size in pixels.
struct ScreenPixels {
    int32_t Width = 0;
    int32_t Height = 0;
};

// The size the view layer frames itself by: the given one, or the design size
// when either side is not positive (a minimised window reports 0 x 0), so that
// no division by zero reaches the camera or the mapping.
ScreenPixels UsableScreenPixels(int32_t width, int32_t height);

// The screen's pixel size, made usable: by default the size of the part of the
// output the design canvas covers (Platform::SceneCamera::PixelWidth, PixelHeight).
ScreenPixels CurrentScreenPixels();

using ScreenPixelsSource = std::function<ScreenPixels()>;
// Replaces where the screen's size comes from (tests, other platforms); null
// restores the platform's. Returns the previous source.
ScreenPixelsSource SetScreenPixelsSource(ScreenPixelsSource source);

}  // namespace Kiro::View
