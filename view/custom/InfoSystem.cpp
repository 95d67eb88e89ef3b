/*
 * Gives the screen size in pixels, taken from a replaceable source function when one is set and
 * from the scene camera otherwise; both answers pass through the same fallback for unusable sizes.
 */
#include "view/interface/InfoSystem.h"

#include "platform/interface/SceneCamera.h"

namespace Kiro::View {

ScreenPixels UsableScreenPixels(int32_t width, int32_t height) {
    // One bad side replaces both, so 1920 by 0 gives the whole design resolution and not a mixed
    // pair.
    if (width <= 0 || height <= 0) {
        const InfoSystem design;
        return {design.ResolutionWidth, design.ResolutionHeight};
    }
    return {width, height};
}

namespace {

ScreenPixelsSource& Source() {
    static ScreenPixelsSource source;
    return source;
}

}  // namespace

ScreenPixels CurrentScreenPixels() {
    if (const ScreenPixelsSource& source = Source()) {
        const ScreenPixels given = source();
        return UsableScreenPixels(given.Width, given.Height);
    }
    return UsableScreenPixels(Platform::SceneCamera::PixelWidth(), Platform::SceneCamera::PixelHeight());
}

// Returns the old source so that a caller can put it back; setting an empty one returns to the
// camera size.
ScreenPixelsSource SetScreenPixelsSource(ScreenPixelsSource source) {
    ScreenPixelsSource previous = std::move(Source());
    Source() = std::move(source);
    return previous;
}

}  // namespace Kiro::View
