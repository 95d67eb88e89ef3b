#pragma once

#include "platform/interface/Ref.h"
#include "platform/interface/UIInputField.h"
#include "view/interface/CachedWidget.h"
#include "view/interface/UIImageControl.h"
#include "view/interface/UILabelControl.h"

namespace Kiro::View::Contol {

// The control of a text entry; it only hands out the widget.
//
// Template fields: "Placeholder" and "TextComponent" (object paths of labels).
class UIInputFieldControl : public UIImageControl {
public:
    ViewControl ControlKind() const override { return ViewControl::UIInputField; }

    Platform::UIInputField* InputField() const {
        return _inputField.Require(*this, "UIInputFieldControl", "InputField");
    }

    UILabelControl* Placeholder() const { return _placeholder.Get(); }
    UILabelControl* TextComponent() const { return _textComponent.Get(); }

protected:
    void LoadProperties(const Platform::TemplateProperties& properties) override;

private:
    Platform::Ref<UILabelControl> _placeholder;
    Platform::Ref<UILabelControl> _textComponent;
    CachedWidget<Platform::UIInputField> _inputField;
};

}  // namespace Kiro::View::Contol
