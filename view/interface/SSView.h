#pragma once

#include <memory>
#include <vector>

#include "app/interface/BehaviourRef.h"
#include "view/interface/InfoSystem.h"

namespace Kiro::View {
class ViewView;
class ViewViewGroup;
class IViewGroup;
class ViewSpriteEffect;
class SpriteEffectSpawn_AutoGen;
}  // namespace Kiro::View

namespace Kiro::SS {

// The holder through which every layer reaches the view layer's services. View
// start-up fills it once; nothing replaces a field afterwards. The components
// are weak handles: a destroyed one reads null.
class View {
public:
    View() = delete;

    static std::unique_ptr<::Kiro::View::InfoSystem> Info;
    // The view root service.
    static ::Kiro::App::BehaviourRef<::Kiro::View::ViewView> View_;
    // The screen registry.
    static ::Kiro::App::BehaviourRef<::Kiro::View::ViewViewGroup> ViewGroup;
};

// The typed spawner of the flipbook effects, one entry per effect module.
class SpriteEffect {
public:
    SpriteEffect() = delete;

    static std::shared_ptr<::Kiro::View::SpriteEffectSpawn_AutoGen> Spawn;
};

}  // namespace Kiro::SS

namespace Kiro::SS::Inner {

// The view layer's start-up state.
class View {
public:
    View() = delete;

    // False until the last step of view start-up.
    static bool IsViewInit;
    // Screens whose creation ran before view start-up ended; the screen registry
    // takes them over and empties the list when it starts.
    static std::vector<::Kiro::App::BehaviourRef<::Kiro::View::IViewGroup>> TempViewGroupStore;
    // The flipbook effect service.
    static ::Kiro::App::BehaviourRef<::Kiro::View::ViewSpriteEffect> ViewSpriteEffect;

    // Marks the layer as not initialised.
    static void StaticInit() { IsViewInit = false; }
};

}  // namespace Kiro::SS::Inner
