/*
 * Registers the view's widgets so that they can be made by name, and empties the fonts that labels
 * share. Two widgets, ScrollGrowItems and ViewSpriteEffect, are split into halves, which go to the
 * registry passed in; the component classes go to the process-wide ComponentRegistry.
 */
#include "view/interface/ViewWidgets.h"

#include <string>

#include "app/interface/PassiveHalf.h"
#include "base/interface/AssemblyRegistry.h"
#include "platform/interface/ComponentRegistry.h"
#include "view/interface/Animation.h"
#include "view/interface/FieldImageControl.h"
#include "view/interface/Gradient.h"
#include "view/interface/KiroEventTrigger.h"
#include "view/interface/ScrollGrowItemsOld.h"
#include "view/interface/ScrollGrowItems_Custom.h"
#include "view/interface/SpriteEffectObject.h"
#include "view/interface/UIButtonControl.h"
#include "view/interface/UIInputFieldControl.h"
#include "view/interface/UILabelControl.h"
#include "view/interface/UIRawImageControl.h"
#include "view/interface/UISliderControl.h"
#include "view/interface/ViewSpriteEffect_Custom.h"

namespace Kiro::View {

void RegisterViewWidgetAssemblies(KiroSystem::AssemblyRegistry& registry) {
    // ScrollGrowItems names its own passive class, while ViewSpriteEffect uses the template's
    // default. Each needs its custom half registered below as well.
    App::RegisterPassiveHalf<ScrollGrowItems, ScrollGrowItems_Passive>(registry);
    App::RegisterPassiveHalf<ViewSpriteEffect>(registry);
    App::RegisterCustomHalf<ScrollGrowItems, ScrollGrowItems_Custom>(registry);
    App::RegisterCustomHalf<ViewSpriteEffect, ViewSpriteEffect_Custom>(registry);

    Platform::ComponentRegistry& components = Platform::ComponentRegistry::Process();
    // No header named after this class or the next is included; both arrive through another
    // include above, so dropping one that looks unused can break these lines.
    components.Register<Contol::UIPanelControl>("UIPanelControl");
    components.Register<Contol::UIImageControl>("UIImageControl");
    components.Register<Contol::UIButtonControl>("UIButtonControl");
    components.Register<Contol::UIInputFieldControl>("UIInputFieldControl");
    components.Register<Contol::UILabelControl>("UILabelControl");
    components.Register<Contol::UIRawImageControl>("UIRawImageControl");
    components.Register<Contol::UISliderControl>("UISliderControl");
    components.Register<Contol::FieldImageControl>("FieldImageControl");
    components.Register<Contol::Gradient>("Gradient");
    // The first Animation is a namespace and the second the class in it, which is a plain
    // component and not a control.
    components.Register<Animation::Animation>("Animation");
    components.Register<KiroEventTrigger>("KiroEventTrigger");
    // A split widget takes its name from its Split description instead of a literal, so the two
    // cannot drift apart.
    components.Register<ScrollGrowItems>(std::string(ScrollGrowItems::Split.ShortName()));
    components.Register<ScrollGrowItemsOld>("ScrollGrowItemsOld");
    components.Register<SpriteEffectObject>("SpriteEffectObject");
    components.Register<ViewSpriteEffect>(std::string(ViewSpriteEffect::Split.ShortName()));
}

void ResetViewWidgetState() {
    // Static members, so they stay filled when the labels are destroyed and have to be emptied by
    // hand.
    Contol::UILabelControl::NanumGothicExtraBold.reset();
    Contol::UILabelControl::NotoSansKRBlack.reset();
}

}  // namespace Kiro::View
