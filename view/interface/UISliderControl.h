#pragma once

#include "platform/interface/Ref.h"
#include "platform/interface/UISlider.h"
#include "view/interface/CachedWidget.h"
#include "view/interface/UIImageControl.h"
#include "view/interface/UIPanelControl.h"

namespace Kiro::View::Contol {

// The control of a slider: its value, written without a change test.
//
// Template fields: "Background", "Fill", "Foreground" (object paths of image
// controls) and "FillArea" (of a panel control).
class UISliderControl : public UIPanelControl {
public:
    ViewControl ControlKind() const override { return ViewControl::UISlider; }

    Platform::UISlider* Slider() const { return _slider.Require(*this, "UISliderControl", "Slider"); }
    float GetSliderValue() const;
    void SetSliderValue(float value);

    UIImageControl* Background() const { return _background.Get(); }
    UIPanelControl* FillArea() const { return _fillArea.Get(); }
    UIImageControl* Fill() const { return _fill.Get(); }
    UIImageControl* Foreground() const { return _foreground.Get(); }

protected:
    void LoadProperties(const Platform::TemplateProperties& properties) override;

private:
    Platform::Ref<UIImageControl> _background;
    Platform::Ref<UIPanelControl> _fillArea;
    Platform::Ref<UIImageControl> _fill;
    Platform::Ref<UIImageControl> _foreground;
    CachedWidget<Platform::UISlider> _slider;
};

}  // namespace Kiro::View::Contol
