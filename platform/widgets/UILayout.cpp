/*
 * Finds the size an object prefers along an axis: the largest preference among its active and
 * enabled layout elements.
 */
#include "platform/interface/UILayout.h"

#include <algorithm>

#include "platform/interface/GameObject.h"

namespace Platform {

float UILayout::GetPreferredSize(const GameObject& object, Axis axis) {
    // Zero is the answer when no element counts, and negative preferences never win.
    float size = 0;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.ComponentAt(i);
        auto* element = dynamic_cast<ILayoutElement*>(component);
        if (!element || !component->IsActiveAndEnabled()) continue;
        size =
            std::max(size, axis == Axis::Horizontal ? element->PreferredWidth() : element->PreferredHeight());
    }
    return size;
}

}  // namespace Platform
