#pragma once

namespace Kiro::KiroSystem {
class AssemblyRegistry;
}

namespace Kiro::Screens {

// Registers everything of the screens, once per process (a second call adds nothing): so far the generated
// lookup classes of the element tables, into "ViewPassive" beside the view layer's own. The screens'
// halves join here.
void RegisterScreensAssemblies(KiroSystem::AssemblyRegistry& registry);

}  // namespace Kiro::Screens
