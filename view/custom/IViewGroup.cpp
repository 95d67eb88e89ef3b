/*
 * Carries one screen through its life: set up under the view root, shown, hidden and shown again.
 * Hidden screens are not destroyed but parked outside the display area and deactivated, and the
 * state field records where each one stands. Showing goes from UnShow through UnShowToShow to
 * Show, either at once or with a routine between the last two. The routines hold a reference to
 * the screen and test it after waiting, since it can be destroyed while they are suspended.
 */
#include "view/interface/IViewGroup.h"

#include "app/interface/App.h"
#include "app/interface/AppKiroMgr.h"
#include "base/interface/Dev.h"
#include "base/interface/EnumSystem.h"
#include "platform/interface/GameObject.h"
#include "platform/interface/TemplateProperties.h"
#include "platform/interface/Trace.h"
#include "view/interface/SSView.h"
#include "view/interface/ViewTableNames.h"
#include "view/interface/ViewView.h"

namespace Kiro::View {
namespace {

using State = K::View::ViewGroupState::E;

// False while no manager exists, so AwakeInitAsyncOf also waits for the manager to appear.
bool ManagerMayUpdate() {
    App::AppKiroMgr* mgr = SS::App::Mgr.Get();
    return mgr != nullptr && mgr->CanUpdate();
}

// Falls back to a default-built InfoSystem, so layout can be computed before the service is set.
const InfoSystem& Info() {
    static const InfoSystem design;
    return SS::View::Info ? *SS::View::Info : design;
}

}  // namespace

// Actions are grouped by hash in the order they came: two calls with one hash give one record with
// two actions. A zero hash or an empty action is ignored.
void IViewGroup::Registe(int32_t assetBundleRHash, std::function<void()> action) {
    if (assetBundleRHash == 0 || !action) return;
    for (R::DoAfterAssetBundleLoadComplete& record : DoAfterAssetBundleLoadCompletes) {
        if (record.AssetBundleRHash == assetBundleRHash) {
            record.Actions.push_back(std::move(action));
            return;
        }
    }
    R::DoAfterAssetBundleLoadComplete& record = DoAfterAssetBundleLoadCompletes.emplace_back();
    record.AssetBundleRHash = assetBundleRHash;
    record.Actions.push_back(std::move(action));
}

Platform::Routine IViewGroup::WaitOneFrame() {
    co_yield Platform::WaitFrame{};
}

Platform::Routine IViewGroup::KiroViewGroupAutogen_Start() {
    return WaitOneFrame();
}

Platform::Routine IViewGroup::VG_WaitAfterShow(bool calledFromPush) {
    (void)calledFromPush;
    return WaitOneFrame();
}

Platform::Routine IViewGroup::VG_WaitBeforeUnshow(bool calledFromPush) {
    (void)calledFromPush;
    return WaitOneFrame();
}

// Counts both transitions as shown, since the screen is still active during them.
bool IViewGroup::IsShow() const {
    return _viewGroupState == State::UnShowToShow || _viewGroupState == State::Show ||
           _viewGroupState == State::ShowToUnShow;
}

// Activation happens on UnShowToShow, not on Show, so a hidden screen set straight to Show would
// stay inactive. The other states leave the owner as it is.
void IViewGroup::SetViewGroupState(K::View::ViewGroupState::E rhs) {
    _viewGroupState = rhs;
    if (rhs == State::UnShowToShow) Owner().SetActive(true);
    if (rhs == State::UnShow) Owner().SetActive(false);
}

bool IViewGroup::HasViewGroupOverride(::Kiro::View::ViewGroupOverride kind) {
    // Inside the class the bare name ViewGroupOverride means the method, which supplies this
    // screen's flags; the enum therefore needs its full path. One shared bit is enough for true.
    return static_cast<int32_t>(kind & ViewGroupOverride()) != 0;
}

// Changes the canvas only; the SortingOrder field, from which DisplayGameScreenInner takes the
// depth, is not touched.
void IViewGroup::SetSortingOrder(int32_t sortingOrder) {
    Platform::UICanvas* canvas = Canvas.Get();
    if (canvas != nullptr && canvas->SortingOrder() != sortingOrder) canvas->SetSortingOrder(sortingOrder);
}

void IViewGroup::UpdateNewId() {
    _viewGroupId = ::Kiro::View::ViewGroupId(ViewGroupKind());
}

void IViewGroup::PlaceUnderViewRoot() {
    ViewView* view = SS::View::View_.Get();
    if (view == nullptr) {
        Dev::LogError(Owner().Name() +
                      ": the view layer has no view root service, so the screen stays where it is.");
    } else {
        Owner().SetParent(view->ViewRoot(), true);
    }
    // Runs whether or not a view root was found.
    ScrollTempleteInActive();
}

void IViewGroup::AwakeInit() {
    PlaceUnderViewRoot();
    SetViewGroupState(State::UnShow);
}

Platform::Routine IViewGroup::AwakeInitAsync() {
    // Passes a reference because a suspended routine may outlive the screen, and a bare this could
    // not tell.
    return AwakeInitAsyncOf(Platform::Ref<IViewGroup>(this));
}

Platform::Routine IViewGroup::AwakeInitAsyncOf(Platform::Ref<IViewGroup> self) {
    while (!ManagerMayUpdate()) {
        co_yield Platform::WaitFrame{};
        if (!self) co_return;
    }
    self->PlaceUnderViewRoot();
    co_yield Platform::WaitFrame{};
    if (!self) co_return;
    // Comes one frame after the move under the root, and makes the screen available for display.
    self->SetViewGroupState(State::UnShow);
    self->SetCanUpdate(true);
}

// Shared first part of both ways to show. A wrong starting state is logged but does not stop the
// display. The state is left at UnShowToShow, and the caller has to finish it.
void IViewGroup::BeginDisplay(bool calledFromPush, bool mayUpdateBeforeFont) {
    if (_viewGroupState != State::UnShow)
        Dev::LogErrorFormat("{0}의 ViewGroupState == ReadyShow 이어야 한다. (현재 {1})", Owner().Name(),
                            _viewGroupState);
    // Has to come first: it activates the owner before the scroll refresh and the VG_BeforeShow
    // hook run.
    SetViewGroupState(State::UnShowToShow);
    ScrollReAcquireAllChildResourceAndForceUpdateIfShowings();
    if (HasViewGroupOverride(::Kiro::View::ViewGroupOverride::BeforeShow)) VG_BeforeShow(calledFromPush);
    if (mayUpdateBeforeFont) SetCanUpdate(true);
    EnsureFont();
    SetCanUpdate(true);
    // The screen moves into the display area last, when its content and font are prepared.
    DisplayGameScreenInner();
    Platform::TraceEvent("view-show", Owner().Name());
}

void IViewGroup::CC_Display(bool calledFromPush, bool checkValid) {
    (void)checkValid;
    BeginDisplay(calledFromPush, false);
    SetViewGroupState(State::Show);
}

Platform::Routine IViewGroup::CC_DisplayWithCorutine(bool calledFromPush) {
    return DisplayWithCorutineOf(Platform::Ref<IViewGroup>(this), calledFromPush);
}

Platform::Routine IViewGroup::DisplayWithCorutineOf(Platform::Ref<IViewGroup> self, bool calledFromPush) {
    if (!self) co_return;
    self->BeginDisplay(calledFromPush, true);
    co_yield self->VG_WaitAfterShow(calledFromPush);
    // A screen closed during its wait stays hidden, and so reusable.
    if (self && self->_viewGroupState == State::UnShowToShow) self->SetViewGroupState(State::Show);
}

Platform::Routine IViewGroup::CC_DisplayPopup() {
    return DisplayPopupOf(Platform::Ref<IViewGroup>(this));
}

// Lets a popup that is still open or closing get back to UnShow before it is shown again, then
// picks the plain or the routine path by its override flags.
Platform::Routine IViewGroup::DisplayPopupOf(Platform::Ref<IViewGroup> self) {
    while (self && self->_viewGroupState != State::UnShow) co_yield Platform::WaitFrame{};
    if (!self) co_return;
    if (!self->HasViewGroupOverride(::Kiro::View::ViewGroupOverride::WaitAfterShow)) {
        self->CC_Display(false, true);
        co_return;
    }
    co_yield self->CC_DisplayWithCorutine(false);
}

void IViewGroup::CC_Undisplay(bool calledFromPush, bool forceUndisplayForEditorMode) {
    (void)forceUndisplayForEditorMode;
    VG_WaitBeforeUnshowNoCoroutine(calledFromPush);
    UndisplayGameScreenInner();
    SetCanUpdate(false);
    // Deactivates the owner, so it follows the hook and the move.
    SetViewGroupState(State::UnShow);
    Platform::TraceEvent("view-hide", Owner().Name());
}

Platform::Routine IViewGroup::CC_UndisplayWithCorutine(bool calledFromPush,
                                                       bool forceUndisplayForEditorMode) {
    (void)forceUndisplayForEditorMode;
    return UndisplayWithCorutineOf(Platform::Ref<IViewGroup>(this), calledFromPush);
}

// Sets UnShow only after the wait, so until then the screen is still active and in its old place.
Platform::Routine IViewGroup::UndisplayWithCorutineOf(Platform::Ref<IViewGroup> self, bool calledFromPush) {
    if (!self) co_return;
    co_yield self->VG_WaitBeforeUnshow(calledFromPush);
    if (!self) co_return;
    self->UndisplayGameScreenInner();
    self->SetCanUpdate(false);
    self->SetViewGroupState(State::UnShow);
    Platform::TraceEvent("view-hide", self->Owner().Name());
}

Platform::Routine IViewGroup::CC_WaitState(K::View::ViewGroupState::E state) {
    return WaitStateOf(Platform::Ref<IViewGroup>(this), state);
}

// Never gives up: from the 1001st frame of waiting it logs an error on each frame and goes on. The
// counter stops at 1001, so it cannot overflow. One more frame passes at the end, even if the
// state was right from the start.
Platform::Routine IViewGroup::WaitStateOf(Platform::Ref<IViewGroup> self, K::View::ViewGroupState::E state) {
    int32_t count = 0;
    while (self && self->_viewGroupState != state) {
        if (count <= 1000) ++count;
        if (count > 1000)
            Dev::LogErrorFormat("{0}의 ViewGroupState가 {1}이 되려고 너무 많이 기다리고 있다. 현재 = {2}",
                                self->Owner().Name(), state, self->_viewGroupState);
        co_yield Platform::WaitFrame{};
    }
    co_yield Platform::WaitFrame{};
}

bool IViewGroup::CC_IsDisplayGameScreen() const {
    const Platform::Vector3 at = Transform().LocalPosition();
    // Exact comparison is meant for a position set by DisplayGameScreenInner, which yields these
    // values when the resolution is 630 by 1120.
    return at.X == 315.0f && at.Y == 560.0f;
}

// Gives each index its own parking cell in a grid. With GroupMaxRow 4, index 6 gets column 2 and
// row 1, so it sits three GroupRowLine to the right of the centre point and one GroupColumnLine
// up. The column + 1 keeps index 0 off the display position. GroupMaxRow must not be zero.
Platform::Vector2 IViewGroup::PositionOutOfCamera(int32_t index) {
    const InfoSystem& info = Info();
    const int32_t column = index % info.GroupMaxRow;
    const int32_t row = index / info.GroupMaxRow;
    return {
        static_cast<float>(info.ResolutionWidth) * 0.5f +
            static_cast<float>(info.GroupRowLine * (column + 1)),
        static_cast<float>(info.ResolutionHeight) * 0.5f + static_cast<float>(info.GroupColumnLine * row)};
}

void IViewGroup::DisplayGameScreenInner() {
    const InfoSystem& info = Info();
    Platform::RectTransform& transform = Transform();
    // Integer division puts orders in steps of a hundred: 99 gives depth 0 and 250 gives -2.
    const float z = static_cast<float>(-(SortingOrder / 100));
    transform.SetLocalPosition({static_cast<float>(info.ResolutionWidth) * 0.5f,
                                static_cast<float>(info.ResolutionHeight) * 0.5f, z});
}

// The place depends on the kind alone, so screens of one kind share it. Z is kept from the last
// display.
void IViewGroup::UndisplayGameScreenInner() {
    Platform::RectTransform& transform = Transform();
    const Platform::Vector2 parked = PositionOutOfCamera(ViewGroup_Extention::Index(ViewGroupKind()));
    const Platform::Vector3 at = transform.LocalPosition();
    transform.SetLocalPosition({parked.X, parked.Y, at.Z});
}

void IViewGroup::LoadProperties(const Platform::TemplateProperties& properties) {
    SortingOrder = properties.GetInt("sortingOrder", SortingOrder);
}

}  // namespace Kiro::View
