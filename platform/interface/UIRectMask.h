#pragma once

#include "platform/interface/Component.h"

namespace Platform {

// Cuts the drawing of everything below its object to its rectangle, and lets
// presses hit only what is inside it: the viewport of a scroll view. The cut
// is the axis-aligned canvas rectangle around its corners; nested masks
// intersect. Its own object's graphic is not cut.
class UIRectMask : public Component {};

}  // namespace Platform
