#pragma once

namespace Platform {

class ComponentRegistry;
class ResourceLoader;

// Makes animation available to the resource pack and to templates: the readers
// of AnimationClip files ("*.anim.json", AnimationClip.h) and AnimatorController
// files ("*.controller.json", AnimatorController.h) on the loader, and the
// "Animator" component on the registry (template properties in Animator.h).
// A controller's clips are loaded through the same loader. Called once at
// start-up; calling it again replaces the readers and empties their caches.
// A file that is not valid JSON, or does not follow its format, loads as null
// and the loader logs what is wrong and where.
void InstallAnimation(ResourceLoader& loader, ComponentRegistry& registry);
// With the process's loader and registry.
void InstallAnimation();

}  // namespace Platform
