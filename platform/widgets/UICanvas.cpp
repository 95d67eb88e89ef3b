/*
 * Works out which canvas a nested canvas belongs to and which one decides its sorting. Both
 * answers come from a fresh walk up the parents on each call, so reparenting or disabling a canvas
 * takes effect at once.
 */
#include "platform/interface/UICanvas.h"

#include "platform/interface/GameObject.h"
#include "platform/interface/TemplateProperties.h"
#include "platform/interface/WidgetProperties.h"

namespace Platform {
namespace {

const UICanvas* CanvasOn(const GameObject& object) {
    const UICanvas* canvas = object.GetComponent<UICanvas>();
    // A disabled canvas counts as absent, so the walks pass through it to the canvases above.
    return canvas && canvas->Enabled() ? canvas : nullptr;
}

}  // namespace

bool UICanvas::IsRootCanvas() const {
    for (const GameObject* o = Owner().Parent(); o; o = o->Parent()) {
        if (CanvasOn(*o)) return false;
    }
    return true;
}

const UICanvas& UICanvas::RootCanvas() const {
    const UICanvas* root = this;
    for (const GameObject* o = Owner().Parent(); o; o = o->Parent()) {
        // No early exit: later matches overwrite earlier ones, so the topmost enabled canvas wins.
        if (const UICanvas* canvas = CanvasOn(*o)) root = canvas;
    }
    return *root;
}

const UICanvas& UICanvas::SortingCanvas() const {
    if (_overrideSorting) return *this;
    for (const GameObject* o = Owner().Parent(); o; o = o->Parent()) {
        const UICanvas* canvas = CanvasOn(*o);
        // Stops at the nearest canvas that overrides sorting, or else at the root. For C inside B
        // inside root A, C sorts with A, but with B once B overrides.
        if (canvas && (canvas->_overrideSorting || canvas->IsRootCanvas())) return *canvas;
    }
    return *this;
}

void UICanvas::LoadProperties(const TemplateProperties& properties) {
    _sortingOrder = properties.GetInt("sortingOrder", _sortingOrder);
    _sortingLayer = properties.GetInt("sortingLayer", _sortingLayer);
    _overrideSorting = properties.GetBool("overrideSorting", _overrideSorting);
    _renderMode = WidgetProperties::GetEnum(
        properties, "renderMode",
        {{"Camera", CanvasRenderMode::Camera}, {"Overlay", CanvasRenderMode::Overlay}}, _renderMode);
}

}  // namespace Platform
