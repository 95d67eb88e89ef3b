/*
 * Tracks whether a control is normal, pressed or disabled and shows that on a target graphic, by a
 * tint or a swapped sprite. Input and setters change the fields and then call RefreshState, which
 * works out the state and calls Show only when it differs from the one on display. _shown says
 * whether that display is still valid; clearing it forces the next refresh to apply the look
 * again. ClearLook undoes the look, and so must run while the old target and transition are still
 * set.
 */
#include "platform/interface/UISelectable.h"

#include "platform/interface/GameObject.h"
#include "platform/interface/TemplateProperties.h"
#include "platform/interface/UICanvasGroup.h"
#include "platform/interface/UIGraphic.h"
#include "platform/interface/UIImage.h"
#include "platform/interface/WidgetProperties.h"

namespace Platform {

void UISelectable::SetInteractable(bool value) {
    if (value == _interactable) return;
    _interactable = value;
    // A press is forgotten on disabling, so the control doesn't come back pressed when it is made
    // interactable again.
    if (!value) _pressed = false;
    RefreshState();
}

bool UISelectable::IsInteractable() const {
    // Both must agree: the control's own flag and the canvas groups that apply to its object.
    return _interactable && UICanvasGroup::AllowsInteraction(Owner());
}

void UISelectable::SetTransition(SelectableTransition transition) {
    if (transition == _transition) return;
    // Undoes the look by the old transition, so this must come before the new one is stored.
    // Otherwise a tint would remain on the graphic after switching to SpriteSwap.
    ClearLook();
    _transition = transition;
    _shown = false;
    RefreshState();
}

void UISelectable::SetColors(const ColorBlock& colors) {
    if (colors == _colors) return;
    _colors = colors;
    // The state itself may be the same, but its colours are not, so the display must be redone.
    _shown = false;
    RefreshState();
}

void UISelectable::SetSpriteState(const Platform::SpriteState& state) {
    _spriteState = state;
    _shown = false;
    RefreshState();
}

void UISelectable::SetTargetGraphic(UIGraphic* graphic) {
    // Set ahead of the early return, so that an explicit null also counts as a choice and stops
    // the automatic lookup.
    _targetSet = true;
    if (graphic == _targetGraphic.Get()) return;
    // Takes the tint or override off the old graphic, which would otherwise keep it for good.
    ClearLook();
    _targetGraphic = graphic;
    _shown = false;
    RefreshState();
}

void UISelectable::Awake() {
    // Called for its side effect: it finds and remembers the target early.
    TargetGraphic();
}

UIGraphic* UISelectable::TargetGraphic() const {
    // Looked up until found, so a graphic added after the control still shows its states.
    if (!_targetSet && !_targetGraphic) _targetGraphic = Owner().GetComponent<UIGraphic>();
    return _targetGraphic.Get();
}

void UISelectable::OnDisable() {
    _pressed = false;
    // The graphic may remain visible without its control, so it gets its plain look back.
    ClearLook();
    // Makes the first refresh after enabling apply the look even if the state is unchanged.
    _shown = false;
}

void UISelectable::OnPointerDown(UIPointerEventData& data) {
    (void)data;
    if (!IsInteractable()) return;
    _pressed = true;
    RefreshState();
}

void UISelectable::OnPointerUp(UIPointerEventData& data) {
    (void)data;
    // No check for interactability here: a press that began must be able to end even if the
    // control has been blocked since.
    if (!_pressed) return;
    _pressed = false;
    RefreshState();
}

void UISelectable::RefreshState() {
    // An inactive control keeps its plain look, and since _shown is left alone, the refresh still
    // happens later.
    if (!IsActiveAndEnabled()) return;
    // Disabled outranks pressed, so a blocked control never looks pressed, even while _pressed is
    // true.
    const SelectionState state = !IsInteractable()
                                     ? SelectionState::Disabled
                                     : (_pressed ? SelectionState::Pressed : SelectionState::Normal);
    if (_shown && state == _state) return;
    _state = state;
    _shown = true;
    Show(state);
}

void UISelectable::Show(SelectionState state) {
    UIGraphic* target = TargetGraphic();
    // The state counts as shown even without a target.
    if (!target) return;
    switch (_transition) {
        case SelectableTransition::None:
            break;
        case SelectableTransition::ColorTint: {
            const Color& base = state == SelectionState::Disabled  ? _colors.DisabledColor
                                : state == SelectionState::Pressed ? _colors.PressedColor
                                                                   : _colors.NormalColor;
            const float k = _colors.ColorMultiplier;
            // The multiplier scales alpha too: a colour of {1, 1, 1, 0.5} with a multiplier of 2
            // gives {2, 2, 2, 1}.
            target->SetStateTint({base.R * k, base.G * k, base.B * k, base.A * k});
            break;
        }
        case SelectableTransition::SpriteSwap:
            if (auto* image = dynamic_cast<UIImage*>(target)) {
                // The normal state passes null, which removes the override so that the image's own
                // sprite can show.
                image->SetOverrideSprite(state == SelectionState::Disabled  ? _spriteState.DisabledSprite
                                         : state == SelectionState::Pressed ? _spriteState.PressedSprite
                                                                            : nullptr);
            }
            break;
    }
}

void UISelectable::ClearLook() {
    UIGraphic* target = TargetGraphic();
    if (!target) return;
    // White is neutral, because the graphic multiplies its colour by the tint.
    if (_transition == SelectableTransition::ColorTint) target->SetStateTint(Color::White());
    if (_transition == SelectableTransition::SpriteSwap) {
        // A target that isn't an image never received an override, so there is nothing to remove.
        if (auto* image = dynamic_cast<UIImage*>(target)) image->SetOverrideSprite(nullptr);
    }
}

void UISelectable::LoadProperties(const TemplateProperties& properties) {
    // The fields are set directly, without a refresh, so the look is not touched during loading.
    _interactable = properties.GetBool("interactable", _interactable);
    _transition = WidgetProperties::GetEnum(properties, "transition",
                                            {{"None", SelectableTransition::None},
                                             {"ColorTint", SelectableTransition::ColorTint},
                                             {"SpriteSwap", SelectableTransition::SpriteSwap}},
                                            _transition);
    if (properties.Has("targetGraphic")) {
        // Naming the property counts as a choice even if no graphic is found, and turns off the
        // automatic lookup.
        _targetSet = true;
        _targetGraphic = properties.GetComponent<UIGraphic>("targetGraphic");
    }
    if (properties.Has("colors")) {
        const auto& colors = properties.Json()["colors"];
        if (colors.is_object()) {
            // Wrapping the nested object lets the same readers be used for its members.
            const TemplateProperties block(colors, "", "", "ColorBlock", nullptr);
            // Each member falls back to its current value, so a block may give just some of the
            // colours.
            _colors.NormalColor = WidgetProperties::GetColor(block, "normal", _colors.NormalColor);
            _colors.HighlightedColor =
                WidgetProperties::GetColor(block, "highlighted", _colors.HighlightedColor);
            _colors.PressedColor = WidgetProperties::GetColor(block, "pressed", _colors.PressedColor);
            _colors.SelectedColor = WidgetProperties::GetColor(block, "selected", _colors.SelectedColor);
            _colors.DisabledColor = WidgetProperties::GetColor(block, "disabled", _colors.DisabledColor);
            _colors.ColorMultiplier = block.GetFloat("colorMultiplier", _colors.ColorMultiplier);
            _colors.FadeDuration = block.GetFloat("fadeDuration", _colors.FadeDuration);
        } else {
            // A value of the wrong kind is reported and the present colours are kept.
            properties.Report("colors", "is not an object of state colours");
        }
    }
    // Sprites are likewise replaced only when named, so the two can be set independently.
    if (properties.Has("pressedSprite"))
        _spriteState.PressedSprite = WidgetProperties::LoadSprite(properties, "pressedSprite");
    if (properties.Has("disabledSprite"))
        _spriteState.DisabledSprite = WidgetProperties::LoadSprite(properties, "disabledSprite");
}

}  // namespace Platform
