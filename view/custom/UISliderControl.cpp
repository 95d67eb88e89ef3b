/*
 * Wraps a UISlider's value and picks up the controls that make up the slider from template
 * properties.
 */
#include "view/interface/UISliderControl.h"

#include "platform/interface/TemplateProperties.h"
#include "view/interface/ChangeTest.h"

namespace Kiro::View::Contol {

float UISliderControl::GetSliderValue() const {
    return ChangeTest::ReadOr(Slider(), &Platform::UISlider::Value, 0.0f);
}

// Passes the value on unclamped and without comparing; a null slider drops it.
void UISliderControl::SetSliderValue(float value) {
    if (Platform::UISlider* slider = Slider()) slider->SetValue(value);
}

void UISliderControl::LoadProperties(const Platform::TemplateProperties& properties) {
    UIPanelControl::LoadProperties(properties);
    // Each part is optional. A key the template lacks leaves the matching reference unchanged.
    if (properties.Has("Background")) _background = properties.GetComponent<UIImageControl>("Background");
    if (properties.Has("FillArea")) _fillArea = properties.GetComponent<UIPanelControl>("FillArea");
    if (properties.Has("Fill")) _fill = properties.GetComponent<UIImageControl>("Fill");
    if (properties.Has("Foreground")) _foreground = properties.GetComponent<UIImageControl>("Foreground");
}

}  // namespace Kiro::View::Contol
