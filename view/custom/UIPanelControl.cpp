/*
 * Gives panels layout setters that skip unchanged values, control over an optional gradient,
 * centring of two child controls, and a path for animation events. The layout setters compare
 * through ChangeTest::Moved before touching the transform. OnAnimationEvent filters by function
 * name and passes matches through AnimationEvent to the AnimaionAction callback.
 */
#include "view/interface/UIPanelControl.h"

#include "platform/interface/GameObject.h"
#include "platform/interface/UILayout.h"
#include "view/interface/ChangeTest.h"
#include "view/interface/UILabelControl.h"

namespace Kiro::View::Contol {

void UIPanelControl::SetPivot(Platform::Vector2 value) {
    if (ChangeTest::Moved(Transform().Pivot(), value)) Transform().SetPivot(value);
}

void UIPanelControl::SetAnchorMin(Platform::Vector2 value) {
    if (ChangeTest::Moved(Transform().AnchorMin(), value)) Transform().SetAnchorMin(value);
}

void UIPanelControl::SetAnchorMax(Platform::Vector2 value) {
    if (ChangeTest::Moved(Transform().AnchorMax(), value)) Transform().SetAnchorMax(value);
}

void UIPanelControl::SetSizeDelta(Platform::Vector2 value) {
    if (ChangeTest::Moved(Transform().SizeDelta(), value)) Transform().SetSizeDelta(value);
}

bool UIPanelControl::GradientEnable() const {
    const Contol::Gradient* gradient = Gradient();
    return gradient != nullptr && gradient->Enabled();
}

void UIPanelControl::SetGradientEnable(bool enable) {
    if (Contol::Gradient* gradient = Gradient()) gradient->SetEnabled(enable);
}

// Puts down at position 0 and top at position 1. The gradient is off while its keys are replaced
// and always ends up enabled, even if it was disabled before.
void UIPanelControl::SetGradientColorKey(const Platform::Color& top, const Platform::Color& down) {
    Contol::Gradient* gradient = Gradient();
    if (gradient == nullptr) return;
    SetGradientEnable(false);
    gradient->EffectGradient().SetColorKeys({{down, 0.0f}, {top, 1.0f}});
    SetGradientEnable(true);
}

// With a panel at x 100 of width 200, c0 40 wide, c1 60 wide and a space of 5, x0 is (40 + 100) *
// 0.5 + 0 = 70 and c1 lands at 70 + 50 + 5 = 125.
void UIPanelControl::ControlsFitSizeAndInnerWidthCenter(UIPanelControl* c0, float c0Toc1Space,
                                                        UIPanelControl* c1) {
    // Labels are resized to their text first, because the widths read below depend on it. A null
    // control fails the cast and is skipped.
    for (UIPanelControl* c : {c0, c1}) {
        if (auto* label = dynamic_cast<UILabelControl*>(c)) {
            const float width =
                Platform::UILayout::GetPreferredSize(label->Owner(), Platform::Axis::Horizontal);
            label->SetSizeDelta({width, label->SizeDelta().Y});
        }
    }
    // Null and inactive controls count as zero width, so they take up no room.
    auto width = [](const UIPanelControl* c) {
        return c != nullptr && c->Owner().ActiveSelf() ? c->Transform().GetRect().Width : 0.0f;
    };
    const float w0 = width(c0);
    const float w1 = width(c1);
    const float px = Transform().Position().X;
    const float w = Transform().GetRect().Width;

    const float x0 = (w0 + (w - (w0 + w1))) * 0.5f + (px - w * 0.5f);
    if (c0 != nullptr) {
        Platform::Vector3 p = c0->Position();
        p.X = x0;
        c0->SetPosition(p);
    }
    if (c1 != nullptr) {
        Platform::Vector3 p = c1->Position();
        // The space applies only if c0 has width. When c1 stands alone, the terms cancel and it
        // lands on the panel's own x.
        p.X = x0 + (w0 + w1) * 0.5f + (w0 > 0.0001f ? c0Toc1Space : 0.0f);
        c1->SetPosition(p);
    }
}

void UIPanelControl::AnimationEvent(int32_t eventIndex) {
    if (AnimaionAction) AnimaionAction(eventIndex);
}

// Returns true once the name matches, even if no callback is set and the event goes nowhere.
bool UIPanelControl::OnAnimationEvent(std::string_view functionName, int32_t intParameter) {
    if (functionName != "AnimationEvent") return false;
    AnimationEvent(intParameter);
    return true;
}

}  // namespace Kiro::View::Contol
