#pragma once

#include "platform/interface/FrameDriver.h"
#include "platform/interface/GameObject.h"
#include "platform/interface/Input.h"
#include "platform/interface/Ref.h"
#include "platform/interface/UIEventHandlers.h"
#include "platform/interface/UIWalk.h"

namespace Platform {

class Scene;
class UIGraphic;

// Turns the pointer events of each frame (they arrive at the frame's input
// step, before the update) into widget events, for one pointer:
//   down  the pointer hits the top-most raycast target under it: the
//         graphics under canvases, active and enabled, with RaycastTarget on,
//         not under a canvas group that lets presses through, inside their
//         masks, in reverse drawing order. From the hit upwards, the first
//         object with a pointer-down handler takes the press (else the first
//         with a click handler); the first with a drag handler that accepts
//         drags will take the drags. The selection moves to the pressed
//         object (a focused input field loses focus).
//   move  while pressed: once the pointer is DragThreshold units from the
//         press (at once when the drag handler asked), the drag begins; from
//         then on the press can no longer click, and an object that took the
//         press but not the drag is released (pointer-up) at that moment.
//         Every later move is a drag.
//   up    a last drag step to the release point, pointer-up to the object
//         that took the press, a click when the release hits that same
//         object's click handler and no drag began, and the end of the drag.
// Handlers run guarded: one that throws is logged and the event goes on.
class UIEventSystem {
public:
    static UIEventSystem& Process();

    // How far, in canvas units, the pointer moves before a drag begins.
    float DragThreshold = 10;

    void HandlePointer(const PointerEvent& event);
    // The top-most raycast target at a canvas point of the active scene; null when none.
    UIGraphic* Raycast(Vector2 canvasPoint);
    UIGraphic* Raycast(const Scene& scene, Vector2 canvasPoint);

    bool IsPressed() const { return _pressed; }
    // The event data of the present (or last) press.
    const UIPointerEventData& PointerData() const { return _data; }
    GameObject* Selected() const { return _selected.Get(); }
    void SetSelected(GameObject* object);

    // Forgets the press and the selection (a new run, tests).
    void Reset();

    // Hooks HandlePointer into the frame driver's pointer events (once; again does nothing).
    void Attach(FrameDriver& driver);
    void Detach() { _hook = FrameDriver::ScopedHook(); }

private:
    UIEventSystem() = default;

    void Down(Vector2 position);
    void Move(Vector2 position);
    void Up(Vector2 position);
    void BeginDrag();

    UIWalk _walk;
    UIPointerEventData _data;
    bool _pressed = false;
    Ref<GameObject> _selected;
    FrameDriver::ScopedHook _hook;
};

}  // namespace Platform
