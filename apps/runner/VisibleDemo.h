#pragma once

namespace Platform {
class GameObject;
}

namespace Brewvale {

// The part of the demo scene a window or a screenshot shows: a headline in the
// current language, a label in each of the four languages in its own font, a
// button that reacts to the pointer and plays a sound, a slider that moves by
// itself, and an animated image. Needs the widgets and animation installed.
void AddVisibleDemo(Platform::GameObject& canvas);

}  // namespace Brewvale
