#pragma once

namespace Brewvale {

// Readers, widgets, animation and the executable's assemblies: once per process.
void InstallRuntime();

}  // namespace Brewvale
