#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/interface/AnimationEventReceiver.h"
#include "platform/interface/Color.h"
#include "platform/interface/RectTransform.h"
#include "platform/interface/Vector2.h"
#include "view/interface/CachedWidget.h"
#include "view/interface/Gradient.h"
#include "view/interface/IControl.h"

namespace Kiro::View::Contol {

// The control of a rectangle: its layout values with change tests, the
// gradient it may carry, side-by-side placement of two controls in it, and the
// handler of the events its animation clips raise ("AnimationEvent" with an int).
class UIPanelControl : public IControl, public Platform::IAnimationEventReceiver {
public:
    ViewControl ControlKind() const override { return ViewControl::UIPanel; }

    Platform::RectTransform& RectTransform() const { return Transform(); }

    Platform::Vector2 Pivot() const { return Transform().Pivot(); }
    void SetPivot(Platform::Vector2 value);
    Platform::Vector2 AnchorMin() const { return Transform().AnchorMin(); }
    void SetAnchorMin(Platform::Vector2 value);
    Platform::Vector2 AnchorMax() const { return Transform().AnchorMax(); }
    void SetAnchorMax(Platform::Vector2 value);
    Platform::Vector2 SizeDelta() const { return Transform().SizeDelta(); }
    void SetSizeDelta(Platform::Vector2 value);

    // The object's gradient effect, or null.
    Contol::Gradient* Gradient() const { return _gradient.Find(*this); }
    // False without a gradient; writing it (untested) does nothing without one.
    bool GradientEnable() const;
    void SetGradientEnable(bool enable);
    // The gradient runs from `down` at 0 to `top` at 1 (its alpha keys stay);
    // switching it off and on makes the graphic rebuild its mesh.
    void SetGradientColorKey(const Platform::Color& top, const Platform::Color& down);

    // Places c0 and c1, children of this panel, side by side around the
    // panel's centre with c0Toc1Space between them: labels first take their
    // text's width; an inactive control counts as 0 wide, and without a first
    // control no space is put before the second.
    void ControlsFitSizeAndInnerWidthCenter(UIPanelControl* c0, float c0Toc1Space, UIPanelControl* c1);

    void SetAnimationAction(std::function<void(int32_t)> action) { AnimaionAction = std::move(action); }
    bool IsAnimationActionNull() const { return !AnimaionAction; }
    // Calls the stored handler with the index; nothing without one.
    void AnimationEvent(int32_t eventIndex);
    bool OnAnimationEvent(std::string_view functionName, int32_t intParameter) override;

    std::function<void(int32_t)> AnimaionAction;

private:
    CachedWidget<Contol::Gradient> _gradient;
};

}  // namespace Kiro::View::Contol
