#pragma once

#include <cstdint>
#include <vector>

#include "platform/interface/Camera.h"
#include "platform/interface/Rect.h"

namespace Platform {

class GameObject;
class Renderer2D;
class Scene;
class UIGraphic;

// One pass over the active objects of a scene that finds what draws and in
// which order: the graphics under canvases, with what their canvas groups and
// masks add, and the renderers, sorted into batches (see UICanvas). The scene
// renderer draws in that order; the event system hits in the reverse. The
// lists stay allocated between passes, so a steady frame allocates nothing.
class UIWalk {
public:
    struct Item {
        UIGraphic* Graphic = nullptr;  // or
        Renderer2D* Renderer = nullptr;
        uint32_t Batch = 0;
        // Drawn in world units through the camera (else in canvas units).
        bool World = true;
        float Alpha = 1;
        bool Interactable = true;
        bool BlocksRaycasts = true;
        bool Clip = false;
        Rect ClipRect;
    };

    // Finds everything drawn in the scene; world units map to the canvas through `camera`.
    void Collect(const Scene& scene, const OrthographicCamera& camera);

    // Indices into Items(), in drawing order.
    const std::vector<uint32_t>& DrawOrder() const { return _order; }
    const std::vector<Item>& Items() const { return _items; }
    // The rank of an item's batch in drawing order (0 draws first).
    uint32_t BatchRank(const Item& item) const { return _batchRank[item.Batch]; }

private:
    struct Batch {
        bool Overlay = false;
        int Layer = 0;
        int Order = 0;
    };
    struct State {
        int32_t Batch = -1;  // -1: not under a canvas
        bool World = true;
        float Alpha = 1;
        bool Interactable = true;
        bool BlocksRaycasts = true;
        bool Clip = false;
        Rect ClipRect;
    };

    void Visit(GameObject& object, State state);
    uint32_t AddBatch(bool overlay, int layer, int order);
    void Sort();

    OrthographicCamera _camera;
    std::vector<Item> _items;
    std::vector<Batch> _batches;
    std::vector<uint32_t> _batchOrder;
    std::vector<uint32_t> _batchRank;
    std::vector<uint64_t> _keys;
    std::vector<uint32_t> _order;
};

}  // namespace Platform
