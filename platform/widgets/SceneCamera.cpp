/*
 * Keeps one list of enabled cameras for all scenes and finds a scene's main camera in it: the
 * usable camera that was enabled first. OnEnable and OnDisable maintain the list, Main() searches
 * it, and MainFraming() turns the result into a view, or a default view when the scene has no
 * camera.
 */
#include "platform/interface/SceneCamera.h"

#include <algorithm>
#include <vector>

#include "platform/interface/DesignCanvas.h"
#include "platform/interface/GameObject.h"
#include "platform/interface/Ref.h"
#include "platform/interface/Scene.h"
#include "platform/interface/SceneRenderer.h"
#include "platform/interface/TemplateProperties.h"
#include "platform/interface/WidgetProperties.h"

namespace Platform {
namespace {

// Enabled cameras in the order they were enabled.
std::vector<Ref<SceneCamera>>& Cameras() {
    static std::vector<Ref<SceneCamera>> cameras;
    return cameras;
}

}  // namespace

OrthographicCamera SceneCamera::Framing() const {
    const Vector3 position = Transform().Position();
    OrthographicCamera camera;
    camera.Position = {position.X, position.Y};
    camera.OrthographicSize = _orthographicSize;
    return camera;
}

SceneCamera* SceneCamera::Main(const Scene& scene) {
    for (const Ref<SceneCamera>& entry : Cameras()) {
        SceneCamera* camera = entry.Get();
        // The list may hold handles to destroyed cameras and cameras of other scenes, so each
        // entry is checked before it can win.
        if (camera && &camera->Owner().OwnerScene() == &scene && camera->IsActiveAndEnabled() &&
            !camera->IsDestroying()) {
            return camera;
        }
    }
    return nullptr;
}

SceneCamera* SceneCamera::Main() {
    return Main(Scene::Active());
}

OrthographicCamera SceneCamera::MainFraming(const Scene& scene) {
    const SceneCamera* camera = Main(scene);
    return camera ? camera->Framing() : OrthographicCamera{};
}

int SceneCamera::PixelWidth() {
    const IRenderTarget* target = SceneRenderer::Process().Target();
    // With a render target the width is that of the letterboxed viewport; without one the design
    // size stands in.
    return target ? target->Letterbox().Viewport.Width : DesignCanvasWidth;
}

int SceneCamera::PixelHeight() {
    const IRenderTarget* target = SceneRenderer::Process().Target();
    return target ? target->Letterbox().Viewport.Height : DesignCanvasHeight;
}

void SceneCamera::OnEnable() {
    auto& cameras = Cameras();
    // Removing this camera first keeps it from being listed twice, and dead handles go in the same
    // pass. A camera enabled again moves to the end: with A, B listed, enabling A again gives B,
    // A, and B becomes the main one.
    std::erase_if(cameras, [this](const Ref<SceneCamera>& c) { return !c || c.Get() == this; });
    cameras.push_back(this);
}

void SceneCamera::OnDisable() {
    std::erase_if(Cameras(), [this](const Ref<SceneCamera>& c) { return !c || c.Get() == this; });
}

void SceneCamera::LoadProperties(const TemplateProperties& properties) {
    _orthographicSize = properties.GetFloat("orthographicSize", _orthographicSize);
    _background = WidgetProperties::GetColor(properties, "backgroundColor", _background);
}

}  // namespace Platform
