#pragma once

#include "platform/interface/Component.h"

namespace Platform {

// How a canvas's widgets reach the design canvas.
//   Camera   in world units through the main camera, sorted together with the
//            sprite and mesh renderers: the screens of the game, which move off
//            camera when they are parked.
//   Overlay  in canvas units, over everything the camera shows; the canvas's
//            rectangle is kept at the whole design canvas (630 x 1120 around
//            its centre) while it is drawn.
enum class CanvasRenderMode { Camera, Overlay };

// The root of a tree of widgets. Only graphics under a canvas are drawn or hit.
//
// Drawing order: a root canvas, and a nested canvas with OverrideSorting, is
// one batch, sorted against the other batches and the renderers by sorting
// layer, then sorting order, then the order of the scene's hierarchy (depth
// first, children in sibling order). A nested canvas without OverrideSorting
// is part of its parent's batch. Within a batch, graphics draw in hierarchy
// order, so a later sibling covers an earlier one. Pointer presses hit the
// top-most raycast target in that same order.
class UICanvas : public Component {
public:
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // Lower layers draw first; 0 is the default layer.
    int SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(int layer) { _sortingLayer = layer; }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    CanvasRenderMode RenderMode() const { return _renderMode; }
    void SetRenderMode(CanvasRenderMode mode) { _renderMode = mode; }

    // No active, enabled canvas above it.
    bool IsRootCanvas() const;
    // The top-most active, enabled canvas at or above this one.
    const UICanvas& RootCanvas() const;
    // The canvas that decides where it is drawn: itself when it is a root or
    // overrides sorting, else the nearest such canvas above.
    const UICanvas& SortingCanvas() const;

protected:
    // "sortingOrder", "sortingLayer" (ints), "overrideSorting" (bool),
    // "renderMode" ("Camera" or "Overlay").
    void LoadProperties(const TemplateProperties& properties) override;

private:
    int _sortingOrder = 0;
    int _sortingLayer = 0;
    bool _overrideSorting = false;
    CanvasRenderMode _renderMode = CanvasRenderMode::Camera;
};

}  // namespace Platform
