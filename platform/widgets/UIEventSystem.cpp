/*
 * Turns raw pointer events into presses, clicks, drags and selection changes on scene objects.
 * Attach() hooks HandlePointer() into the frame driver; Down() raycasts and picks the press and
 * drag targets, Move() starts and feeds a drag, and Up() finishes the press with a possible click
 * or drag end. All of them share _data, which describes the current press and is handed to the
 * handlers. Handlers may destroy objects, so targets are kept as handles and read again after
 * callbacks.
 */
#include "platform/interface/UIEventSystem.h"

#include <type_traits>
#include <typeinfo>

#include "platform/interface/GuardedCall.h"
#include "platform/interface/Scene.h"
#include "platform/interface/SceneCamera.h"
#include "platform/interface/UIGeometry.h"
#include "platform/interface/UIGraphic.h"

namespace Platform {
namespace {

bool Live(const Component* component) {
    return component && component->IsActiveAndEnabled() && !component->IsDestroying();
}

// Whether the object has a live component with handler H (that takes drags, for drag handlers).
template <class H>
bool Handles(const GameObject& object) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.ComponentAt(i);
        auto* handler = dynamic_cast<H*>(component);
        if (!handler || !Live(component)) continue;
        if constexpr (std::is_same_v<H, IDragHandler>) {
            // An object whose handler declines drags is passed over, so FindHandler() goes on to a
            // parent that may take the drag.
            if (!handler->AcceptsDrag()) continue;
        }
        return true;
    }
    return false;
}

// The first object from `from` upwards with a handler H.
template <class H>
GameObject* FindHandler(GameObject* from) {
    for (GameObject* o = from; o; o = o->Parent()) {
        if (Handles<H>(*o)) return o;
    }
    return nullptr;
}

// Calls every live component of the object that has handler H, in component order.
template <class H, class F>
void Execute(GameObject* object, std::string_view callback, F&& call) {
    if (!object) return;
    // A handler may destroy the object, so the loop checks this handle before touching the object
    // again. The component count is also read anew on each pass, as handlers can change it.
    Ref<GameObject> alive(object);
    for (size_t i = 0; alive && i < object->ComponentCount(); ++i) {
        Component* component = object->ComponentAt(i);
        auto* handler = dynamic_cast<H*>(component);
        // Checked right before the call, because an earlier handler in this loop may have disabled
        // the component.
        if (!handler || !Live(component)) continue;
        GuardedCall(typeid(*component), callback, [&] { call(*handler); });
    }
}

}  // namespace

UIEventSystem& UIEventSystem::Process() {
    static UIEventSystem system;
    return system;
}

void UIEventSystem::Attach(FrameDriver& driver) {
    // Attaching again while a hook is held does nothing; a second hook would handle each pointer
    // event twice.
    if (_hook.Id() != 0) return;
    _hook = FrameDriver::ScopedHook(
        driver.AddPointerHook([this](const PointerEvent& event) { HandlePointer(event); }));
}

// Forgets the press and the selection silently: no OnPointerUp, OnEndDrag or OnDeselect is sent.
void UIEventSystem::Reset() {
    _pressed = false;
    _data = UIPointerEventData();
    _selected = nullptr;
}

UIGraphic* UIEventSystem::Raycast(Vector2 canvasPoint) {
    return Raycast(Scene::Active(), canvasPoint);
}

UIGraphic* UIEventSystem::Raycast(const Scene& scene, Vector2 canvasPoint) {
    const OrthographicCamera camera = SceneCamera::MainFraming(scene);
    // The walk and the conversion to world coordinates must use the same camera, or hits would not
    // match what is drawn.
    _walk.Collect(scene, camera);
    const Vector2 world = camera.CanvasToWorld(canvasPoint);
    const auto& items = _walk.Items();
    const auto& order = _walk.DrawOrder();
    // Runs from last drawn to first, so the frontmost graphic that is hit wins. The
    // test-then-decrement form suits an unsigned index: with three items it visits 2, 1, 0, and
    // with none it does not run.
    for (size_t i = order.size(); i-- > 0;) {
        const UIWalk::Item& item = items[order[i]];
        UIGraphic* graphic = item.Graphic;
        if (!graphic || !item.BlocksRaycasts || !graphic->RaycastTarget()) continue;
        // Clip rectangles are compared with the canvas point even for world items; the hit test
        // below uses the item's own space.
        if (item.Clip && !item.ClipRect.Contains(canvasPoint)) continue;
        const Vector2 point = item.World ? world : canvasPoint;
        if (graphic->HitTest(point)) return graphic;
    }
    return nullptr;
}

void UIEventSystem::SetSelected(GameObject* object) {
    GameObject* previous = _selected.Get();
    if (previous == object) return;
    // Updated before the callbacks, so a handler that calls SetSelected() again compares against
    // the new selection. The handle below covers an OnDeselect that destroys the next object.
    _selected = object;
    const Ref<GameObject> next(object);
    Execute<ISelectHandler>(previous, "OnDeselect", [](ISelectHandler& h) { h.OnDeselect(); });
    Execute<ISelectHandler>(next.Get(), "OnSelect", [](ISelectHandler& h) { h.OnSelect(); });
}

void UIEventSystem::HandlePointer(const PointerEvent& event) {
    switch (event.Kind) {
        case PointerEventKind::Down:
            return Down(event.Position);
        case PointerEventKind::Move:
            return Move(event.Position);
        case PointerEventKind::Up:
            return Up(event.Position);
    }
}

void UIEventSystem::Down(Vector2 position) {
    // A second down without an up first finishes the old press at its last known position, so its
    // target still gets its up.
    if (_pressed) Up(_data.Position);
    UIGraphic* hit = Raycast(position);
    // A handle: a handler may destroy the object it was told about.
    const Ref<GameObject> hitObject(hit ? &hit->Owner() : nullptr);
    _data = UIPointerEventData();
    _pressed = true;
    _data.Position = position;
    _data.PressPosition = position;
    _data.CurrentRaycast = hitObject;
    _data.PressRaycast = hitObject;
    _data.EligibleForClick = true;

    // Pressing where nothing takes selection passes null, which clears the current selection.
    SetSelected(FindHandler<ISelectHandler>(hitObject.Get()));

    GameObject* down = FindHandler<IPointerDownHandler>(hitObject.Get());
    // An object that handles clicks but not downs still becomes the press target, so Up() can
    // click it. The down callback itself goes to the down handler's object alone.
    _data.PointerPress = down ? down : FindHandler<IPointerClickHandler>(hitObject.Get());
    // Searched separately from the press target, so a button can take the press while a scroll
    // view above it takes the drag.
    _data.PointerDrag = FindHandler<IDragHandler>(hitObject.Get());
    Execute<IPointerDownHandler>(down, "OnPointerDown",
                                 [this](IPointerDownHandler& h) { h.OnPointerDown(_data); });
    Execute<IInitializePotentialDragHandler>(
        _data.PointerDrag.Get(), "OnInitializePotentialDrag",
        [this](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(_data); });
}

void UIEventSystem::BeginDrag() {
    _data.Dragging = true;
    // A press that turned into a drag no longer produces a click in Up().
    _data.EligibleForClick = false;
    GameObject* drag = _data.PointerDrag.Get();
    Execute<IBeginDragHandler>(drag, "OnBeginDrag", [this](IBeginDragHandler& h) { h.OnBeginDrag(_data); });
    // The press ends where a drag of something else begins: a button inside a scroll view lets go.
    GameObject* press = _data.PointerPress.Get();
    if (press && press != drag) {
        Execute<IPointerUpHandler>(press, "OnPointerUp",
                                   [this](IPointerUpHandler& h) { h.OnPointerUp(_data); });
        // This target has had its up; clearing it keeps Up() from sending a second one.
        _data.PointerPress = nullptr;
    }
}

void UIEventSystem::Move(Vector2 position) {
    if (!_pressed) return;
    // Delta is the step since the previous position, so it must be taken before Position is
    // overwritten.
    _data.Delta = position - _data.Position;
    _data.Position = position;
    if (!_data.PointerDrag) return;
    if (!_data.Dragging) {
        // Measured from the press point, so slow movement adds up. Squared lengths are compared: a
        // move of 3 by 4 gives 25, which reaches a threshold of 5.
        const float distance = (position - _data.PressPosition).SqrMagnitude();
        if (!_data.UseDragThreshold || distance >= DragThreshold * DragThreshold) BeginDrag();
    }
    // Still false while the pointer is within the threshold. The move that starts the drag goes on
    // to deliver its first OnDrag as well.
    if (!_data.Dragging) return;
    Execute<IDragHandler>(_data.PointerDrag.Get(), "OnDrag", [this](IDragHandler& h) { h.OnDrag(_data); });
}

void UIEventSystem::Up(Vector2 position) {
    if (!_pressed) return;
    // Release at a new position counts as a last move, so a drag gets its final OnDrag, and a jump
    // past the threshold becomes a drag, not a click.
    if (!(position == _data.Position)) Move(position);
    _data.Delta = {0, 0};
    UIGraphic* hit = Raycast(position);
    const Ref<GameObject> hitObject(hit ? &hit->Owner() : nullptr);
    _data.CurrentRaycast = hitObject;
    GameObject* press = _data.PointerPress.Get();
    Execute<IPointerUpHandler>(press, "OnPointerUp", [this](IPointerUpHandler& h) { h.OnPointerUp(_data); });
    // The handlers may have destroyed either object with the up.
    press = _data.PointerPress.Get();
    // A click needs the release to resolve to the pressed object. Releasing over a child without
    // its own click handler still counts, since the search climbs to the parent.
    if (press && _data.EligibleForClick && press == FindHandler<IPointerClickHandler>(hitObject.Get())) {
        Execute<IPointerClickHandler>(press, "OnPointerClick",
                                      [this](IPointerClickHandler& h) { h.OnPointerClick(_data); });
    }
    if (_data.Dragging) {
        Execute<IEndDragHandler>(_data.PointerDrag.Get(), "OnEndDrag",
                                 [this](IEndDragHandler& h) { h.OnEndDrag(_data); });
    }
    // Cleared after the callbacks, so OnEndDrag still sees Dragging set.
    _pressed = false;
    _data.Dragging = false;
    _data.EligibleForClick = false;
}

}  // namespace Platform
