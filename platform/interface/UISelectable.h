#pragma once

#include <memory>

#include "platform/interface/Color.h"
#include "platform/interface/Component.h"
#include "platform/interface/Ref.h"
#include "platform/interface/Sprite.h"
#include "platform/interface/UIEventHandlers.h"
#include "platform/interface/UIGraphic.h"

namespace Platform {

// How a control shows its state on its target graphic.
enum class SelectableTransition { None, ColorTint, SpriteSwap };

// The tints of the states, multiplied by ColorMultiplier. Changes show at
// once: FadeDuration is kept for templates and not animated.
struct ColorBlock {
    Color NormalColor = Color::White();
    Color HighlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color PressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color SelectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color DisabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float ColorMultiplier = 1;
    float FadeDuration = 0.1f;

    friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

// The sprites of the states for SpriteSwap (null: the image's own sprite).
struct SpriteState {
    std::shared_ptr<const Sprite> PressedSprite;
    std::shared_ptr<const Sprite> DisabledSprite;
};

enum class SelectionState { Normal, Pressed, Disabled };

// The base of the controls that take input (buttons, sliders, input fields):
// the interactable flag, and the look of the states on the target graphic.
// A control is interactable when its flag is set and the canvas groups above
// it allow interaction; it is pressed from a pointer-down on it until the
// pointer goes up. The state is shown as soon as it changes through the
// control, and every late update picks up changes from outside (a group).
class UISelectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    // The flag and the canvas groups: whether it takes input now.
    bool IsInteractable() const;

    SelectableTransition Transition() const { return _transition; }
    void SetTransition(SelectableTransition transition);
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);
    const Platform::SpriteState& SpriteState() const { return _spriteState; }
    void SetSpriteState(const Platform::SpriteState& state);
    // The graphic that shows the state; by default the graphic on the control's object.
    UIGraphic* TargetGraphic() const;
    void SetTargetGraphic(UIGraphic* graphic);

    SelectionState CurrentSelectionState() const { return _state; }
    bool IsPressed() const { return _pressed; }

    void OnPointerDown(UIPointerEventData& data) override;
    void OnPointerUp(UIPointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override { RefreshState(); }
    void OnDisable() override;
    void LateUpdate() override { RefreshState(); }
    // "interactable" (bool), "transition" ("None", "ColorTint", "SpriteSwap"),
    // "targetGraphic" (an object path), "colors" ({"normal", "highlighted",
    // "pressed", "selected", "disabled": colours, "colorMultiplier",
    // "fadeDuration": numbers}), "pressedSprite", "disabledSprite" (resource paths).
    void LoadProperties(const TemplateProperties& properties) override;

    // Shows the present state on the target graphic when it differs from what it shows.
    void RefreshState();

private:
    void Show(SelectionState state);
    void ClearLook();

    bool _interactable = true;
    bool _pressed = false;
    SelectableTransition _transition = SelectableTransition::ColorTint;
    ColorBlock _colors;
    Platform::SpriteState _spriteState;
    mutable Ref<UIGraphic> _targetGraphic;
    bool _targetSet = false;
    SelectionState _state = SelectionState::Normal;
    bool _shown = false;
};

}  // namespace Platform
