#pragma once

#include <cstdint>

namespace Kiro::View {

// How one flipbook effect is spawned. Every field at 0 (or false) keeps the
// template's own way: one loop at its frame time, its rotation, scale and
// depth, drawn at sorting order 100, starting at once.
struct SpriteEffectOption {
    // Extra degrees about the template's first Euler axis (a turn in the screen's plane).
    int32_t Deg = 0;
    // Seconds of game time before the first frame shows.
    float StartDelayTime = 0;
    // Playback speed; at or below 0.000001 it counts as 1.
    float AnimationTimeScale = 0;
    // Below 2 it counts as 1.
    int32_t LoopCount = 0;
    // Factors on the template's x and z scale (z is the quad's vertical axis
    // once turned); at or below 0.000001 each counts as 1.
    float ScaleX = 0;
    float ScaleY = 0;
    // Negate the x or the z scale.
    bool FlipX = false;
    bool FlipY = false;
    // Show the frames from last to first.
    bool PlayReverse = false;
    // The instance's local z, applied when greater than 0.001.
    float zPos = 0;
    // The renderer's sorting order; 0 gives 100.
    int32_t OrderLayer = 0;
};

}  // namespace Kiro::View
