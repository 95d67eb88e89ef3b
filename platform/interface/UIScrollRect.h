#pragma once

#include "platform/interface/Component.h"
#include "platform/interface/GameObject.h"
#include "platform/interface/Rect.h"
#include "platform/interface/Ref.h"
#include "platform/interface/UIEvent.h"
#include "platform/interface/UIEventHandlers.h"

namespace Platform {

// Unrestricted lets the content go anywhere. Clamped keeps the content
// covering the viewport (content smaller than the viewport stays put at its
// pivot's side): while dragging it stops at the edges, and at every late
// update a position written from code is brought back into range. Elastic is
// kept for templates and behaves as Clamped: nothing springs back over time.
enum class ScrollMovementType { Unrestricted, Elastic, Clamped };

// A scroll view: dragging moves the content, along the axes that are on, by
// the pointer's travel since the press in the viewport's space. The viewport is its own object
// unless one is set; put a UIRectMask on it to cut the content off at its
// edges. The content stops where the drag stops (no inertia). OnValueChanged
// gets the normalised position whenever the content moved.
//
// The drag callbacks are public so that a handler elsewhere (a row's trigger
// that lets drags through) can pass its drags on.
class UIScrollRect : public Component,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    UIEvent<Vector2> OnValueChanged;

    GameObject* Content() const { return _content.Get(); }
    void SetContent(GameObject* content) { _content = content; }
    // The viewport set, else the scroll view's own object.
    GameObject* Viewport() const;
    void SetViewport(GameObject* viewport) { _viewport = viewport; }
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }
    ScrollMovementType MovementType() const { return _movementType; }
    void SetMovementType(ScrollMovementType type) { _movementType = type; }
    bool IsDragging() const { return _dragging; }

    // 0 shows the content's left or bottom edge, 1 its right or top edge.
    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() { return NormalizedPosition().X; }
    float VerticalNormalizedPosition() { return NormalizedPosition().Y; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    void OnInitializePotentialDrag(UIPointerEventData& data) override;
    void OnBeginDrag(UIPointerEventData& data) override;
    void OnDrag(UIPointerEventData& data) override;
    void OnEndDrag(UIPointerEventData& data) override;

protected:
    void LateUpdate() override;
    void OnDisable() override { _dragging = false; }
    // "content", "viewport" (object paths), "horizontal", "vertical" (bools),
    // "movementType" ("Unrestricted", "Elastic", "Clamped").
    void LoadProperties(const TemplateProperties& properties) override;

private:
    struct Bounds {
        Vector2 Min;
        Vector2 Max;
        Vector2 Size() const { return Max - Min; }
    };
    // The viewport's rectangle and the content's bounds in the viewport's space.
    bool UpdateBounds();
    // How far the content must move back so that it covers the viewport after moving by delta.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);

    Ref<GameObject> _content;
    Ref<GameObject> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    ScrollMovementType _movementType = ScrollMovementType::Elastic;
    bool _dragging = false;
    Vector2 _pointerStartLocal;
    Vector2 _contentStartPosition;
    Bounds _viewBounds;
    Bounds _contentBounds;
};

}  // namespace Platform
