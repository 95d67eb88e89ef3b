#pragma once

namespace Platform {

class ComponentRegistry;
class FrameDriver;
class ResourceLoader;

// Makes the widgets and renderers available to the resource pack, to
// templates and to the frame:
//   - the readers of textures (".png"), sprites (".sprite.json", see
//     SpriteResource.h), fonts (".ttf", ".ttc" with its ".face", see
//     FontResource.h) and materials (".material.json", see Material.h);
//   - the components by the names templates use: "Canvas", "CanvasGroup",
//     "RectMask2D", "Image", "RawImage", "Text", "Button", "EventTrigger",
//     "Slider", "ScrollRect", "InputField", "UIGradient", "Shadow", "Outline", "SpriteRenderer",
//     "MeshRenderer", "Camera";
//   - the scene renderer on the frame's Render step and the event system on
//     its pointer events.
// Called once at start-up; calling it again replaces the readers and the
// factories and leaves the hooks as they are.
void InstallWidgets(ResourceLoader& loader, ComponentRegistry& registry, FrameDriver& driver);
// With the process's loader, registry and frame driver.
void InstallWidgets();

}  // namespace Platform
