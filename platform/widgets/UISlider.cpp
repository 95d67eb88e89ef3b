/*
 * Keeps a number fitted to a range and shows it by moving the anchors of a fill object and a
 * handle object. A press or drag becomes a fraction of the track in UpdateDrag, then a value in
 * SetNormalizedValue, while changes to the range or rounding go through Refit. Both Set and Refit
 * store the value, then update the visuals, and raise OnValueChanged last.
 */
#include "platform/interface/UISlider.h"

#include <algorithm>
#include <cmath>

#include "platform/interface/RectTransform.h"
#include "platform/interface/TemplateProperties.h"
#include "platform/interface/UIGeometry.h"
#include "platform/interface/UIImage.h"
#include "platform/interface/WidgetProperties.h"

namespace Platform {
namespace {

// Writes an anchor only when it differs, so repeated visual updates with the same value leave the
// transform untouched.
void SetAnchors(RectTransform& rect, Vector2 min, Vector2 max) {
    if (!(rect.AnchorMin() == min)) rect.SetAnchorMin(min);
    if (!(rect.AnchorMax() == max)) rect.SetAnchorMax(max);
}

float& AxisOf(Vector2& v, bool horizontal) {
    return horizontal ? v.X : v.Y;
}

}  // namespace

float UISlider::ClampValue(float value) const {
    // std::clamp needs its low bound not to exceed its high one, so the limits are ordered first
    // and a slider whose minimum is above its maximum still works.
    float v = std::clamp(value, std::min(_minValue, _maxValue), std::max(_minValue, _maxValue));
    if (_wholeNumbers) v = std::round(v);
    return v;
}

void UISlider::Set(float value, bool notify) {
    const float v = ClampValue(value);
    // An unchanged value ends here, which also stops a listener that sets the same value again
    // from looping.
    if (v == _value) return;
    _value = v;
    UpdateVisuals();
    if (notify) OnValueChanged.Invoke(_value);
}

// Updates the visuals even when the value still fits, because the range alone moves the handle: 5
// in 0 to 10 sits at 0.5, and raising the maximum to 20 puts it at 0.25 with no event raised.
void UISlider::Refit() {
    // The visuals first: a listener told of the new value may destroy the slider.
    const float fitted = ClampValue(_value);
    const bool changed = fitted != _value;
    _value = fitted;
    UpdateVisuals();
    if (changed) OnValueChanged.Invoke(_value);
}

float UISlider::NormalizedValue() const {
    // An empty range would divide by zero below, so it counts as the start of the track.
    if (_maxValue == _minValue) return 0;
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void UISlider::SetNormalizedValue(float value) {
    // With a minimum of 10 and a maximum of 0, a fraction of 0.25 gives 10 - 10 * 0.25 = 7.5, so
    // inverted ranges need no special case.
    SetValue(_minValue + (_maxValue - _minValue) * std::clamp(value, 0.0f, 1.0f));
}

void UISlider::SetMinValue(float value) {
    if (value == _minValue) return;
    _minValue = value;
    Refit();
}

void UISlider::SetMaxValue(float value) {
    if (value == _maxValue) return;
    _maxValue = value;
    Refit();
}

void UISlider::SetWholeNumbers(bool value) {
    if (value == _wholeNumbers) return;
    _wholeNumbers = value;
    Refit();
}

void UISlider::SetDirection(SliderDirection direction) {
    if (direction == _direction) return;
    _direction = direction;
    UpdateVisuals();
}

void UISlider::SetFillRect(GameObject* fill) {
    _fillRect = fill;
    UpdateVisuals();
}

void UISlider::SetHandleRect(GameObject* handle) {
    _handleRect = handle;
    UpdateVisuals();
}

bool UISlider::Horizontal() const {
    return _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft;
}

bool UISlider::Reversed() const {
    return _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
}

void UISlider::OnEnable() {
    UISelectable::OnEnable();
    Set(_value, false);
    // Set returns early when the value is already in range, so the visuals are brought up to date
    // here regardless.
    UpdateVisuals();
}

void UISlider::UpdateVisuals() {
    const bool horizontal = Horizontal();
    // The position along the axis counts from left or bottom. At a normalized value of 0.25,
    // RightToLeft gives 0.75: the fill then spans 0.75 to 1 and the handle sits at 0.75.
    const float shown = Reversed() ? 1 - NormalizedValue() : NormalizedValue();
    if (GameObject* fill = _fillRect.Get()) {
        Vector2 min{0, 0}, max{1, 1};
        auto* image = fill->GetComponent<UIImage>();
        // Such an image shows the value through its fill amount, so its anchors stay at the full 0
        // to 1 stretch instead of being cut as well.
        const bool filledImage = image && image->Type() == ImageType::Filled &&
                                 image->FillMethod() != Platform::FillMethod::Radial360;
        if (filledImage) {
            image->SetFillAmount(NormalizedValue());
        } else if (Reversed()) {
            AxisOf(min, horizontal) = shown;
        } else {
            AxisOf(max, horizontal) = shown;
        }
        SetAnchors(fill->Transform(), min, max);
    }
    if (GameObject* handle = _handleRect.Get()) {
        Vector2 min{0, 0}, max{1, 1};
        AxisOf(min, horizontal) = AxisOf(max, horizontal) = shown;
        SetAnchors(handle->Transform(), min, max);
    }
}

void UISlider::UpdateDrag(const UIPointerEventData& data) {
    GameObject* track = nullptr;
    // The track is the handle's parent, or the fill's parent when there is no handle or it has no
    // parent.
    if (GameObject* handle = _handleRect.Get()) track = handle->Parent();
    if (!track) {
        if (GameObject* fill = _fillRect.Get()) track = fill->Parent();
    }
    if (!track) return;
    const RectTransform& rect = track->Transform();
    const Rect area = rect.GetRect();
    const bool horizontal = Horizontal();
    const float length = horizontal ? area.Width : area.Height;
    // Written as a negated test so that a NaN length is turned away along with zero and negative
    // ones before the division.
    if (!(length > 0)) return;
    Vector2 local;
    if (!UIGeometry::CanvasPointToLocal(rect, data.Position, local)) return;
    // On a track 200 wide, a pointer 150 from the left edge with a grip offset of 10 gives 140 /
    // 200 = 0.7, or 0.3 when reversed.
    const Vector2 along = local - area.Min() - _offset;
    const float fraction = std::clamp((horizontal ? along.X : along.Y) / length, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1 - fraction : fraction);
}

void UISlider::OnPointerDown(UIPointerEventData& data) {
    UISelectable::OnPointerDown(data);
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    // Cleared on each accepted press, so a grip offset from an earlier drag does not shift this
    // one.
    _offset = {0, 0};
    GameObject* handle = _handleRect.Get();
    if (handle && UIGeometry::RectContainsCanvasPoint(handle->Transform(), data.PressPosition)) {
        // Gripped on the handle: keep where it was held rather than jump its centre to the pointer.
        Vector2 local;
        if (UIGeometry::CanvasPointToLocal(handle->Transform(), data.PressPosition, local)) _offset = local;
        return;
    }
    UpdateDrag(data);
}

void UISlider::OnDrag(UIPointerEventData& data) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(data);
}

void UISlider::LoadProperties(const TemplateProperties& properties) {
    UISelectable::LoadProperties(properties);
    if (properties.Has("fillRect")) _fillRect = properties.GetObject("fillRect");
    if (properties.Has("handleRect")) _handleRect = properties.GetObject("handleRect");
    _direction = WidgetProperties::GetEnum(properties, "direction",
                                           {{"LeftToRight", SliderDirection::LeftToRight},
                                            {"RightToLeft", SliderDirection::RightToLeft},
                                            {"BottomToTop", SliderDirection::BottomToTop},
                                            {"TopToBottom", SliderDirection::TopToBottom}},
                                           _direction);
    _minValue = properties.GetFloat("minValue", _minValue);
    _maxValue = properties.GetFloat("maxValue", _maxValue);
    _wholeNumbers = properties.GetBool("wholeNumbers", _wholeNumbers);
    // The range and rounding are read first because ClampValue depends on them. The value is
    // stored directly, so loading raises no event and leaves the visuals to OnEnable.
    _value = ClampValue(properties.GetFloat("value", _value));
}

}  // namespace Platform
