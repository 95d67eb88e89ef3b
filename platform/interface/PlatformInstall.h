#pragma once

namespace Platform {

// Registers everything of the platform in the process's registries, once per process (a second call adds
// nothing): the component types of the widgets and the animation, the resource readers of textures,
// sprites, fonts, materials, templates, animation clips and controllers and audio clips, and the frame hooks
// of the scene renderer and the pointer event system. The platform stands below the framework's assembly
// registry, so this is its counterpart of a layer's Register<Layer>Assemblies.
void InstallPlatform();

}  // namespace Platform
