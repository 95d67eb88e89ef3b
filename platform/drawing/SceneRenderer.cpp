/*
 * Turns the active scene into a draw list once per frame and hands it to a render target.
 * BuildDrawList refills the stored list and camera, which DrawLastFrame can draw again to another
 * target without walking the scene. Attach ties RenderFrame to the driver's Render phase.
 */
#include "platform/interface/SceneRenderer.h"

#include <typeinfo>

#include "platform/interface/GuardedCall.h"
#include "platform/interface/Renderer2D.h"
#include "platform/interface/Scene.h"
#include "platform/interface/SceneCamera.h"
#include "platform/interface/UIGraphic.h"

namespace Platform {

SceneRenderer& SceneRenderer::Process() {
    static SceneRenderer renderer;
    return renderer;
}

void SceneRenderer::BuildDrawList(const Scene& scene) {
    _camera = SceneCamera::MainFraming(scene);
    _walk.Collect(scene, _camera);
    _list.Clear();
    UIDrawContext context;
    context.List = &_list;
    context.Camera = _camera;
    const auto& items = _walk.Items();
    // One context serves the whole walk, so each field that varies by item must be set again here
    // before the item adds its commands.
    for (uint32_t index : _walk.DrawOrder()) {
        const UIWalk::Item& item = items[index];
        context.SortingOrder = static_cast<int>(_walk.BatchRank(item));
        context.Space = item.World ? DrawSpace::World : DrawSpace::Canvas;
        context.Alpha = item.Alpha;
        context.Clip = item.Clip;
        context.ClipRect = item.ClipRect;
        if (UIGraphic* graphic = item.Graphic) {
            GuardedCall(typeid(*graphic), "AddDrawCommands", [&] { graphic->AddDrawCommands(context); });
        } else if (Renderer2D* renderer = item.Renderer) {
            GuardedCall(typeid(*renderer), "AddDrawCommands", [&] { renderer->AddDrawCommands(context); });
        }
    }
}

void SceneRenderer::RenderFrame() {
    const Scene& scene = Scene::Active();
    BuildDrawList(scene);
    ++_frames;
    // Without a target the list is still built and the frame counted; only drawing and presenting
    // are skipped.
    if (!_target) return;
    DrawLastFrame(*_target);
    if (PresentAfterRender) _target->Present();
}

void SceneRenderer::DrawLastFrame(IRenderTarget& target) const {
    if (const SceneCamera* camera = SceneCamera::Main(Scene::Active()))
        target.SetBackgroundColor(camera->BackgroundColor());
    target.Render(_list, _camera);
}

void SceneRenderer::Attach(FrameDriver& driver) {
    // A second Attach does nothing while a hook is held, so a frame is not rendered twice.
    if (_hook.Id() != 0) return;
    _hook = FrameDriver::ScopedHook(driver.AddPhaseHook(FramePhase::Render, [this] { RenderFrame(); }));
}

}  // namespace Platform
