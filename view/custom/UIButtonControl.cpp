/*
 * Turns the events of a UI button into calls of one external callback, each carrying the kind of
 * event and the button's hash. Init_Inner connects the listeners; after that OnClick, OnPress and
 * OnUp all pass through Report. The remaining methods read or change the underlying button and
 * cope with its absence.
 */
#include "view/interface/UIButtonControl.h"

#include "platform/interface/TemplateProperties.h"
#include "view/interface/ChangeTest.h"
#include "view/interface/ScrollGrowItems.h"
#include "view/interface/TableProperty.h"

namespace Kiro::View::Contol {

using ChangeTest::ReadOr;
using ChangeTest::WriteIfDifferent;
using Platform::UIButton;

void UIButtonControl::Init_Inner() {
    UIButton* button = Button();
    if (button == nullptr) return;
    // The listeners capture this, so the control must live as long as they can be called. They are
    // added to those already there, so a second run would connect the control twice.
    button->OnClick.AddListener([this] { OnClick(); });
    // Clicks are reported whatever the ability is; only Press buttons go on to report down and up
    // as well. The ability is read just this once, so a later change connects nothing new.
    if (ButtonAbility != ButtonEvent::Press) return;

    // A Press button without a trigger of its own would report clicks only;
    // the trigger it needs is part of being a Press button.
    Platform::UIEventTrigger* trigger = EventTrigger();
    if (trigger == nullptr) trigger = Owner().AddComponent<Platform::UIEventTrigger>();
    // If no trigger could be added, the click listener stays connected and works alone.
    if (trigger == nullptr) return;
    trigger->AddEntry(Platform::UIEventTriggerType::PointerDown)
        .Callback.AddListener([this](Platform::UIPointerEventData& data) { OnPress(data); });
    trigger->AddEntry(Platform::UIEventTriggerType::PointerUp)
        .Callback.AddListener([this](Platform::UIPointerEventData& data) { OnUp(data); });
}

void UIButtonControl::OnClick() {
    Report(ButtonEvent::Click);
}

void UIButtonControl::OnPress(const Platform::UIPointerEventData& data) {
    (void)data;
    Report(ButtonEvent::Press);
}

void UIButtonControl::OnUp(const Platform::UIPointerEventData& data) {
    (void)data;
    Report(ButtonEvent::Up);
}

void UIButtonControl::Report(ButtonEvent kind) {
    // Without a callback the event is dropped; it is not kept for later.
    if (!ExternCallBack) return;
    // A copy: the screen may replace the callback, or close the screen, from inside it.
    const CallBack callback = ExternCallBack;
    callback(kind, ScrollButtonHash());
}

int32_t UIButtonControl::ScrollButtonHash() {
    // Worked out on first use and then reused. UnsetKey marks a hash not yet computed, so a
    // HashKey that returned this very value would simply be asked again.
    if (_scrollButtonHash == UnsetKey) _scrollButtonHash = HashKey();
    return _scrollButtonHash;
}

bool UIButtonControl::Interactable() const {
    // A control without a button reads as not interactable.
    return ReadOr(Button(), &UIButton::Interactable, false);
}

void UIButtonControl::SetInteractable(bool value) {
    WriteIfDifferent(Button(), &UIButton::Interactable, &UIButton::SetInteractable, value);
}

Platform::SelectableTransition UIButtonControl::Transition() const {
    return ReadOr(Button(), &UIButton::Transition, Platform::SelectableTransition::None);
}

void UIButtonControl::SetTransition(Platform::SelectableTransition transition) {
    WriteIfDifferent(Button(), &UIButton::Transition, &UIButton::SetTransition, transition);
}

Platform::ColorBlock UIButtonControl::Colors() const {
    return ReadOr(Button(), &UIButton::Colors, Platform::ColorBlock());
}

void UIButtonControl::SetColors(const Platform::ColorBlock& colors) {
    // Written without comparing first, unlike SetInteractable and SetTransition, so the button's
    // setter runs on each call.
    if (UIButton* button = Button()) button->SetColors(colors);
}

View::ScrollGrowItems* UIButtonControl::ScrollGrowItems() const {
    return dynamic_cast<View::ScrollGrowItems*>(_scrollGrowItems.Get());
}

void UIButtonControl::LoadProperties(const Platform::TemplateProperties& properties) {
    UIImageControl::LoadProperties(properties);
    // Passes the present ability as the fallback. Loading has to come before Init_Inner, which
    // chooses the listeners by this value.
    ButtonAbility = ReadTableRow<K::View::UIButtonEvent>(properties, "ButtonAbility",
                                                         "K::View::UIButtonEvent", ButtonAbility);
    if (properties.Has("ScrollGrowItems")) {
        _scrollGrowItems = properties.GetComponent<View::ScrollGrowItems>("ScrollGrowItems");
    }
}

}  // namespace Kiro::View::Contol
