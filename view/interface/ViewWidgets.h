#pragma once

namespace Kiro::KiroSystem {
class AssemblyRegistry;
}

namespace Kiro::View {

// Registration of the view layer's controls, scroll lists and flipbook
// effects, called by the layer's registration (a second call adds nothing):
//   "ViewPassive"  the generated halves of ScrollGrowItems and ViewSpriteEffect,
//   "ViewCustom"   their hand-written halves,
// and, into the process's component registry, the components templates name:
// the controls ("UIPanelControl", "UIImageControl", "UIButtonControl",
// "UIInputFieldControl", "UILabelControl", "UIRawImageControl",
// "UISliderControl", "FieldImageControl"), "Animation", "Gradient",
// "ScrollGrowItems", "ScrollGrowItemsOld", "KiroEventTrigger",
// "SpriteEffectObject" and "ViewSpriteEffect".
void RegisterViewWidgetAssemblies(KiroSystem::AssemblyRegistry& registry);

// Forgets the process-wide state of the controls: the labels' two fonts (a new
// run, tests). The effect spawner and service are held in SS::SpriteEffect and
// SS::Inner::View, which the layer's ResetProcessState empties; the effects'
// pools belong to the service's scene object and go with it.
void ResetViewWidgetState();

}  // namespace Kiro::View
