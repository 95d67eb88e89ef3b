#pragma once

namespace Brewvale {

// The process state of every layer the executable links, reset the highest layer first: a run starts and
// ends with each, and so do the tests that run the game in their process.
void ResetAllProcessState();

// Registers everything of every layer the executable links, once per process (a second call adds nothing):
// the platform's component types, readers and frame hooks, then the assemblies of the app layer, the
// resource catalogue and the view layer.
void RegisterAllAssemblies();

}  // namespace Brewvale
