#include "platform/interface/UIButton.h"

namespace Platform {

void UIButton::OnPointerDown(UIPointerEventData& data) {
    UISelectable::OnPointerDown(data);
    if (IsActiveAndEnabled() && IsInteractable()) OnDown.Invoke(data);
}

void UIButton::OnPointerUp(UIPointerEventData& data) {
    // The up belongs to a press this button took; a press it refused reports nothing.
    const bool wasPressed = IsPressed();
    UISelectable::OnPointerUp(data);
    if (wasPressed && IsActiveAndEnabled()) OnUp.Invoke(data);
}

void UIButton::OnPointerClick(UIPointerEventData& data) {
    (void)data;
    Click();
}

bool UIButton::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return false;
    OnClick.Invoke();
    return true;
}

}  // namespace Platform
