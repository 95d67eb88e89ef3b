/*
 * Works out a rectangle from its anchors, pivot and size delta against the parent's rectangle, and
 * its world placement by combining local values up the parent chain. Nothing computed is kept, so
 * a change in an ancestor shows in the next call, at the cost of walking the chain again. Position
 * and size are stored relative to the anchors, so their setters subtract the anchored part that
 * the getters add.
 */
#include "platform/interface/RectTransform.h"

#include "platform/interface/GameObject.h"

namespace Platform {

const RectTransform* RectTransform::ParentTransform() const {
    const GameObject* parent = _owner->Parent();
    return parent ? &parent->Transform() : nullptr;
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = ParentTransform();
    return parent ? parent->GetRect() : Rect{};
}

Rect RectTransform::GetRect() const {
    const Rect parent = ParentRect();
    // With equal anchors the delta is the size itself; with anchors 0 and 1, a parent width of 200
    // and a delta of -20 give 180.
    const Vector2 size = Vector2::Scale(parent.Size(), _anchorMax - _anchorMin) + _sizeDelta;
    // The pivot is the local origin: width 100 and pivot 0.25 put X at -25.
    return {-_pivot.X * size.X, -_pivot.Y * size.Y, size.X, size.Y};
}

Vector2 RectTransform::ReferencePoint(const Rect& parentRect) const {
    // Anchors 0.2 and 0.6 with pivot 0.5 give 0.4 of the parent's size.
    const Vector2 fraction = _anchorMin + Vector2::Scale(_anchorMax - _anchorMin, _pivot);
    return parentRect.Min() + Vector2::Scale(parentRect.Size(), fraction);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect parent = ParentRect();
    if (axis == Axis::Horizontal) {
        _sizeDelta.X = size - parent.Width * (_anchorMax.X - _anchorMin.X);
    } else {
        _sizeDelta.Y = size - parent.Height * (_anchorMax.Y - _anchorMin.Y);
    }
}

Vector3 RectTransform::LocalPosition() const {
    return {ReferencePoint(ParentRect()) + _anchoredPosition, _localZ};
}

void RectTransform::SetLocalPosition(Vector3 value) {
    _anchoredPosition = value.XY() - ReferencePoint(ParentRect());
    _localZ = value.Z;
}

Vector3 RectTransform::Position() const {
    const RectTransform* parent = ParentTransform();
    return parent ? parent->TransformPoint(LocalPosition()) : LocalPosition();
}

void RectTransform::SetPosition(Vector3 world) {
    const RectTransform* parent = ParentTransform();
    if (!parent) {
        SetLocalPosition(world);
        return;
    }
    Matrix4x4 inverse;
    // A parent matrix without an inverse, such as one with zero scale, leaves the position as it
    // was.
    if (parent->LocalToWorldMatrix().TryInverse(inverse)) SetLocalPosition(inverse.MultiplyPoint(world));
}

Quaternion RectTransform::Rotation() const {
    const RectTransform* parent = ParentTransform();
    return parent ? parent->Rotation() * _localRotation : _localRotation;
}

void RectTransform::SetRotation(Quaternion world) {
    const RectTransform* parent = ParentTransform();
    // Rotation() is parent * local, so the parent's inverse goes on the left; normalising keeps
    // rounding errors from building up.
    _localRotation = (parent ? parent->Rotation().Inverse() * world : world).Normalized();
}

Vector3 RectTransform::LossyScale() const {
    const RectTransform* parent = ParentTransform();
    return parent ? Vector3::Scale(parent->LossyScale(), _localScale) : _localScale;
}

Matrix4x4 RectTransform::LocalToParentMatrix() const {
    return Matrix4x4::TRS(LocalPosition(), _localRotation, _localScale);
}

Matrix4x4 RectTransform::LocalToWorldMatrix() const {
    const RectTransform* parent = ParentTransform();
    return parent ? parent->LocalToWorldMatrix() * LocalToParentMatrix() : LocalToParentMatrix();
}

Vector3 RectTransform::InverseTransformPoint(Vector3 world) const {
    Matrix4x4 inverse;
    // Without an inverse the world point comes back unchanged.
    return LocalToWorldMatrix().TryInverse(inverse) ? inverse.MultiplyPoint(world) : world;
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    const Rect r = GetRect();
    const Matrix4x4 m = LocalToWorldMatrix();
    // The corners go round the rectangle: minimum, maximum Y, maximum of both, maximum X.
    corners[0] = m.MultiplyPoint({r.X, r.Y, 0});
    corners[1] = m.MultiplyPoint({r.X, r.Y + r.Height, 0});
    corners[2] = m.MultiplyPoint({r.X + r.Width, r.Y + r.Height, 0});
    corners[3] = m.MultiplyPoint({r.X + r.Width, r.Y, 0});
}

}  // namespace Platform
