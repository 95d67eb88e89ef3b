#pragma once

#include "platform/interface/DesignCanvas.h"
#include "platform/interface/Rect.h"

namespace Platform {

// The orthographic camera that frames world-space drawing (sprite renderers,
// mesh renderers) on the design canvas. World space is y-up like the canvas;
// the camera shows OrthographicSize world units above and below Position, so
// world point w lands at
//     canvas = (315, 560) + (w - Position) * (560 / OrthographicSize).
// With the default framing (Position (315, 560), size 560) world units are
// design units and the mapping is the identity.
struct OrthographicCamera {
    Vector2 Position{DesignCanvasWidth * 0.5f, DesignCanvasHeight * 0.5f};
    float OrthographicSize = DesignCanvasHeight * 0.5f;

    // Design units per world unit; 0 for a size that is not positive.
    float UnitsToCanvas() const {
        return OrthographicSize > 0 ? (DesignCanvasHeight * 0.5f) / OrthographicSize : 0.0f;
    }
    Vector2 WorldToCanvas(Vector2 world) const {
        const float k = UnitsToCanvas();
        return {DesignCanvasWidth * 0.5f + (world.X - Position.X) * k,
                DesignCanvasHeight * 0.5f + (world.Y - Position.Y) * k};
    }
    Vector2 CanvasToWorld(Vector2 canvas) const {
        const float k = UnitsToCanvas();
        if (k == 0) return Position;
        return {Position.X + (canvas.X - DesignCanvasWidth * 0.5f) / k,
                Position.Y + (canvas.Y - DesignCanvasHeight * 0.5f) / k};
    }
};

}  // namespace Platform
