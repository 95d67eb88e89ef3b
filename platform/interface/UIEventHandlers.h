#pragma once

#include "platform/interface/GameObject.h"
#include "platform/interface/Ref.h"
#include "platform/interface/Vector2.h"

namespace Platform {

// One press of the pointer as the event system follows it from down to up,
// handed to the handlers below. Positions are design-canvas points (origin at
// the lower left, y up); UIGeometry turns them into a rectangle's own space.
struct UIPointerEventData {
    Vector2 Position;
    // Since the previous event of this press.
    Vector2 Delta;
    Vector2 PressPosition;
    // The objects of the top-most raycast target under the pointer now and at the press.
    Ref<GameObject> CurrentRaycast;
    Ref<GameObject> PressRaycast;
    // The object that took the press (its pointer-down handler, else its click
    // handler) and the one that takes drags; either may be null.
    Ref<GameObject> PointerPress;
    Ref<GameObject> PointerDrag;
    bool Dragging = false;
    // Drags start only once the pointer moved DragThreshold from the press,
    // unless a potential-drag handler turned this off (sliders follow at once).
    bool UseDragThreshold = true;
    // A release over the pressed object clicks it while this holds; a drag ends it.
    bool EligibleForClick = false;
};

// Handlers are components that also derive from one or more of these. The
// event system looks for the first object from the hit upwards that has an
// active, enabled component with the handler, then calls every such component
// of that object in component order.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(UIPointerEventData& data) = 0;
};

// Sent to the object that took the press, wherever the pointer is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(UIPointerEventData& data) = 0;
};

// Sent when the release is over the object that took the press and no drag began.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(UIPointerEventData& data) = 0;
};

// Sent at the press to the object that would take a drag.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(UIPointerEventData& data) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(UIPointerEventData& data) = 0;
};

// The object that takes the drags of a press is the first from the hit
// upwards with a drag handler that accepts drags. A component that offers drag
// callbacks only sometimes (an event trigger without drag entries) says no, so
// a drag that starts on it reaches a scroll view behind it.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(UIPointerEventData& data) = 0;
    virtual bool AcceptsDrag() const { return true; }
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(UIPointerEventData& data) = 0;
};

// The selected object changes at every press: the pressed object is selected
// when it has a select handler, and the previous one is told it lost it.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

}  // namespace Platform
