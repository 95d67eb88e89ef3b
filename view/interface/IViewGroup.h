#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "app/interface/KiroBehaviour.h"
#include "base/interface/Localization.h"
#include "base/interface/ViewEnums.h"
#include "platform/interface/Ref.h"
#include "platform/interface/Routine.h"
#include "platform/interface/UICanvas.h"
#include "platform/interface/Vector2.h"
#include "resources/interface/AfterAssetBundleLoadComplete.h"
#include "resources/interface/DoAfterAssetBundleLoadComplete.h"
#include "view/generated/ViewTables.h"
#include "view/interface/ViewGroupId.h"

namespace Kiro::View {
class IScrollGrowItem;
namespace Contol {
class UILabelControl;
}
}  // namespace Kiro::View

namespace Kiro::View {

// The base of every screen: one scene object made from a stored template, kept
// in memory for the rest of the process and reused. A shown screen is active
// and sits at the camera's centre; a hidden one is inactive and parked off
// camera at a place fixed by its kind.
//
// Show states: None until the first set-up puts the screen under the view root
// in UnShow; a show passes through UnShowToShow (active, centred) to Show; a hide
// goes back to UnShow (inactive, parked). Entering UnShowToShow activates the
// object, entering UnShow deactivates it.
//
// A shell (the component on a screen template's root) supplies the kind, the
// hooks it implements, the one-time set-up at its first spawn, the per-spawn
// parameters and the hand-over to the module or popup stack; its creation step
// stores its canvas and runs AwakeInit, or AwakeInitAsync while the app manager
// may not update yet.
class IViewGroup : public App::KiroBehaviour, public R::AfterAssetBundleLoadComplete {
public:
    using Label = Contol::UILabelControl;

    // Records action for the bundle of that hash; a zero hash or no action is ignored.
    void Registe(int32_t assetBundleRHash, std::function<void()> action) override;
    // The shell's one-time set-up at its first spawn has run.
    virtual bool IsInit() = 0;
    // The hooks the screen implements; the base calls only these.
    virtual ::Kiro::View::ViewGroupOverride ViewGroupOverride() = 0;
    virtual K::View::ViewGroup::E ViewGroupKind() = 0;
    // Waits one frame and ends; nothing starts it.
    virtual Platform::Routine KiroViewGroupAutogen_Start();
    virtual void Kiro_Spawn() = 0;
    // The spawn's parameters, each empty or boxed with exactly its opener's type.
    virtual void Init(std::any p0, std::any p1, std::any p2, std::any p3) = 0;
    // Hands the spawned screen to the module stack (main screens) or the popup stack.
    virtual void ViewViewGroup() = 0;
    // The screen's labels, re-fonted by EnsureFont; none by default.
    virtual std::span<Label* const> GetUILabelControls() { return {}; }
    virtual void VG_BeforeShow(bool calledFromPush) { (void)calledFromPush; }
    // Waits one frame and ends by default.
    virtual Platform::Routine VG_WaitAfterShow(bool calledFromPush);
    virtual Platform::Routine VG_WaitBeforeUnshow(bool calledFromPush);
    // Every immediate hide calls it, whatever the flags.
    virtual void VG_WaitBeforeUnshowNoCoroutine(bool calledFromPush) { (void)calledFromPush; }
    virtual void UpdateScrollGrowItem(IScrollGrowItem* item, int32_t index) {
        (void)item;
        (void)index;
    }
    virtual void ScrollReAcquireAllChildResourceAndForceUpdateIfShowings() {}
    virtual void ScrollTempleteInActive() {}
    virtual void ClickBackButton(bool physicalButton) { (void)physicalButton; }

    // Policies the shell sets at its first spawn; nothing reads the destroy and unshow policies.
    ::Kiro::View::ViewGroupDestoryPolicy ViewGroupDestoryPolicy() const { return _viewGroupDestoryPolicy; }
    void SetViewGroupDestoryPolicy(::Kiro::View::ViewGroupDestoryPolicy value) {
        _viewGroupDestoryPolicy = value;
    }
    ::Kiro::View::ViewDepth ViewDepth() const { return _viewDepth; }
    void SetViewDepth(::Kiro::View::ViewDepth value) { _viewDepth = value; }
    ::Kiro::View::ViewGroupCategory ViewGroupCategory() const { return _viewGroupCategory; }
    void SetViewGroupCategory(::Kiro::View::ViewGroupCategory value) { _viewGroupCategory = value; }
    ::Kiro::View::ExtraViewGroupUnshowPolicy ExtraViewGroupUnshowPolicy() const {
        return _extraViewGroupUnshowPolicy;
    }
    void SetExtraViewGroupUnshowPolicy(::Kiro::View::ExtraViewGroupUnshowPolicy value) {
        _extraViewGroupUnshowPolicy = value;
    }

    // The screen's canvas, set by the shell's creation step.
    Platform::Ref<Platform::UICanvas> Canvas;
    // From the template ("sortingOrder"); gives the z of the shown screen.
    int32_t SortingOrder = 0;
    std::vector<R::DoAfterAssetBundleLoadComplete> DoAfterAssetBundleLoadCompletes;

    K::KiroSystem::Localization Localization() const { return _currentLocalization; }
    void SetCurrentLocalization(K::KiroSystem::Localization rhs) { _currentLocalization = rhs; }
    int32_t ReferenceCount() const { return _referenceCount; }
    const ::Kiro::View::ViewGroupId& ViewGroupId() const { return _viewGroupId; }
    K::View::ViewGroupState::E ViewGroupState() const { return _viewGroupState; }

    // UnShowToShow, Show and ShowToUnShow.
    bool IsShow() const;
    void IncreaseReferenceCount() { ++_referenceCount; }
    void DecreaseReferenceCount() { --_referenceCount; }
    void SetViewGroupState(K::View::ViewGroupState::E rhs);
    bool HasViewGroupOverride(::Kiro::View::ViewGroupOverride kind);
    // Sets the canvas's sorting order when it differs.
    void SetSortingOrder(int32_t sortingOrder);
    // A new identifier of the screen's kind: any earlier one no longer finds it.
    void UpdateNewId();
    // Re-fonts the labels when the current language differs from the one they were last fonted for.
    void EnsureFont();

    // First set-up: under the view root (keeping the world placement), then UnShow.
    void AwakeInit();
    // The same once the app manager may update, one frame later UnShow and may update.
    Platform::Routine AwakeInitAsync();

    // Shows at once. checkValid asks only for a development check.
    void CC_Display(bool calledFromPush, bool checkValid);
    // Shows, then waits for VG_WaitAfterShow in UnShowToShow before Show.
    Platform::Routine CC_DisplayWithCorutine(bool calledFromPush);
    // Waits until the screen is in UnShow, then shows it, with the after-show wait when flagged.
    Platform::Routine CC_DisplayPopup();
    // Hides and parks at once. forceUndisplayForEditorMode has no effect.
    void CC_Undisplay(bool calledFromPush, bool forceUndisplayForEditorMode);
    // Waits for VG_WaitBeforeUnshow, then hides and parks.
    Platform::Routine CC_UndisplayWithCorutine(bool calledFromPush, bool forceUndisplayForEditorMode);
    // Waits without end for the state, logging every frame after the thousandth.
    Platform::Routine CC_WaitState(K::View::ViewGroupState::E state);
    // At the camera's centre.
    bool CC_IsDisplayGameScreen() const;
    void ViewGroupStateChange(K::View::ViewGroupState::E before, K::View::ViewGroupState::E after) {
        (void)before;
        (void)after;
    }

    // The parking place of the kind at position index of the screen-kind table.
    static Platform::Vector2 PositionOutOfCamera(int32_t index);
    // At the camera's centre with z = -(SortingOrder / 100) in whole numbers.
    void DisplayGameScreenInner();
    void UndisplayGameScreenInner();

protected:
    IViewGroup() = default;

    // "sortingOrder" (int).
    void LoadProperties(const Platform::TemplateProperties& properties) override;

private:
    static Platform::Routine WaitOneFrame();
    static Platform::Routine AwakeInitAsyncOf(Platform::Ref<IViewGroup> self);
    static Platform::Routine DisplayWithCorutineOf(Platform::Ref<IViewGroup> self, bool calledFromPush);
    static Platform::Routine DisplayPopupOf(Platform::Ref<IViewGroup> self);
    static Platform::Routine UndisplayWithCorutineOf(Platform::Ref<IViewGroup> self, bool calledFromPush);
    static Platform::Routine WaitStateOf(Platform::Ref<IViewGroup> self, K::View::ViewGroupState::E state);
    // Steps 1 to 7 of a show: everything but the final state. The routine's show
    // lets the screen update before its labels are fonted, the plain one after.
    void BeginDisplay(bool calledFromPush, bool mayUpdateBeforeFont);
    void PlaceUnderViewRoot();

    ::Kiro::View::ViewGroupDestoryPolicy _viewGroupDestoryPolicy =
        ::Kiro::View::ViewGroupDestoryPolicy::ExistMemory;
    ::Kiro::View::ViewDepth _viewDepth = ::Kiro::View::ViewDepth::BelowMain;
    ::Kiro::View::ViewGroupCategory _viewGroupCategory = ::Kiro::View::ViewGroupCategory::Main;
    ::Kiro::View::ExtraViewGroupUnshowPolicy _extraViewGroupUnshowPolicy =
        ::Kiro::View::ExtraViewGroupUnshowPolicy::Manually;
    int32_t _referenceCount = 0;
    K::View::ViewGroupState::E _viewGroupState = K::View::ViewGroupState::E::None;
    ::Kiro::View::ViewGroupId _viewGroupId;
    K::KiroSystem::Localization _currentLocalization = K::KiroSystem::Localization::None;
};

}  // namespace Kiro::View
