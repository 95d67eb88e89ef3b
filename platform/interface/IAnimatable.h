#pragma once

#include <string_view>

namespace Platform {

// A component whose own properties an animator can drive: colours, fill amounts,
// sprites, enabled flags, whatever the component names. An animator's clip curve
// on such a property ("color.a", "fillAmount", "sprite") calls every IAnimatable
// component of the curve's target object with the property's name each frame the
// curve plays; each answers whether it has that property. A property that no
// component on the target takes is reported once per animator.
//
// Implement it next to Component: `class UIImage : public Component, public IAnimatable`.
class IAnimatable {
public:
    virtual ~IAnimatable() = default;

    // True when the component has the property; it then shows `value`.
    virtual bool SetAnimatedFloat(std::string_view property, float value) = 0;
    // A sprite by name (a stepped curve). True when the component has the property.
    virtual bool SetAnimatedSprite(std::string_view property, std::string_view spriteName) {
        (void)property;
        (void)spriteName;
        return false;
    }
};

}  // namespace Platform
