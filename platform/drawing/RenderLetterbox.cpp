/*
 * Fits a canvas of fixed size into an output of another pixel size, using one scale for both axes
 * and splitting the spare space into equal bars. Compute makes the scale and viewport, and the two
 * conversions read them. Canvas Y grows upwards while pixel Y grows downwards, so converting a
 * point flips Y as well as scaling it.
 */
#include "platform/interface/RenderLetterbox.h"

#include <algorithm>
#include <cmath>

namespace Platform {

RenderLetterbox RenderLetterbox::Compute(int pixelWidth, int pixelHeight, int canvasWidth, int canvasHeight) {
    RenderLetterbox box;
    box.CanvasWidth = canvasWidth;
    box.CanvasHeight = canvasHeight;
    if (pixelWidth <= 0 || pixelHeight <= 0 || canvasWidth <= 0 || canvasHeight <= 0) return box;
    // An 800 x 600 canvas on a 1920 x 1080 output gives min(2.4, 1.8) = 1.8, so the viewport is
    // 1440 x 1080 at X 240, Y 0.
    const float scale = std::min(static_cast<float>(pixelWidth) / static_cast<float>(canvasWidth),
                                 static_cast<float>(pixelHeight) / static_cast<float>(canvasHeight));
    // The side that limits the scale fills the output exactly; the other is rounded.
    const int width =
        std::min(pixelWidth, static_cast<int>(std::lround(static_cast<float>(canvasWidth) * scale)));
    const int height =
        std::min(pixelHeight, static_cast<int>(std::lround(static_cast<float>(canvasHeight) * scale)));
    box.Scale = scale;
    box.Viewport = {(pixelWidth - width) / 2, (pixelHeight - height) / 2, width, height};
    return box;
}

Vector2 RenderLetterbox::PixelToCanvas(Vector2 pixel) const {
    if (Scale <= 0) return {};
    return {(pixel.X - static_cast<float>(Viewport.X)) / Scale,
            static_cast<float>(CanvasHeight) - (pixel.Y - static_cast<float>(Viewport.Y)) / Scale};
}

RectI RenderLetterbox::CanvasRectToPixels(const Rect& canvas) const {
    // std::clamp passes NaN through, and converting NaN to int is undefined, so such input ends
    // here as an empty rectangle.
    if (!std::isfinite(canvas.X) || !std::isfinite(canvas.Y) || !std::isfinite(canvas.Width) ||
        !std::isfinite(canvas.Height)) {
        return {Viewport.X, Viewport.Y, 0, 0};
    }
    const Vector2 a = CanvasToPixel({canvas.X, canvas.Y + canvas.Height});  // top-left
    const Vector2 b = CanvasToPixel({canvas.X + canvas.Width, canvas.Y});   // bottom-right
    // Clamped before conversion: a rectangle far off the output stays defined.
    auto px = [](float v) { return std::clamp(v, -1e7f, 1e7f); };
    // Rounding outwards keeps pixels that are only partly covered, and min/max put the corners in
    // order when a width or height is negative.
    int x0 = static_cast<int>(std::floor(px(std::min(a.X, b.X))));
    int y0 = static_cast<int>(std::floor(px(std::min(a.Y, b.Y))));
    int x1 = static_cast<int>(std::ceil(px(std::max(a.X, b.X))));
    int y1 = static_cast<int>(std::ceil(px(std::max(a.Y, b.Y))));
    x0 = std::max(x0, Viewport.X);
    y0 = std::max(y0, Viewport.Y);
    x1 = std::min(x1, Viewport.X + Viewport.Width);
    y1 = std::min(y1, Viewport.Y + Viewport.Height);
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace Platform
