#pragma once

#include <cstdint>

#include "platform/interface/Camera.h"
#include "platform/interface/DrawList.h"
#include "platform/interface/FrameDriver.h"
#include "platform/interface/RenderTarget.h"
#include "platform/interface/UIWalk.h"

namespace Platform {

class Scene;

// Draws the scene each frame. At the frame's Render step it walks the active
// scene (UIWalk), lets every graphic and renderer add its commands in drawing
// order, and renders the list to the installed target (a headless surface or
// a window) through the main camera, clearing to the camera's background
// colour. The list and the walk keep their storage, and graphics keep their
// layouts and meshes, so a steady frame allocates nothing.
class SceneRenderer {
public:
    static SceneRenderer& Process();

    // Not owned; it must outlive its installation (install null before it
    // goes). Without a target the list is still built.
    void SetTarget(IRenderTarget* target) { _target = target; }
    IRenderTarget* Target() const { return _target; }
    // Present the target after each frame (off for a caller that reads the
    // window's pixels before presenting).
    bool PresentAfterRender = true;

    // Builds the draw list of a scene without drawing it.
    void BuildDrawList(const Scene& scene);
    // Builds the list of the active scene and draws it to the target.
    void RenderFrame();
    // Draws the last frame's list into another target as well (a screenshot
    // of a window's frame at canvas size), with the main camera's background.
    void DrawLastFrame(IRenderTarget& target) const;

    const DrawList& LastDrawList() const { return _list; }
    const OrthographicCamera& LastCamera() const { return _camera; }
    uint64_t FramesRendered() const { return _frames; }

    // Hooks RenderFrame into the frame driver's Render step (once; again does nothing).
    void Attach(FrameDriver& driver);
    void Detach() { _hook = FrameDriver::ScopedHook(); }

private:
    SceneRenderer() = default;

    IRenderTarget* _target = nullptr;
    UIWalk _walk;
    DrawList _list;
    OrthographicCamera _camera;
    uint64_t _frames = 0;
    bool _backgroundSet = false;
    Color _background;
    FrameDriver::ScopedHook _hook;
};

}  // namespace Platform
