#pragma once

#include "platform/interface/GameObject.h"
#include "platform/interface/Ref.h"
#include "platform/interface/UIEvent.h"
#include "platform/interface/UISelectable.h"

namespace Platform {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between MinValue and MaxValue shown by a fill and a handle and set by
// pressing and dragging. The fill rectangle is stretched by its anchors from
// the start of its parent to the value (a Filled image as the fill shows the
// value by its fill amount instead); the handle's anchors put it at the value.
// A press on the track moves the value there at once; a press on the handle
// keeps the grip, so the handle does not jump; dragging follows the pointer
// along the track, which is the handle's parent (else the fill's parent).
// OnValueChanged gets the new value after every change, from a drag or from
// SetValue; SetValueWithoutNotify changes it silently.
class UISlider : public UISelectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    UIEvent<float> OnValueChanged;

    float Value() const { return _value; }
    // Clamped to the range (and rounded with WholeNumbers); a value equal to the present one changes nothing.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The value as a fraction of the range (0 when the range is empty).
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value);
    SliderDirection Direction() const { return _direction; }
    void SetDirection(SliderDirection direction);

    GameObject* FillRect() const { return _fillRect.Get(); }
    void SetFillRect(GameObject* fill);
    GameObject* HandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(GameObject* handle);

    void OnPointerDown(UIPointerEventData& data) override;
    void OnInitializePotentialDrag(UIPointerEventData& data) override { data.UseDragThreshold = false; }
    void OnDrag(UIPointerEventData& data) override;

protected:
    void OnEnable() override;
    // UISelectable's, and "fillRect", "handleRect" (object paths), "direction"
    // ("LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"), "minValue",
    // "maxValue", "value" (numbers), "wholeNumbers" (bool).
    void LoadProperties(const TemplateProperties& properties) override;

private:
    void Set(float value, bool notify);
    // Brings the value into a changed range and shows it.
    void Refit();
    float ClampValue(float value) const;
    bool Horizontal() const;
    bool Reversed() const;
    void UpdateVisuals();
    void UpdateDrag(const UIPointerEventData& data);

    float _minValue = 0;
    float _maxValue = 1;
    float _value = 0;
    bool _wholeNumbers = false;
    SliderDirection _direction = SliderDirection::LeftToRight;
    Ref<GameObject> _fillRect;
    Ref<GameObject> _handleRect;
    // Where on the handle it was gripped, in the handle's own space.
    Vector2 _offset;
};

}  // namespace Platform
