/*
 * Reads the pointer in screen pixels and remembers the position and frame of the last touch. A
 * release is recognised by comparing that frame with the current one, so the object has to be
 * polled in every frame while the pointer is down.
 */
#include "view/interface/SingleTouch.h"

#include "platform/interface/DesignCanvas.h"
#include "platform/interface/FrameClock.h"
#include "platform/interface/Input.h"
#include "view/interface/InfoSystem.h"

namespace Kiro::View {

Platform::Vector2 PointerScreenPosition() {
    const ScreenPixels screen = CurrentScreenPixels();
    const Platform::Vector2 canvas = Platform::Input::PointerPosition();
    // Scales from the design canvas to the screen, so a pointer at half the canvas width lands at
    // half the screen width.
    return {canvas.X * static_cast<float>(screen.Width) / static_cast<float>(Platform::DesignCanvasWidth),
            canvas.Y * static_cast<float>(screen.Height) / static_cast<float>(Platform::DesignCanvasHeight)};
}

bool SingleTouch::IsTouching() {
    if (!Platform::Input::GetPointer()) return false;
    const Platform::Vector2 at = PointerScreenPosition();
    LastTouchPos = {at.X, at.Y, 0};
    LastTouchedFrame = static_cast<int32_t>(Platform::Frame().FrameCount());
    return true;
}

bool SingleTouch::IsTouchUp() {
    // Also records the touch while the pointer is down, so polling this method alone is enough.
    if (IsTouching()) return false;
    // A touch last seen in frame 41 reports its release in frame 42 only. Widening before the
    // addition avoids an overflow.
    return static_cast<int64_t>(LastTouchedFrame) + 1 == Platform::Frame().FrameCount();
}

Platform::Vector2 SingleTouch::Position() const {
    if (Platform::Input::GetPointer()) return PointerScreenPosition();
    return {LastTouchPos.X, LastTouchPos.Y};
}

}  // namespace Kiro::View
