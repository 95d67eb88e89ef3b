#pragma once

namespace Platform {
class GameObject;
}

namespace Brewvale {

// The part of the demo scene a window or a screenshot shows: a headline in the
// current language, a label in each of the four languages in its own font, a
// button that reacts to the pointer, plays a sound and shows the touch effect
// where it was pressed, a slider that moves by itself, and an animated image.
// The labels and the button are the view layer's controls. Needs the widgets,
// animation and the view layer started.
void AddVisibleDemo(Platform::GameObject& canvas);

}  // namespace Brewvale
