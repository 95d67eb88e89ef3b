/*
 * Registers the view classes with the assembly registry in a fixed sequence: generated classes,
 * passive halves, custom halves, then widgets. Two of the classes are also entered in a separate
 * component registry.
 */
#include "view/interface/ViewAssemblies.h"

#include "app/interface/PassiveHalf.h"
#include "base/interface/AssemblyRegistry.h"
#include "platform/interface/ComponentRegistry.h"
#include "view/generated/ViewPassive.h"
#include "view/interface/ViewCommunityImpl.h"
#include "view/interface/ViewGroupModuleControl_Custom.h"
#include "view/interface/ViewGroupPassive.h"
#include "view/interface/ViewGroupPopupControl_Custom.h"
#include "view/interface/ViewViewGroup_Custom.h"
#include "view/interface/ViewView_Custom.h"
#include "view/interface/ViewWidgets.h"

namespace Kiro::View {

void RegisterViewAssemblies(KiroSystem::AssemblyRegistry& registry) {
    Generated::RegisterViewPassive(registry);
    App::RegisterPassiveHalf<ViewView>(registry);
    App::RegisterPassiveHalf<ViewViewGroup, ViewViewGroup_Passive>(registry);
    App::RegisterPassiveHalf<ViewGroupModuleControl>(registry);
    App::RegisterPassiveHalf<ViewGroupPopupControl>(registry);
    ViewGroup::RegisterScreenPassiveHalves(registry);
    // Runs after the generated registration and adds only types not found in ViewPassive, so
    // classes already entered there stay as they are.
    Inner::Community::RegisterCommunityClasses(registry);

    // The custom halves pair up with the same four classes whose passive halves were registered
    // above.
    App::RegisterCustomHalf<ViewView, ViewView_Custom>(registry);
    App::RegisterCustomHalf<ViewViewGroup, ViewViewGroup_Custom>(registry);
    App::RegisterCustomHalf<ViewGroupModuleControl, ViewGroupModuleControl_Custom>(registry);
    App::RegisterCustomHalf<ViewGroupPopupControl, ViewGroupPopupControl_Custom>(registry);

    RegisterViewWidgetAssemblies(registry);

    // This registry belongs to the process and not to the caller, so these entries do not go into
    // the registry argument.
    Platform::ComponentRegistry& components = Platform::ComponentRegistry::Process();
    components.Register<ViewView>(std::string(ViewView::Split.ShortName()));
    components.Register<ViewViewGroup>(std::string(ViewViewGroup::Split.ShortName()));
}

}  // namespace Kiro::View
