/*
 * Converts points between the canvas, the world and a rectangle's own space, and reduces a 3D
 * matrix to the position, scale and angle of a flat draw. IsWorldSpace decides whether a camera
 * takes part; CanvasToSpace and SpaceToCanvas follow that decision, and CanvasPointToLocal builds
 * on the first before undoing the rectangle's matrix. Nothing is kept between calls, so results
 * follow the current transforms and camera framing.
 */
#include "platform/interface/UIGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/interface/GameObject.h"
#include "platform/interface/RectTransform.h"
#include "platform/interface/SceneCamera.h"
#include "platform/interface/UICanvas.h"

namespace Platform {
namespace {

constexpr float kRadiansToDegrees = 180.0f / 3.14159265358979323846f;

}  // namespace

UIGeometry::FlatPlacement UIGeometry::Flatten(const Matrix4x4& localToWorld, Vector3 axisA, Vector3 axisB) {
    const Vector3 origin = localToWorld.MultiplyPoint({0, 0, 0});
    const Vector3 a = localToWorld.MultiplyVector(axisA);
    const Vector3 b = localToWorld.MultiplyVector(axisB);
    FlatPlacement out;
    out.Position = {origin.X, origin.Y};
    // Unturned, perhaps mirrored: plain scales keep the quads axis-aligned for the blitter.
    if (a.Y == 0 && b.X == 0) {
        // The sign stays in the scale here: a mirrored X axis gives a negative scale, where the
        // general path would give a turn of 180 degrees.
        out.Scale = {a.X, b.Y};
        return out;
    }
    const float lengthA = std::hypot(a.X, a.Y);
    // The negated test also catches NaN, and it guards the division by lengthA below.
    if (!(lengthA > 0)) {
        out.Scale = {0, 0};
        return out;
    }
    out.Rotation = std::atan2(a.Y, a.X) * kRadiansToDegrees;
    // The cross product keeps only the part of b at right angles to a, so shear is dropped and
    // mirroring gives a negative Y scale. With a = (0, 2) and b = (-3, 0), the rotation is 90 and
    // the scale is {2, 3}.
    out.Scale = {lengthA, (a.X * b.Y - a.Y * b.X) / lengthA};
    return out;
}

bool UIGeometry::IsWorldSpace(const GameObject& object) {
    const UICanvas* root = nullptr;
    for (const GameObject* o = &object; o; o = o->Parent()) {
        const UICanvas* canvas = o->GetComponent<UICanvas>();
        // The walk goes on to the top, so the outermost enabled canvas wins over nested ones.
        if (canvas && canvas->Enabled()) root = canvas;
    }
    // An object under no enabled canvas counts as being in the world.
    return !root || root->RenderMode() == CanvasRenderMode::Camera;
}

OrthographicCamera UIGeometry::CameraFor(const GameObject& object) {
    return SceneCamera::MainFraming(object.OwnerScene());
}

Vector2 UIGeometry::CanvasToSpace(const GameObject& object, Vector2 canvasPoint) {
    if (!IsWorldSpace(object)) return canvasPoint;
    return CameraFor(object).CanvasToWorld(canvasPoint);
}

Vector2 UIGeometry::SpaceToCanvas(const GameObject& object, Vector2 point) {
    if (!IsWorldSpace(object)) return point;
    return CameraFor(object).WorldToCanvas(point);
}

bool UIGeometry::CanvasPointToLocal(const RectTransform& rect, Vector2 canvasPoint, Vector2& local) {
    const Vector2 world = CanvasToSpace(rect.Owner(), canvasPoint);
    Matrix4x4 inverse;
    if (!rect.LocalToWorldMatrix().TryInverse(inverse)) return false;
    const Vector3 p = inverse.MultiplyPoint({world, rect.Position().Z});
    // The output is written only after this check, so on failure the caller's value stays as it
    // was.
    if (!std::isfinite(p.X) || !std::isfinite(p.Y)) return false;
    local = p.XY();
    return true;
}

bool UIGeometry::RectContainsCanvasPoint(const RectTransform& rect, Vector2 canvasPoint) {
    Vector2 local;
    return CanvasPointToLocal(rect, canvasPoint, local) && rect.GetRect().Contains(local);
}

Rect UIGeometry::CanvasBounds(const RectTransform& rect, bool worldSpace, const OrthographicCamera& camera) {
    Vector3 corners[4];
    rect.GetWorldCorners(corners);
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int i = 0; i < 4; ++i) {
        Vector2 p{corners[i].X, corners[i].Y};
        if (worldSpace) p = camera.WorldToCanvas(p);
        // The first corner seeds all four limits; starting from zero alone would wrongly pull the
        // origin into the box.
        if (i == 0 || p.X < minX) minX = p.X;
        if (i == 0 || p.Y < minY) minY = p.Y;
        if (i == 0 || p.X > maxX) maxX = p.X;
        if (i == 0 || p.Y > maxY) maxY = p.Y;
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Rect UIGeometry::Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.X, b.X);
    const float y0 = std::max(a.Y, b.Y);
    const float x1 = std::min(a.X + a.Width, b.X + b.Width);
    const float y1 = std::min(a.Y + a.Height, b.Y + b.Height);
    // Rectangles that merely touch count as empty: spans 0 to 10 and 10 to 20 give x0 = x1 = 10.
    // The empty result sits at a's corner.
    if (!(x1 > x0) || !(y1 > y0)) return {a.X, a.Y, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace Platform
