/*
 * Walks the active objects of a scene and produces one drawing order for UI graphics and 2D
 * renderers together. Collect clears the earlier results, Visit gathers items and batches depth
 * first while handing canvas, group and clip state down to children, and Sort then ranks the
 * batches and orders the items. An item refers to its batch by index, so the two lists have to be
 * rebuilt together.
 */
#include "platform/interface/UIWalk.h"

#include <algorithm>
#include <numeric>

#include "platform/interface/DesignCanvas.h"
#include "platform/interface/GameObject.h"
#include "platform/interface/Renderer2D.h"
#include "platform/interface/Scene.h"
#include "platform/interface/UICanvas.h"
#include "platform/interface/UICanvasGroup.h"
#include "platform/interface/UIGeometry.h"
#include "platform/interface/UIGraphic.h"
#include "platform/interface/UIRectMask.h"

namespace Platform {
namespace {

// Disabled components and those being destroyed are passed over, so they neither change the state
// nor get drawn.
bool Takes(const Component* component) {
    return component && component->Enabled() && !component->IsDestroying();
}

// An Overlay canvas covers the design canvas whatever its transform says.
void FitToDesignCanvas(RectTransform& rect) {
    const Vector2 centre{DesignCanvasWidth * 0.5f, DesignCanvasHeight * 0.5f};
    const Vector2 size{static_cast<float>(DesignCanvasWidth), static_cast<float>(DesignCanvasHeight)};
    // Each property is written only when it differs, so walking a canvas that already fits changes
    // nothing on its transform.
    if (!(rect.AnchorMin() == Vector2{0.5f, 0.5f})) rect.SetAnchorMin({0.5f, 0.5f});
    if (!(rect.AnchorMax() == Vector2{0.5f, 0.5f})) rect.SetAnchorMax({0.5f, 0.5f});
    if (!(rect.Pivot() == Vector2{0.5f, 0.5f})) rect.SetPivot({0.5f, 0.5f});
    if (!(rect.SizeDelta() == size)) rect.SetSizeDelta(size);
    if (!(rect.LocalScale() == Vector3::One())) rect.SetLocalScale(Vector3::One());
    if (!(rect.LocalRotation() == Quaternion::Identity())) rect.SetLocalRotation(Quaternion::Identity());
    // Read after the writes above, since changing anchors, pivot or size may move the rectangle.
    // The depth is kept.
    const Vector3 position = rect.Position();
    if (!(position.XY() == centre)) rect.SetPosition({centre, position.Z});
}

}  // namespace

void UIWalk::Collect(const Scene& scene, const OrthographicCamera& camera) {
    // Stored before the walk because Visit needs it to work out the bounds of masks.
    _camera = camera;
    _items.clear();
    _batches.clear();
    for (size_t i = 0; i < scene.RootCount(); ++i) {
        GameObject* root = scene.Root(i);
        // An inactive or dying object is skipped with its whole subtree; Visit applies the same
        // test to children.
        if (root && root->ActiveSelf() && !root->IsDestroying()) Visit(*root, State{});
    }
    Sort();
}

uint32_t UIWalk::AddBatch(bool overlay, int layer, int order) {
    _batches.push_back({overlay, layer, order});
    return static_cast<uint32_t>(_batches.size() - 1);
}

// The state is taken by value, so what an object changes reaches its descendants but not its
// siblings. A batch below zero means that no canvas has been met on the way down.
void UIWalk::Visit(GameObject& object, State state) {
    const size_t count = object.ComponentCount();
    UIRectMask* mask = nullptr;
    // What changes the state comes first: the canvas, the group, then this object's own graphics.
    for (size_t i = 0; i < count; ++i) {
        Component* component = object.ComponentAt(i);
        if (!Takes(component)) continue;
        if (auto* canvas = dynamic_cast<UICanvas*>(component)) {
            if (state.Batch < 0) {
                const bool overlay = canvas->RenderMode() == CanvasRenderMode::Overlay;
                if (overlay) FitToDesignCanvas(object.Transform());
                state.Batch =
                    static_cast<int32_t>(AddBatch(overlay, canvas->SortingLayer(), canvas->SortingOrder()));
                state.World = !overlay;
                // A nested canvas without its own sorting matches neither branch and goes on
                // drawing in its parent's batch.
                state.Clip = false;
            } else if (canvas->OverrideSorting()) {
                // The nested canvas keeps the overlay setting of the batch above it, whatever its
                // own render mode. The flag is copied out because AddBatch may reallocate the
                // vector.
                const bool overlay = _batches[static_cast<size_t>(state.Batch)].Overlay;
                state.Batch =
                    static_cast<int32_t>(AddBatch(overlay, canvas->SortingLayer(), canvas->SortingOrder()));
            }
        } else if (auto* group = dynamic_cast<UICanvasGroup*>(component)) {
            if (group->IgnoreParentGroups()) {
                // Replaces what was inherited instead of combining with it: under a parent at 0.5,
                // a group at 0.5 gives 0.5 here and 0.25 in the other branch.
                state.Alpha = group->Alpha();
                state.Interactable = group->Interactable();
                state.BlocksRaycasts = group->BlocksRaycasts();
            } else {
                state.Alpha *= group->Alpha();
                state.Interactable = state.Interactable && group->Interactable();
                state.BlocksRaycasts = state.BlocksRaycasts && group->BlocksRaycasts();
            }
        } else if (auto* found = dynamic_cast<UIRectMask*>(component)) {
            mask = found;
        }
    }
    for (size_t i = 0; i < count; ++i) {
        Component* component = object.ComponentAt(i);
        if (!Takes(component)) continue;
        if (auto* graphic = dynamic_cast<UIGraphic*>(component)) {
            // A graphic with no canvas on its own object or above it is not collected.
            if (state.Batch < 0) continue;
            Item item;
            item.Graphic = graphic;
            item.Batch = static_cast<uint32_t>(state.Batch);
            item.World = state.World;
            item.Alpha = state.Alpha;
            item.Interactable = state.Interactable;
            item.BlocksRaycasts = state.BlocksRaycasts;
            item.Clip = state.Clip;
            item.ClipRect = state.ClipRect;
            _items.push_back(item);
        } else if (auto* renderer = dynamic_cast<Renderer2D*>(component)) {
            Item item;
            item.Renderer = renderer;
            // Each renderer gets a batch of its own, outside the overlay, so it sorts by layer and
            // order against the camera's canvases and ignores the canvas it may sit under.
            item.Batch = AddBatch(false, renderer->SortingLayer(), renderer->SortingOrder());
            _items.push_back(item);
        }
    }
    // Applied after this object's own graphics were added, so a mask clips its descendants and not
    // itself. Nested masks narrow the area: 0 to 100 and 50 to 150 leave 50 to 100.
    if (mask && state.Batch >= 0) {
        const Rect area = UIGeometry::CanvasBounds(object.Transform(), state.World, _camera);
        state.ClipRect = state.Clip ? UIGeometry::Intersect(state.ClipRect, area) : area;
        state.Clip = true;
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        GameObject* child = object.Child(i);
        if (child && child->ActiveSelf() && !child->IsDestroying()) Visit(*child, state);
    }
}

void UIWalk::Sort() {
    _batchOrder.resize(_batches.size());
    std::iota(_batchOrder.begin(), _batchOrder.end(), 0u);
    // Overlay canvases over everything the camera shows; then layer, order, and the hierarchy's order.
    std::sort(_batchOrder.begin(), _batchOrder.end(), [this](uint32_t a, uint32_t b) {
        const Batch& x = _batches[a];
        const Batch& y = _batches[b];
        if (x.Overlay != y.Overlay) return !x.Overlay;
        if (x.Layer != y.Layer) return x.Layer < y.Layer;
        if (x.Order != y.Order) return x.Order < y.Order;
        // Batches are numbered as the walk meets them, so the index settles ties in hierarchy
        // order; std::sort alone does not keep equal elements in place.
        return a < b;
    });
    _batchRank.resize(_batches.size());
    // Turns the sorted list inside out: an order of 2, 0, 1 gives batch 2 rank 0, batch 0 rank 1
    // and batch 1 rank 2.
    for (size_t rank = 0; rank < _batchOrder.size(); ++rank)
        _batchRank[_batchOrder[rank]] = static_cast<uint32_t>(rank);
    // Items were found in hierarchy order, so their index orders them within a batch.
    _keys.resize(_items.size());
    for (size_t i = 0; i < _items.size(); ++i) {
        // The rank fills the high half and the item index the low half, so one integer comparison
        // sorts by both. Rank 3 with item 7 makes 0x0000000300000007, and the mask below recovers
        // the 7.
        _keys[i] = (static_cast<uint64_t>(_batchRank[_items[i].Batch]) << 32) | static_cast<uint64_t>(i);
    }
    std::sort(_keys.begin(), _keys.end());
    _order.resize(_keys.size());
    for (size_t i = 0; i < _keys.size(); ++i) _order[i] = static_cast<uint32_t>(_keys[i] & 0xFFFFFFFFu);
}

}  // namespace Platform
