#pragma once

#include "app/interface/ProcessState.h"

namespace Platform {
class GameObject;
}

namespace Kiro::SS::Inner {

// Holder of the behaviour root: the one scene object "BehaviorRoot" under
// which every framework component made by a creator is placed.
class App {
public:
    App() = delete;

    static constexpr const char* BehaviorRootName = "BehaviorRoot";

    // The stored root while it lives; otherwise the active scene object named
    // "BehaviorRoot", or a new empty one of that name, which is then stored.
    static Platform::GameObject* BehaviorRoot();

private:
    friend void ::Kiro::App::ResetProcessState();
    // Forgets the stored root.
    static void Reset();
};

}  // namespace Kiro::SS::Inner
