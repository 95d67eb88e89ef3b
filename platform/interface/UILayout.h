#pragma once

#include "platform/interface/RectTransform.h"

namespace Platform {

class GameObject;

// A component that knows the size its contents want: a label its text's, an
// image its sprite's.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float PreferredWidth() = 0;
    virtual float PreferredHeight() = 0;
};

// The layout queries on an object's rectangle.
class UILayout {
public:
    // The largest preferred size along the axis among the object's active,
    // enabled layout elements; 0 when it has none.
    static float GetPreferredSize(const GameObject& object, Axis axis);
};

}  // namespace Platform
