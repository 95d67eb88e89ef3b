/*
 * Extends the property loading of the image control with references to two label controls.
 */
#include "view/interface/UIInputFieldControl.h"

#include "platform/interface/TemplateProperties.h"

namespace Kiro::View::Contol {

void UIInputFieldControl::LoadProperties(const Platform::TemplateProperties& properties) {
    UIImageControl::LoadProperties(properties);
    // Has guards each lookup, so a template without the key leaves the earlier reference in place.
    if (properties.Has("Placeholder")) _placeholder = properties.GetComponent<UILabelControl>("Placeholder");
    if (properties.Has("TextComponent")) {
        _textComponent = properties.GetComponent<UILabelControl>("TextComponent");
    }
}

}  // namespace Kiro::View::Contol
