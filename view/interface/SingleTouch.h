#pragma once

#include <cstdint>

#include "platform/interface/Vector2.h"
#include "platform/interface/Vector3.h"

namespace Kiro::View {

// The single-touch state the view services keep: touch 0 is the platform's
// pointer, its place in screen pixels (PointerScreenPosition).
struct SingleTouch {
    // The frame in which a touch was last seen.
    int32_t LastTouchedFrame = 0;
    // Where, in screen pixels (z 0).
    Platform::Vector3 LastTouchPos{0, 0, 0};

    // With a touch present: remembers its place and the frame, and answers true.
    bool IsTouching();
    // No touch now, and one was seen in the frame before.
    bool IsTouchUp();
    // The touch's place in screen pixels now, or the last one seen.
    Platform::Vector2 Position() const;
};

// The pointer's place in screen pixels: its design-canvas position over the
// part of the screen that the design canvas covers.
Platform::Vector2 PointerScreenPosition();

}  // namespace Kiro::View
