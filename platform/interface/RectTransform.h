#pragma once

#include "platform/interface/Matrix4x4.h"
#include "platform/interface/Quaternion.h"
#include "platform/interface/Rect.h"
#include "platform/interface/Vector2.h"
#include "platform/interface/Vector3.h"

namespace Platform {

class GameObject;

enum class Axis { Horizontal, Vertical };

// The placement of one scene object: a rectangle laid out inside its parent's
// rectangle, then positioned, rotated and scaled.
//
// Layout. The anchors are fractions of the parent's rectangle (0..1 on each
// axis). The object's size is the anchors' span of the parent's size plus
// `SizeDelta`; its pivot (fractions of its own size) sits at `AnchoredPosition`
// from the reference point, which is the point at the pivot's fractions between
// the two anchor corners. A root object's parent rectangle is empty, at the
// origin. A change of the parent's size therefore moves and stretches its
// children, as a layout does.
//
// Placement. The local position is the pivot's position in the parent's space
// (its x and y follow from the layout, z is kept apart); local rotation and
// scale apply about the pivot. World values compose the chain of parents.
class RectTransform {
public:
    explicit RectTransform(GameObject& owner) : _owner(&owner) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    GameObject& Owner() const { return *_owner; }

    // Layout, relative to the parent's rectangle. Setting one keeps the others,
    // so the rectangle moves or resizes.
    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 value) { _anchorMin = value; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 value) { _anchorMax = value; }
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 value) { _pivot = value; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 value) { _sizeDelta = value; }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 value) { _anchoredPosition = value; }
    // Makes the size on one axis `size`, whatever the anchors' span adds.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in the object's own space: the pivot is the origin.
    Rect GetRect() const;
    // The parent's rectangle in the parent's space (empty for a root).
    Rect ParentRect() const;

    // Local placement.
    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 value);
    float LocalZ() const { return _localZ; }
    void SetLocalZ(float z) { _localZ = z; }
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion value) { _localRotation = value.Normalized(); }
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { _localRotation = Quaternion::Euler(degrees); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 value) { _localScale = value; }

    // World placement. The world scale is the product of the local scales up the
    // chain; with rotated, unevenly scaled parents it is an approximation.
    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    Vector3 LossyScale() const;

    Matrix4x4 LocalToParentMatrix() const;
    Matrix4x4 LocalToWorldMatrix() const;
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorldMatrix().MultiplyPoint(local); }
    // Identity when the chain has a zero scale and cannot be undone.
    Vector3 InverseTransformPoint(Vector3 world) const;

    // The rectangle's corners in world space: lower left, upper left, upper right, lower right.
    void GetWorldCorners(Vector3 (&corners)[4]) const;

private:
    friend class GameObject;
    const RectTransform* ParentTransform() const;
    Vector2 ReferencePoint(const Rect& parentRect) const;

    GameObject* _owner;
    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{0, 0};
    Vector2 _anchoredPosition{0, 0};
    float _localZ = 0;
    Quaternion _localRotation;
    Vector3 _localScale{1, 1, 1};
};

}  // namespace Platform
