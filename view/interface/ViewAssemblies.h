#pragma once

namespace Kiro::KiroSystem {
class AssemblyRegistry;
}

namespace Kiro::View {

// Registration of the view layer, called once by the executable at start (a
// second call adds nothing):
//   "ViewPassive"  the generated tables' implementation classes, the generated
//                  halves of the split components and of the nine screens, and
//                  the bus code of the view events,
//   "ViewCustom"   the hand-written halves with their members,
// and the layer's components, by their short class names, for templates; the
// controls, scroll lists and flipbook effects included (ViewWidgets.h).
void RegisterViewAssemblies(KiroSystem::AssemblyRegistry& registry);
}  // namespace Kiro::View
