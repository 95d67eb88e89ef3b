/*
 * Moves a content object behind a viewport by dragging or by normalized position, and keeps it
 * within its limits. UpdateBounds measures both in the viewport's space; the other methods work
 * from those two boxes, so they must be refreshed after any move. A drag records its start, then
 * places the content relative to that start on each event. LateUpdate pulls the content back when
 * no drag is going on. Listeners hear of moves through OnValueChanged, after the content has
 * moved.
 */
#include "platform/interface/UIScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/interface/Matrix4x4.h"
#include "platform/interface/RectTransform.h"
#include "platform/interface/TemplateProperties.h"
#include "platform/interface/UIGeometry.h"
#include "platform/interface/WidgetProperties.h"

namespace Platform {
namespace {

// Lets one loop serve both axes: 0 is X, any other value is Y.
float& Along(Vector2& v, int axis) {
    return axis == 0 ? v.X : v.Y;
}
float Along(const Vector2& v, int axis) {
    return axis == 0 ? v.X : v.Y;
}

}  // namespace

GameObject* UIScrollRect::Viewport() const {
    GameObject* viewport = _viewport.Get();
    // Without a viewport of its own, the view's own object serves as one.
    return viewport ? viewport : &Owner();
}

bool UIScrollRect::UpdateBounds() {
    GameObject* content = _content.Get();
    const RectTransform& view = Viewport()->Transform();
    const Rect viewRect = view.GetRect();
    _viewBounds = {viewRect.Min(), viewRect.Max()};
    if (!content) {
        // With no content the two boxes are equal, so nothing is hidden and there is nothing to
        // scroll.
        _contentBounds = _viewBounds;
        return false;
    }
    // The content's corners in the viewport's space.
    Matrix4x4 toView;
    // A viewport that can't be inverted leaves the old content box in place; false warns callers
    // not to rely on it.
    if (!view.LocalToWorldMatrix().TryInverse(toView)) return false;
    Vector3 corners[4];
    content->Transform().GetWorldCorners(corners);
    Vector2 min, max;
    for (int i = 0; i < 4; ++i) {
        // All four corners are needed, since content turned relative to the viewport has its
        // extremes at different corners.
        const Vector2 p = toView.MultiplyPoint(corners[i]).XY();
        if (i == 0) {
            min = max = p;
            continue;
        }
        min = {std::min(min.X, p.X), std::min(min.Y, p.Y)};
        max = {std::max(max.X, p.X), std::max(max.Y, p.Y)};
    }
    // Content smaller than the viewport counts as the viewport's size, placed by its pivot.
    const Vector2 pivot = content->Transform().Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float size = Along(max, axis) - Along(min, axis);
        const float excess = Along(_viewBounds.Size(), axis) - size;
        if (excess <= 0) continue;
        // The pivot decides which side takes the spare room. For a view from -50 to 50 and content
        // from -50 to -10 with pivot 0, the excess is 60 and the centre is -30 + 30 = 0. The box
        // becomes -50 to 50: the left edge stays and the room is added on the right.
        const float centre =
            (Along(min, axis) + Along(max, axis)) * 0.5f - excess * (Along(pivot, axis) - 0.5f);
        const float half = Along(_viewBounds.Size(), axis) * 0.5f;
        Along(min, axis) = centre - half;
        Along(max, axis) = centre + half;
    }
    _contentBounds = {min, max};
    return true;
}

// Gives the correction that brings the content, once moved by delta, back over the viewport's
// edges. With a view from 0 to 100, content from 0 to 300 and a delta of 20, the left edge would
// be at 20, so the offset is -20. It relies on the padding in UpdateBounds, which makes the
// content at least as large as the view.
Vector2 UIScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{0, 0};
    if (_movementType == ScrollMovementType::Unrestricted) return offset;
    const Vector2 min = _contentBounds.Min + delta;
    const Vector2 max = _contentBounds.Max + delta;
    if (_horizontal) {
        const float minOffset = _viewBounds.Min.X - min.X;
        const float maxOffset = _viewBounds.Max.X - max.X;
        // The small tolerance keeps rounding errors from causing endless tiny corrections.
        if (minOffset < -0.001f) {
            offset.X = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.X = maxOffset;
        }
    }
    // The same rule on Y, with the top edge tested first.
    if (_vertical) {
        const float minOffset = _viewBounds.Min.Y - min.Y;
        const float maxOffset = _viewBounds.Max.Y - max.Y;
        if (maxOffset > 0.001f) {
            offset.Y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.Y = minOffset;
        }
    }
    return offset;
}

void UIScrollRect::SetContentAnchoredPosition(Vector2 position) {
    GameObject* content = _content.Get();
    if (!content) return;
    RectTransform& rect = content->Transform();
    const Vector2 current = rect.AnchoredPosition();
    // A locked axis keeps its present value, whatever the caller asked for.
    if (!_horizontal) position.X = current.X;
    if (!_vertical) position.Y = current.Y;
    // Leaving here when nothing moves keeps listeners from being told of a change that did not
    // happen.
    if (position == current) return;
    rect.SetAnchoredPosition(position);
    UpdateBounds();
    OnValueChanged.Invoke(NormalizedPosition());
}

// Maps the hidden part of the content to 0 to 1 on each axis. With a view from 0 to 100 and
// content from -50 to 250, 200 is hidden and 50 lies before the view, giving 0.25. Content pulled
// past an edge gives values outside that range.
Vector2 UIScrollRect::NormalizedPosition() {
    UpdateBounds();
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = Along(_contentBounds.Size(), axis) - Along(_viewBounds.Size(), axis);
        const float shift = Along(_viewBounds.Min, axis) - Along(_contentBounds.Min, axis);
        if (hidden <= 0) {
            // Nothing is hidden, so a division would make no sense; the side the content is
            // shifted to decides between the two ends.
            Along(out, axis) = shift > 0 ? 1.0f : 0.0f;
        } else {
            Along(out, axis) = shift / hidden;
        }
    }
    return out;
}

void UIScrollRect::SetNormalizedPosition(Vector2 position) {
    const Ref<UIScrollRect> self(this);
    SetNormalizedPosition(position.X, 0);
    // A listener told of the first move may have destroyed the view.
    if (self) SetNormalizedPosition(position.Y, 1);
}

void UIScrollRect::SetNormalizedPosition(float value, int axis) {
    GameObject* content = _content.Get();
    if (!content || !UpdateBounds()) return;
    const float hidden = Along(_contentBounds.Size(), axis) - Along(_viewBounds.Size(), axis);
    // Reverses NormalizedPosition: for the same boxes, 0.25 wants the content's lower edge at 0 -
    // 0.25 * 200 = -50. The value is not clamped here.
    const float wantedMin = Along(_viewBounds.Min, axis) - value * hidden;
    const float move = wantedMin - Along(_contentBounds.Min, axis);
    // Moves too small to see are skipped, and raise no event.
    if (std::fabs(move) <= 0.01f) return;
    Vector2 position = content->Transform().AnchoredPosition();
    Along(position, axis) += move;
    // Along this axis only, whatever axes dragging may use.
    content->Transform().SetAnchoredPosition(position);
    UpdateBounds();
    OnValueChanged.Invoke(NormalizedPosition());
}

void UIScrollRect::OnInitializePotentialDrag(UIPointerEventData& data) {
    (void)data;
}

void UIScrollRect::OnBeginDrag(UIPointerEventData& data) {
    GameObject* content = _content.Get();
    if (!IsActiveAndEnabled() || !content) return;
    // Brings the boxes up to date in case the layout has changed since the last move.
    UpdateBounds();
    // From where the press was, so the content stays under the pointer once the drag threshold is passed.
    _pointerStartLocal = {0, 0};
    // The result may be ignored: on failure the point keeps the zero set just above.
    UIGeometry::CanvasPointToLocal(Viewport()->Transform(), data.PressPosition, _pointerStartLocal);
    _contentStartPosition = content->Transform().AnchoredPosition();
    // Set last, so OnDrag can count on both start values, and LateUpdate leaves the content alone
    // from here on.
    _dragging = true;
}

void UIScrollRect::OnDrag(UIPointerEventData& data) {
    GameObject* content = _content.Get();
    if (!_dragging || !IsActiveAndEnabled() || !content) return;
    Vector2 local;
    // A point that can't be converted skips this event, and the content stays where it is.
    if (!UIGeometry::CanvasPointToLocal(Viewport()->Transform(), data.Position, local)) return;
    UpdateBounds();
    // Measured from the start of the drag rather than added up event by event, so errors don't
    // build up and the content returns exactly when the pointer does.
    Vector2 position = _contentStartPosition + (local - _pointerStartLocal);
    // Clamped against where the content would be, on the axes it may move along.
    Vector2 delta = position - content->Transform().AnchoredPosition();
    // Movement on a locked axis will be dropped later, so it must not count towards the correction
    // either.
    if (!_horizontal) delta.X = 0;
    if (!_vertical) delta.Y = 0;
    // The target is corrected before the move, so the content doesn't go past an edge during a
    // drag, with Elastic just as with Clamped.
    position += CalculateOffset(delta);
    SetContentAnchoredPosition(position);
}

void UIScrollRect::OnEndDrag(UIPointerEventData& data) {
    (void)data;
    // From now on LateUpdate may correct the position again.
    _dragging = false;
}

void UIScrollRect::LateUpdate() {
    GameObject* content = _content.Get();
    if (_dragging || !content || _movementType == ScrollMovementType::Unrestricted) return;
    // Without fresh bounds a correction would rest on stale boxes.
    if (!UpdateBounds()) return;
    const Vector2 offset = CalculateOffset({0, 0});
    if (offset == Vector2{0, 0}) return;
    // The whole correction is made in one step; it matters when the content or viewport was
    // resized or the content was moved from elsewhere.
    SetContentAnchoredPosition(content->Transform().AnchoredPosition() + offset);
}

void UIScrollRect::LoadProperties(const TemplateProperties& properties) {
    // An object reference is replaced only when the template names one.
    if (properties.Has("content")) _content = properties.GetObject("content");
    if (properties.Has("viewport")) _viewport = properties.GetObject("viewport");
    _horizontal = properties.GetBool("horizontal", _horizontal);
    _vertical = properties.GetBool("vertical", _vertical);
    _movementType = WidgetProperties::GetEnum(properties, "movementType",
                                              {{"Unrestricted", ScrollMovementType::Unrestricted},
                                               {"Elastic", ScrollMovementType::Elastic},
                                               {"Clamped", ScrollMovementType::Clamped}},
                                              _movementType);
}

}  // namespace Platform
