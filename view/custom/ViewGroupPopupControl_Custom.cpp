/*
 * Manages the stack of open popups and the shared background image that fades in behind them.
 * AddNewPopupViewGroup only stacks a popup and raises a flag; the end-of-frame call then starts
 * its display, and the update call moves the background alpha according to whether the stack is
 * empty. A popup that needs a wait before hiding stays in SpawnPopups and is marked in _closing
 * until its coroutine removes it. Entries are references that may have gone dead, so they are
 * tested before use.
 */
#include "view/interface/ViewGroupPopupControl_Custom.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <source_location>

#include "app/interface/App.h"
#include "app/interface/AppProcess.h"
#include "platform/interface/FrameClock.h"
#include "platform/interface/GameObject.h"
#include "platform/interface/Trace.h"
#include "platform/interface/UIImage.h"
#include "view/interface/SSView.h"
#include "view/interface/ViewView.h"
#include "view/interface/ViewViewGroup.h"

namespace Kiro::View {
namespace {

using State = K::View::ViewGroupState::E;

// Radians of the fade per second: pi times the single-precision speed, taken in double precision.
constexpr double kFadeSpeed =
    std::numbers::pi * static_cast<double>(ViewGroupPopupControl_Custom::PopupBGAnimationSpeed);
// The end of both fades: sine reaches 1 here and cosine reaches 0.
constexpr double kQuarterTurn = std::numbers::pi / 2;

}  // namespace

// Needs no stored fade time: the phase is recovered from the current alpha, moved on by the
// elapsed time and turned back into an alpha, so a fade can reverse midway without a jump. With a
// phase step of 0.2, alpha 0.5 rises to sin(0.524 + 0.2), about 0.66, unless MaxPopupBGAlpha caps
// it, or falls to cos(1.047 + 0.2), about 0.32. The alpha must lie within 0 to 1, or asin and acos
// give NaN.
ViewGroupPopupControl_Custom::FadeStep ViewGroupPopupControl_Custom::Fade(float alpha, double seconds,
                                                                          bool rising) {
    const double a = static_cast<double>(alpha);
    if (rising) {
        // Past a quarter turn the sine would fall again: one long frame (the first
        // load of a popup's template) must not leave the alpha low or negative.
        const double phase = std::min(std::asin(a) + seconds * kFadeSpeed, kQuarterTurn);
        return {std::min(MaxPopupBGAlpha, static_cast<float>(std::sin(phase))), false};
    }
    const double phase = std::acos(a) + seconds * kFadeSpeed;
    // Beyond the quarter turn the cosine is negative, so the fade ends with alpha 0 and Off set,
    // which tells the caller to deactivate the image.
    if (phase >= kQuarterTurn) return {0.0f, true};
    const double v = std::cos(phase);
    return {std::max(0.0f, static_cast<float>(v)), v <= 0};
}

// Each entry is popped before its popup is undisplayed, so dead entries cannot stall the loop.
// Coroutines still waiting will later find no entry and no mark to remove.
void ViewGroupPopupControl_Custom::DestoryAll() {
    while (!SpawnPopups.empty()) {
        Platform::Ref<IViewGroup> front = SpawnPopups.back();
        SpawnPopups.pop_back();
        if (IViewGroup* popup = front.Get()) popup->CC_Undisplay(false, false);
    }
    _closing.clear();
}

bool ViewGroupPopupControl_Custom::IsClosing(const IViewGroup* popup) const {
    for (const Platform::Ref<IViewGroup>& closing : _closing)
        if (closing.Get() == popup) return true;
    return false;
}

// Closes the top popup in one of three ways: a dead entry is just dropped, a popup that overrides
// WaitBeforeUnshow is handed to a coroutine, and any other is undisplayed and popped at once.
void ViewGroupPopupControl_Custom::DestoryFront() {
    if (SpawnPopups.empty()) return;
    IViewGroup* front = SpawnPopups.back().Get();
    if (front == nullptr) {
        SpawnPopups.pop_back();
        return;
    }
    if (front->HasViewGroupOverride(ViewGroupOverride::WaitBeforeUnshow)) {
        // The popup remains on top of the stack during its wait, so a second call would reach it
        // again; the mark stops a second coroutine from being started.
        if (IsClosing(front)) return;
        _closing.push_back(Platform::Ref<IViewGroup>(front));
        SS::App::Process->KiroStartCoroutine(
            UndisplayWithCorutine(static_cast<int32_t>(SpawnPopups.size()) - 1, front, false, false));
        return;
    }
    front->CC_Undisplay(false, false);
    SpawnPopups.pop_back();
}

Platform::Routine ViewGroupPopupControl_Custom::UndisplayWithCorutine(int32_t popupIndex, IViewGroup* popup,
                                                                      bool calledFromPush,
                                                                      bool forceUndisplayForEditorMode) {
    // The entry is found again by identity when the wait ends: the stack may have changed meanwhile.
    (void)popupIndex;
    (void)forceUndisplayForEditorMode;
    return UndisplayOf(Platform::Ref<IViewGroup>(popup), _self, calledFromPush);
}

// Works from a reference and a shared pointer to the owner rather than from this, because both the
// popup and the control may be gone when the wait ends.
Platform::Routine ViewGroupPopupControl_Custom::UndisplayOf(
    Platform::Ref<IViewGroup> popup, std::shared_ptr<ViewGroupPopupControl_Custom*> owner,
    bool calledFromPush) {
    if (popup) co_yield popup->VG_WaitBeforeUnshow(calledFromPush);
    // Fetched again after the yield, since the popup may have been destroyed during the wait.
    if (IViewGroup* closing = popup.Get()) {
        closing->UndisplayGameScreenInner();
        closing->SetCanUpdate(false);
        closing->SetViewGroupState(State::UnShow);
        Platform::TraceEvent("view-hide", closing->Owner().Name());
    }
    // The popup has been hidden by now whether or not the control still exists; only the
    // bookkeeping below needs it.
    ViewGroupPopupControl_Custom* self = *owner;
    if (self == nullptr) co_return;
    auto entry = std::find(self->SpawnPopups.begin(), self->SpawnPopups.end(), popup);
    // The test on popup matters because a dead reference could match some other dead entry in the
    // stack.
    if (popup && entry != self->SpawnPopups.end()) self->SpawnPopups.erase(entry);
    auto mark = std::find(self->_closing.begin(), self->_closing.end(), popup);
    if (mark != self->_closing.end()) self->_closing.erase(mark);
    std::erase_if(self->_closing, [](const Platform::Ref<IViewGroup>& r) { return !r; });
}

IViewGroup* ViewGroupPopupControl_Custom::GetByIndex(int32_t index) {
    if (index < 0 || index >= Count() - 1) return nullptr;
    return SpawnPopups[static_cast<size_t>(index)].Get();
}

// Gives a default-constructed id when the stack is empty or its top entry is dead.
ViewGroupId ViewGroupPopupControl_Custom::GetFrontViewGroupId() {
    if (SpawnPopups.empty()) return {};
    IViewGroup* front = SpawnPopups.back().Get();
    return front == nullptr ? ViewGroupId() : front->ViewGroupId();
}

void ViewGroupPopupControl_Custom::AddNewPopupViewGroup(bool isDestoryStack, IViewGroup* newViewGroup) {
    if (!CanAddPopupViewGroup() || newViewGroup == nullptr) return;
    // The order is always computed with index 0, so among popups it varies only with ViewDepth.
    newViewGroup->SetSortingOrder(SS::View::View_->GetSortintOrder(newViewGroup->ViewDepth(), 0));
    SpawnPopups.push_back(Platform::Ref<IViewGroup>(newViewGroup));
    _isAddPopup = true;
    _isDestoryStack = isDestoryStack;
    Platform::TraceEvent("popup-add", newViewGroup->Owner().Name());
}

// Starts the display of the top popup if one was added since the last call. The UnShow test keeps
// a popup already on its way from being started twice; if two were added in one frame, only the
// upper one is started here.
void ViewGroupPopupControl_Custom::Kiro_EndOfFrame_FromViewViewGroup() {
    if (!_isAddPopup) return;
    if (!SpawnPopups.empty()) {
        IViewGroup* front = SpawnPopups.back().Get();
        if (front != nullptr && front->ViewGroupState() == State::UnShow)
            SS::App::Process->KiroStartCoroutine(front->CC_DisplayPopup());
    }
    _isAddPopup = false;
    _isDestoryStack = false;
}

// Erases the first dead entry per call; as this runs on every update, several dead entries go one
// update at a time.
void ViewGroupPopupControl_Custom::RemoveAllNullSpawnPopups() {
    auto dead = std::find_if(SpawnPopups.begin(), SpawnPopups.end(),
                             [](const Platform::Ref<IViewGroup>& entry) { return !entry; });
    if (dead != SpawnPopups.end()) SpawnPopups.erase(dead);
}

void ViewGroupPopupControl_Custom::Kiro_Update_FromViewViewGroup() {
    RemoveAllNullSpawnPopups();
    ViewViewGroup* registry = SS::View::ViewGroup.Get();
    Platform::UIImage* background = registry == nullptr ? nullptr : registry->PopupBG();
    if (background == nullptr) return;
    Platform::GameObject& object = background->Owner();
    Platform::Color color = background->GetColor();
    // Unscaled time keeps the fade moving when the game's time scale is zero.
    const double seconds = static_cast<double>(Platform::Frame().UnscaledDeltaTime());
    if (!SpawnPopups.empty()) {
        if (!object.ActiveSelf()) {
            // Alpha is cleared before activation so that the image does not flash up with the
            // value left from an earlier fade.
            color.A = 0;
            background->SetColor(color);
            object.SetActive(true);
        }
        if (color.A < MaxPopupBGAlpha) {
            color.A = Fade(color.A, seconds, true).Alpha;
            background->SetColor(color);
        }
        return;
    }
    // Reached only with an empty stack: an inactive image has finished fading, so there is nothing
    // to do.
    if (!object.ActiveSelf()) return;
    const FadeStep step = Fade(color.A, seconds, false);
    if (step.Off) object.SetActive(false);
    color.A = step.Alpha;
    background->SetColor(color);
}

std::string ViewGroupPopupControl_Custom::SourcePathCustom() const {
    return std::source_location::current().file_name();
}

}  // namespace Kiro::View
