#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/interface/IKiroMgr.h"
#include "platform/interface/GameObject.h"
#include "platform/interface/Ref.h"
#include "platform/interface/Routine.h"
#include "platform/interface/Vector2.h"
#include "platform/interface/Vector3.h"
#include "view/generated/ViewTables.h"
#include "view/interface/IViewGroup.h"
#include "view/interface/SingleTouch.h"

namespace Kiro::View {

// One screen of a scope, as the host names it. The text "SelectStage" marks a
// screen that pops show without its after-show wait.
class ViewScope {
public:
    explicit ViewScope(std::string viewGroupText = {}, bool isOwn = false)
        : ViewGroupText(std::move(viewGroupText)), IsOwn(isOwn) {}
    void Dispose() {}

    std::string ViewGroupText;
    Platform::Ref<IViewGroup> ViewGroup;
    // Set by a push: no in-memory screen of the entry's kind was found.
    bool IsOwn = false;
};

// The base of a view manager: its update and end go to its own operations.
class IViewKiroMgr : public App::IKiroMgr {
public:
    virtual void KiroMgr_Update() = 0;
    virtual void KiroMgr_End() = 0;

    void Kiro_Update() { KiroMgr_Update(); }
    void Kiro_End() { KiroMgr_End(); }

protected:
    IViewKiroMgr() = default;
};

// A screen manager that arranges the shown screens as a stack of scopes. A
// scope is the set of screens shown together; pushing a scope hides the
// screens of the scope below whose kinds it does not hold and shows its own,
// popping reveals the scope below the same way. A scope holds a screen when
// one of its entries holds a screen of the same kind, not necessarily the same
// object. It works on screens only through their show and hide operations.
//
// Its routines run on the host's routine runner; each yields a frame or a
// nested routine, which the runner finishes first. A push or pop without the
// scope it needs fails with ArgumentOutOfRangeException after it has changed
// the level and the change count.
class IView {
public:
    class ViewGroupScopes {
    public:
        int32_t ScopeIndex = 0;
        // A removed entry leaves an empty slot, which the next added entry fills.
        std::vector<std::shared_ptr<ViewScope>> CurrentShowViewGroups;
    };

    virtual ~IView() = default;
    IView(const IView&) = delete;
    IView& operator=(const IView&) = delete;

    // The screen-to-game mapping; nothing sets it but a host.
    static Platform::Vector2 AddPosition;
    static Platform::Vector2 MulPosition;

    std::vector<Platform::Ref<IViewGroup>> s_InMemoryViewGroups;
    Platform::Ref<IViewGroup> s_LoadingView;
    int32_t s_CreentViewGroupsScopeIndex = -1;
    int32_t s_ViewStackChangeCount = 0;
    // Entry k is the scope of level k; it grows a level at a time and never shrinks.
    std::vector<ViewGroupScopes> s_ViewGroupScopesList;
    // Every pop runs it.
    std::function<void()> UnDisplayAllPopup;
    // A flag for the host.
    bool CanSpawnPopup = true;

    // Everything back to an empty stack but the loading screen, the popup
    // callback, the view root, the touch state and the skip counter.
    void Reset();
    // A new empty "ViewRoot" when the kept one is missing; no existing object is looked for.
    Platform::GameObject* ViewRoot();
    int32_t ViewStackChangeCount() const { return s_ViewStackChangeCount; }

    void AddViewGroupInMemory(IViewGroup* viewGtoup);
    IViewGroup* SpawnViewGroupInMemory(K::View::ViewGroup::E viewGroupKind, int32_t scopeIndex,
                                       bool& isCreated);
    IViewGroup* SpawnPopup(K::View::ViewGroup::E viewGroupKind);
    // Makes nothing.
    IViewGroup* CreateViewGroup(K::View::ViewGroup::E viewGroupKind);
    // Of the in-memory screens of the kind in the state (any state for None), the one at index.
    IViewGroup* GetViewGroup(int32_t index, K::View::ViewGroup::E viewGroupKind,
                             K::View::ViewGroupState::E state);
    int32_t ViewGroupCount(K::View::ViewGroup::E viewGroupKind, K::View::ViewGroupState::E state);
    // Destroys the screen's object at once; its entry stays, empty.
    void DestoryViewGroup(IViewGroup* viewGroup);

    // Prepares the scope above the current level.
    void AddCurrentShowViewGroups(std::shared_ptr<ViewScope> viewScope);
    void RemoveCurrentShowViewGroups(const std::shared_ptr<ViewScope>& viewScope);

    Platform::Routine PushStackViewGroups(K::View::LoadingViewType::E type,
                                          std::function<void()> actionBeforDisplay);
    Platform::Routine BeginPushStackViewGroups(K::View::LoadingViewType::E type);
    Platform::Routine EndPushStackViewGroups();
    Platform::Routine BeginPopStackViewGroups(K::View::LoadingViewType::E type, int32_t skipStack);
    Platform::Routine EndPopStackViewGroups();
    void BeginPopStackViewGroupsNoWait(K::View::LoadingViewType::E type);
    void EndPopStackViewGroupsNoWait();
    // Clears the loading screen; it makes and shows none.
    Platform::Routine ShowLodingViewGroup(K::View::LoadingViewType::E type, bool calledFromPush);

    Platform::Routine WaitState(IViewGroup* uiGroup, K::View::ViewGroupState::E state);
    Platform::Routine WaitShowViewGroup(IViewGroup* uiGroup);
    Platform::Routine WaitReadyShowToShowUIGroup(IViewGroup* uiGroup);
    Platform::Routine WaitReadyShowUIGroup(IViewGroup* group);

    // A positive count lapses to 0 five seconds of game time after it was set.
    int32_t SkipStack();
    // Never negative.
    void SetSkipStack(int32_t value);

    bool IsTouching() { return _touch.IsTouching(); }
    bool IsTouchUp() { return _touch.IsTouchUp(); }
    Platform::Vector2 GetTouchPos() { return ScreenPosToGamePos(_touch.Position()); }
    int32_t LastTouchedFrame() const { return _touch.LastTouchedFrame; }
    static Platform::Vector2 ScreenPosToGamePos(Platform::Vector2 p);
    Platform::Vector3 ScreenPosToGamePos(Platform::Vector3 p) const;

protected:
    explicit IView(IViewKiroMgr* mgr);

private:
    using Scope = ViewGroupScopes;

    IViewGroup* FindViewGroup(int32_t id);
    bool CanStateChange(int32_t uiGroupId, K::View::ViewGroupState::E kind);
    Platform::Routine WaitShowViewGroups(std::vector<std::shared_ptr<ViewScope>> viewScopes,
                                         K::View::LoadingViewType::E type);

    // The scope of a level; ArgumentOutOfRangeException when there is none.
    Scope& ScopeAt(int32_t level);
    // The entries of a level, copied, so that a routine may wait while the host changes the scope.
    std::vector<std::shared_ptr<ViewScope>> EntriesOf(int32_t level);
    // Whether a level's scope holds a screen of the kind.
    bool Holds(int32_t level, K::View::ViewGroup::E kind);
    // The screens of level `from` that are shown and that level `kept` does not
    // hold, with or without the before-hide wait.
    std::vector<IViewGroup*> Leaving(int32_t from, int32_t kept, bool waitBeforeUnshow);
    // The new scope's screens looked up in memory, waiting for the unready ones.
    Platform::Routine LookUpNewScope(int32_t level);
    Platform::Routine HideLeavingWithRoutines(int32_t from, int32_t kept, bool calledFromPush);
    void HideLeavingPlainly(int32_t from, int32_t kept, bool calledFromPush);
    Platform::Routine ShowPushedScope(int32_t level);
    // A revealed scope's screens that show without a wait.
    void ShowRevealedPlainly(int32_t level);
    Platform::Routine HideLoadingView();

    IViewKiroMgr* _mgr;
    Platform::Ref<Platform::GameObject> _viewRoot;
    SingleTouch _touch;
    int32_t _skipStack = 0;
    float _skipStackUpdateTime = 0;
};

}  // namespace Kiro::View
