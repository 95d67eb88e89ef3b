#pragma once

#include "platform/interface/DesignCanvas.h"
#include "platform/interface/Rect.h"

namespace Platform {

// Where the design canvas lands on an output of some pixel size: scaled
// uniformly as large as it fits, centred, with bars on the two sides that are
// left over. The mapping flips y: the canvas is y-up, pixels are y-down.
struct RenderLetterbox {
    RectI Viewport;   // pixels covered by the canvas
    float Scale = 0;  // pixels per design unit
    int CanvasWidth = DesignCanvasWidth;
    int CanvasHeight = DesignCanvasHeight;

    // An output of 0 pixels in either direction gives an empty viewport and scale 0.
    static RenderLetterbox Compute(int pixelWidth, int pixelHeight, int canvasWidth = DesignCanvasWidth,
                                   int canvasHeight = DesignCanvasHeight);

    Vector2 CanvasToPixel(Vector2 canvas) const {
        return {static_cast<float>(Viewport.X) + canvas.X * Scale,
                static_cast<float>(Viewport.Y) + (static_cast<float>(CanvasHeight) - canvas.Y) * Scale};
    }
    // Inverse of CanvasToPixel; points in the bars map outside 0..630 x 0..1120.
    Vector2 PixelToCanvas(Vector2 pixel) const;
    // The pixel rectangle a canvas rectangle covers, rounded outwards and kept inside the viewport.
    RectI CanvasRectToPixels(const Rect& canvas) const;
};

}  // namespace Platform
