#pragma once

namespace Platform {
class GameObject;
}

namespace Brewvale {

// A small scene that stands in for the game until it exists: components that
// trace their calls, so a headless trace shows the order of a frame, a routine
// that wakes each second, a button that reacts to taps and presses, and a key
// listener, and a framework component that posts on the event bus and sends a
// signal each second once the app layer is up. Builds it in the active scene
// (after the app layer's start-up) and returns its root ("Canvas").
Platform::GameObject* BuildDemoScene();

}  // namespace Brewvale
