#pragma once

#include "platform/interface/Component.h"

namespace Platform {

struct UIDrawContext;

// The base of what draws in world units outside the widgets: sprite and mesh
// renderers. Each is a batch of its own, sorted against the canvases by
// sorting layer, then sorting order, then hierarchy order (see UICanvas).
// Renderers are not hit by pointer presses.
class Renderer2D : public Component {
public:
    // Lower layers draw first; 0 is the default layer.
    int SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(int layer) { _sortingLayer = layer; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    virtual void AddDrawCommands(const UIDrawContext& context) = 0;

protected:
    // "sortingLayer", "sortingOrder" (ints).
    void LoadProperties(const TemplateProperties& properties) override;

private:
    int _sortingLayer = 0;
    int _sortingOrder = 0;
};

}  // namespace Platform
