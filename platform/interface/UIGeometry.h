#pragma once

#include "platform/interface/Camera.h"
#include "platform/interface/Matrix4x4.h"
#include "platform/interface/Rect.h"
#include "platform/interface/Vector2.h"
#include "platform/interface/Vector3.h"

namespace Platform {

class GameObject;
class RectTransform;

// Where things of the scene land on the design canvas. Widgets under a canvas
// in Overlay mode are placed in canvas units directly; everything else (widgets
// under a Camera-mode canvas, sprite and mesh renderers) is in world units and
// reaches the canvas through the main camera.
class UIGeometry {
public:
    // A transform flattened onto the xy plane: where its origin lands, and the
    // lengths and turn of its local axes a and b there. The turn is that of
    // axis a; a mirrored pair of axes gives a negative second scale. A shear
    // (a 3D turn seen at an angle) is dropped: b keeps only its part across a.
    struct FlatPlacement {
        Vector2 Position;
        Vector2 Scale{1, 1};
        float Rotation = 0;  // degrees, counter-clockwise
    };
    static FlatPlacement Flatten(const Matrix4x4& localToWorld, Vector3 axisA = {1, 0, 0},
                                 Vector3 axisB = {0, 1, 0});

    // True unless the object is under a canvas whose root canvas draws in Overlay mode.
    static bool IsWorldSpace(const GameObject& object);
    // The camera that maps world units to the canvas: the main camera of the
    // object's scene, or the default framing (world units are canvas units).
    static OrthographicCamera CameraFor(const GameObject& object);

    // A canvas point in the object's space (world or canvas units) and back.
    static Vector2 CanvasToSpace(const GameObject& object, Vector2 canvasPoint);
    static Vector2 SpaceToCanvas(const GameObject& object, Vector2 point);

    // A canvas point in the rectangle's own space (its pivot at the origin).
    // False when its transform cannot be undone (a zero scale).
    static bool CanvasPointToLocal(const RectTransform& rect, Vector2 canvasPoint, Vector2& local);
    static bool RectContainsCanvasPoint(const RectTransform& rect, Vector2 canvasPoint);
    // The axis-aligned canvas rectangle that covers the rectangle's corners.
    static Rect CanvasBounds(const RectTransform& rect, bool worldSpace, const OrthographicCamera& camera);
    // The overlap of two canvas rectangles (empty, at a's corner, when they do not meet).
    static Rect Intersect(const Rect& a, const Rect& b);
};

}  // namespace Platform
