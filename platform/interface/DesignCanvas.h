#pragma once

namespace Platform {

// Every screen is laid out on this portrait canvas; the render targets scale it to their pixels. Canvas
// coordinates are design units with the origin at the bottom-left corner, x to the right and y up, as in the
// scene.
inline constexpr int DesignCanvasWidth = 630;
inline constexpr int DesignCanvasHeight = 1120;

}  // namespace Platform
