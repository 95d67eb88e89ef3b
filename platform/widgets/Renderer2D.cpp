/*
 * Reads the sorting layer and order from template properties, with the current values as the
 * defaults.
 */
#include "platform/interface/Renderer2D.h"

#include "platform/interface/TemplateProperties.h"

namespace Platform {

void Renderer2D::LoadProperties(const TemplateProperties& properties) {
    _sortingLayer = properties.GetInt("sortingLayer", _sortingLayer);
    _sortingOrder = properties.GetInt("sortingOrder", _sortingOrder);
}

}  // namespace Platform
