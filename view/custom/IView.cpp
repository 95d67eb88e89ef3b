/*
 * Keeps a stack of screen scopes and runs the switches between them: a push hides the screens of
 * the scope below and shows those of the new one, and a pop does the reverse. Screens live in
 * s_InMemoryViewGroups, scopes in s_ViewGroupScopesList, and s_CreentViewGroupsScopeIndex marks
 * the current level. A scope is filled one level above that index before the push that moves onto
 * it. A push runs whole or as a Begin and End pair, a pop as a pair. A screen whose kind is in
 * both scopes stays up.
 */
#include "view/interface/IView.h"

#include <algorithm>

#include "app/interface/App.h"
#include "app/interface/AppInfo.h"
#include "base/interface/Dev.h"
#include "base/interface/Exceptions.h"
#include "platform/interface/FrameClock.h"
#include "platform/interface/ResourceLoader.h"
#include "platform/interface/Scene.h"
#include "view/interface/ViewTableNames.h"

namespace Kiro::View {
namespace {

using State = K::View::ViewGroupState::E;
using Loading = K::View::LoadingViewType::E;

constexpr std::string_view kSelectStage = "SelectStage";
// Limit in frames for one screen in LookUpNewScope, so that a screen which never gets ready cannot
// hold up the push for good.
constexpr int32_t kMostReadyWaits = 200;
// Compared with a difference of two Frame().Time() readings; a skip count older than this reads as
// zero.
constexpr double kSkipStackLife = 5.0;

// A screen in None or InnerProcess cannot be displayed yet, so the wait routines hold on until it
// has left both.
bool Unready(const IViewGroup& screen) {
    return screen.ViewGroupState() == State::None || screen.ViewGroupState() == State::InnerProcess;
}

// With no Info service this answers true, so the full display and hide paths are taken instead of
// the bare move.
bool Playing() {
    return SS::App::Info == nullptr || SS::App::Info->IsPlaying();
}

}  // namespace

Platform::Vector2 IView::AddPosition{0, 0};
Platform::Vector2 IView::MulPosition{0, 0};

IView::IView(IViewKiroMgr* mgr) : _mgr(mgr) {}

void IView::Reset() {
    s_InMemoryViewGroups.clear();
    // Index -1 means that no scope is current, so the next AddCurrentShowViewGroups fills level 0.
    s_CreentViewGroupsScopeIndex = -1;
    s_ViewStackChangeCount = 0;
    s_ViewGroupScopesList.clear();
    CanSpawnPopup = true;
}

Platform::GameObject* IView::ViewRoot() {
    if (!_viewRoot) _viewRoot = Platform::GameObject::Create("ViewRoot");
    return _viewRoot.Get();
}

void IView::AddViewGroupInMemory(IViewGroup* viewGtoup) {
    s_InMemoryViewGroups.emplace_back(viewGtoup);
}

IViewGroup* IView::SpawnViewGroupInMemory(K::View::ViewGroup::E viewGroupKind, int32_t scopeIndex,
                                          bool& isCreated) {
    (void)scopeIndex;
    IViewGroup* found = SpawnPopup(viewGroupKind);
    isCreated = found == nullptr;
    return found;
}

IViewGroup* IView::SpawnPopup(K::View::ViewGroup::E viewGroupKind) {
    for (const Platform::Ref<IViewGroup>& entry : s_InMemoryViewGroups) {
        IViewGroup* screen = entry.Get();
        // The list can hold empty references, left by DestoryViewGroup, so an entry is tested
        // before its kind is read.
        if (screen != nullptr && screen->ViewGroupKind() == viewGroupKind) return screen;
    }
    return nullptr;
}

IViewGroup* IView::CreateViewGroup(K::View::ViewGroup::E viewGroupKind) {
    (void)viewGroupKind;
    return nullptr;
}

IViewGroup* IView::FindViewGroup(int32_t id) {
    // Id -1 stands for no screen and finds nothing, even if a listed screen reports that id.
    if (id == -1) return nullptr;
    for (const Platform::Ref<IViewGroup>& entry : s_InMemoryViewGroups) {
        IViewGroup* screen = entry.Get();
        if (screen != nullptr && screen->Id() == id) return screen;
    }
    return nullptr;
}

// The index counts matching screens only, not list slots: index 1 gives the second screen of that
// kind, however many others lie between. Null means there are fewer matches than that.
IViewGroup* IView::GetViewGroup(int32_t index, K::View::ViewGroup::E viewGroupKind,
                                K::View::ViewGroupState::E state) {
    int32_t position = 0;
    for (const Platform::Ref<IViewGroup>& entry : s_InMemoryViewGroups) {
        IViewGroup* screen = entry.Get();
        if (screen == nullptr || screen->ViewGroupKind() != viewGroupKind) continue;
        // None works as a wildcard here, so a caller cannot ask for just the screens that are in
        // state None.
        if (state != State::None && screen->ViewGroupState() != state) continue;
        if (position++ == index) return screen;
    }
    return nullptr;
}

// Probes rising indexes until GetViewGroup finds nothing; three matches take four calls, each of
// which walks the list from its start.
int32_t IView::ViewGroupCount(K::View::ViewGroup::E viewGroupKind, K::View::ViewGroupState::E state) {
    int32_t count = 0;
    while (GetViewGroup(count, viewGroupKind, state) != nullptr) ++count;
    return count;
}

void IView::DestoryViewGroup(IViewGroup* viewGroup) {
    for (Platform::Ref<IViewGroup>& entry : s_InMemoryViewGroups) {
        if (viewGroup == nullptr || entry.Get() != viewGroup) continue;
        Platform::DestroyImmediate(&viewGroup->Owner());
        // The slot is emptied but not erased, so positions in the list stay put and loops over it
        // must expect empty entries.
        entry.Reset();
        return;
    }
}

// Showing is allowed from UnShow only and hiding from Show only, so a screen in the middle of a
// change refuses both. An unknown id also gives false.
bool IView::CanStateChange(int32_t uiGroupId, K::View::ViewGroupState::E kind) {
    IViewGroup* screen = FindViewGroup(uiGroupId);
    if (screen == nullptr) return false;
    switch (kind) {
        case State::InnerProcess:
        case State::Show:
            return screen->ViewGroupState() == State::UnShow;
        case State::UnShow:
            return screen->ViewGroupState() == State::Show;
        default:
            return false;
    }
}

// Checked access that throws for a level outside the list, where EntriesOf gives an empty result.
// The push and pop steps also call it just to make sure that a level exists before they work on
// it.
IView::Scope& IView::ScopeAt(int32_t level) {
    if (level < 0 || static_cast<size_t>(level) >= s_ViewGroupScopesList.size())
        throw ArgumentOutOfRangeException(
            "Index was out of range. Must be non-negative and less than the size of "
            "the collection. (Parameter 'index')");
    return s_ViewGroupScopesList[static_cast<size_t>(level)];
}

// Returns a copy on purpose useful to the routines: they suspend inside their loops, and a slot
// added or cleared meanwhile does not disturb the iteration. The first push relies on the empty
// result for level -1, as there is nothing below it to hide.
std::vector<std::shared_ptr<ViewScope>> IView::EntriesOf(int32_t level) {
    if (level < 0 || static_cast<size_t>(level) >= s_ViewGroupScopesList.size()) return {};
    return s_ViewGroupScopesList[static_cast<size_t>(level)].CurrentShowViewGroups;
}

// Compares kinds, not instances, so a different screen of the same kind counts as held.
bool IView::Holds(int32_t level, K::View::ViewGroup::E kind) {
    for (const std::shared_ptr<ViewScope>& entry : EntriesOf(level)) {
        IViewGroup* screen = entry ? entry->ViewGroup.Get() : nullptr;
        if (screen != nullptr && screen->ViewGroupKind() == kind) return true;
    }
    return false;
}

// Fills the scope above the current one, which becomes current with the next push. After Reset the
// index is -1, so entries go to level 0; once that is pushed, they go to level 1. A freed slot is
// reused before the list grows.
void IView::AddCurrentShowViewGroups(std::shared_ptr<ViewScope> viewScope) {
    const int32_t above = s_CreentViewGroupsScopeIndex + 1;
    if (s_ViewGroupScopesList.size() == static_cast<size_t>(above)) s_ViewGroupScopesList.emplace_back();
    Scope& scope = ScopeAt(above);
    scope.ScopeIndex = above;
    for (std::shared_ptr<ViewScope>& slot : scope.CurrentShowViewGroups) {
        if (!slot) {
            slot = std::move(viewScope);
            return;
        }
    }
    scope.CurrentShowViewGroups.push_back(std::move(viewScope));
}

// Looks in the scope above the current index, the same one AddCurrentShowViewGroups fills, so an
// entry has to be removed before its scope is pushed or after it is popped. The slot is cleared
// rather than erased, which keeps the order of the others.
void IView::RemoveCurrentShowViewGroups(const std::shared_ptr<ViewScope>& viewScope) {
    Scope& scope = ScopeAt(s_CreentViewGroupsScopeIndex + 1);
    for (std::shared_ptr<ViewScope>& slot : scope.CurrentShowViewGroups) {
        if (slot && slot == viewScope) {
            slot.reset();
            return;
        }
    }
    IViewGroup* screen = viewScope ? viewScope->ViewGroup.Get() : nullptr;
    Dev::LogErrorFormat("ViewGroup {0}을 s_ViewGroupScopes 에서 찾지 못했다",
                        screen != nullptr ? screen->ViewGroupKind() : K::View::ViewGroup::E::None);
}

// Picks the screens to hide when going from one scope to another: those fully in Show whose kind
// the kept scope lacks. The flag splits them into two groups, so a screen whose hide needs a
// routine and one that hides at once are never in the same result.
std::vector<IViewGroup*> IView::Leaving(int32_t from, int32_t kept, bool waitBeforeUnshow) {
    std::vector<IViewGroup*> leaving;
    for (const std::shared_ptr<ViewScope>& entry : EntriesOf(from)) {
        IViewGroup* screen = entry ? entry->ViewGroup.Get() : nullptr;
        if (screen == nullptr || screen->ViewGroupState() != State::Show) continue;
        if (screen->HasViewGroupOverride(ViewGroupOverride::WaitBeforeUnshow) != waitBeforeUnshow) continue;
        if (!Holds(kept, screen->ViewGroupKind())) leaving.push_back(screen);
    }
    return leaving;
}

// Points each entry of the scope at the screen of its kind found in memory, then waits for that
// screen to become ready. An entry whose reference is already empty is skipped, because its kind
// can no longer be read.
Platform::Routine IView::LookUpNewScope(int32_t level) {
    for (const std::shared_ptr<ViewScope>& entry : EntriesOf(level)) {
        IViewGroup* wanted = entry ? entry->ViewGroup.Get() : nullptr;
        if (wanted == nullptr) continue;
        bool isCreated = false;
        entry->ViewGroup = SpawnViewGroupInMemory(wanted->ViewGroupKind(), level, isCreated);
        entry->IsOwn = isCreated;
        for (int32_t waits = 0; waits < kMostReadyWaits; ++waits) {
            IViewGroup* screen = entry->ViewGroup.Get();
            // An empty result or a ready screen ends the wait without spending a frame.
            if (screen == nullptr || !Unready(*screen)) break;
            co_yield Platform::WaitFrame{};
        }
    }
}

Platform::Routine IView::HideLeavingWithRoutines(int32_t from, int32_t kept, bool calledFromPush) {
    for (IViewGroup* screen : Leaving(from, kept, true)) {
        Platform::Ref<IViewGroup> alive(screen);
        co_yield screen->CC_UndisplayWithCorutine(calledFromPush, false);
        (void)alive;
    }
}

void IView::HideLeavingPlainly(int32_t from, int32_t kept, bool calledFromPush) {
    for (IViewGroup* screen : Leaving(from, kept, false)) screen->CC_Undisplay(calledFromPush, false);
}

Platform::Routine IView::HideLoadingView() {
    if (IViewGroup* loading = s_LoadingView.Get()) co_yield loading->CC_UndisplayWithCorutine(false, false);
    // Cleared after the hide routine has run, so s_LoadingView still refers to the view while it
    // is closing.
    s_LoadingView.Reset();
}

// Shows in two passes around the loading view: plain screens come up behind it first, then it is
// hidden, and only then do the screens with WaitAfterShow run their routines, so these play
// uncovered. Screens not in UnShow, such as those kept from the scope below, are passed over.
Platform::Routine IView::ShowPushedScope(int32_t level) {
    for (const std::shared_ptr<ViewScope>& entry : EntriesOf(level)) {
        IViewGroup* screen = entry ? entry->ViewGroup.Get() : nullptr;
        if (screen != nullptr && screen->ViewGroupState() == State::UnShow &&
            !screen->HasViewGroupOverride(ViewGroupOverride::WaitAfterShow))
            screen->CC_Display(true, true);
    }
    if (s_LoadingView) co_yield HideLoadingView();
    for (const std::shared_ptr<ViewScope>& entry : EntriesOf(level)) {
        IViewGroup* screen = entry ? entry->ViewGroup.Get() : nullptr;
        if (screen != nullptr && screen->ViewGroupState() == State::UnShow &&
            screen->HasViewGroupOverride(ViewGroupOverride::WaitAfterShow))
            co_yield screen->CC_DisplayWithCorutine(true);
    }
}

// The index moves first, so level is the new scope and level - 1 the one being left. The new scope
// must already have been filled, or ScopeAt throws.
Platform::Routine IView::PushStackViewGroups(K::View::LoadingViewType::E type,
                                             std::function<void()> actionBeforDisplay) {
    const int32_t level = ++s_CreentViewGroupsScopeIndex;
    ++s_ViewStackChangeCount;
    ScopeAt(level);
    co_yield LookUpNewScope(level);
    // Screens with a hide routine go before the loading view comes up, the others after it, so
    // that their sudden disappearance falls behind it.
    co_yield HideLeavingWithRoutines(level - 1, level, true);
    if (type != Loading::None) co_yield ShowLodingViewGroup(type, true);
    HideLeavingPlainly(level - 1, level, true);
    // Runs when the old screens are gone and no new plain screen has been shown yet.
    if (actionBeforDisplay) actionBeforDisplay();
    co_yield ShowPushedScope(level);
}

// First half of a split push. Unlike PushStackViewGroups it looks up the new screens after the
// loading step, and it shows none of them; EndPushStackViewGroups does that for the scope that is
// current by then.
Platform::Routine IView::BeginPushStackViewGroups(K::View::LoadingViewType::E type) {
    const int32_t level = ++s_CreentViewGroupsScopeIndex;
    ++s_ViewStackChangeCount;
    ScopeAt(level);
    co_yield HideLeavingWithRoutines(level - 1, level, true);
    if (type != Loading::None) co_yield ShowLodingViewGroup(type, true);
    co_yield LookUpNewScope(level);
    HideLeavingPlainly(level - 1, level, true);
}

Platform::Routine IView::EndPushStackViewGroups() {
    const int32_t level = s_CreentViewGroupsScopeIndex;
    ScopeAt(level);
    co_yield ShowPushedScope(level);
}

// Hides the current scope and steps down one level, leaving the revealed screens to
// EndPopStackViewGroups. The popped scope stays in s_ViewGroupScopesList, which is why that second
// half can still check for level + 1.
Platform::Routine IView::BeginPopStackViewGroups(K::View::LoadingViewType::E type, int32_t skipStack) {
    const int32_t popped = s_CreentViewGroupsScopeIndex;
    const int32_t level = --s_CreentViewGroupsScopeIndex;
    ++s_ViewStackChangeCount;
    // Popping the lowest scope makes level -1, and this throws.
    ScopeAt(level);
    ScopeAt(popped);
    // A skip count keeps the loading view up over several pops. With skipStack 2 the count is
    // stored as 2; the next pop, called with 0, lowers it to 1 and the one after to 0, and that
    // last one lets EndPopStackViewGroups hide the view. A pop within such a run is given a
    // loading type even if the caller passed None.
    if (skipStack > 0) {
        SetSkipStack(skipStack);
        if (type == Loading::None) type = Loading::Default;
    } else if (const int32_t pending = SkipStack(); pending > 0) {
        SetSkipStack(pending - 1);
        if (type == Loading::None) type = Loading::Default;
    }
    co_yield HideLeavingWithRoutines(popped, level, false);
    // A loading view left up by an earlier pop in the same run is kept instead of being shown
    // again.
    if (type != Loading::None && !s_LoadingView) co_yield ShowLodingViewGroup(type, false);
    HideLeavingPlainly(popped, level, false);
    if (UnDisplayAllPopup) UnDisplayAllPopup();
    // Memory the popped scope held goes back: nothing collects in C++, so what is
    // left is the resources nothing holds any more.
    if (type != Loading::None) Platform::ResourceLoader::Process().UnloadUnused();
}

// Shows what can come up without a routine. An entry named SelectStage is included even when its
// screen has WaitAfterShow, and EndPopStackViewGroups leaves that entry out of its waiting pass to
// match.
void IView::ShowRevealedPlainly(int32_t level) {
    for (const std::shared_ptr<ViewScope>& entry : EntriesOf(level)) {
        IViewGroup* screen = entry ? entry->ViewGroup.Get() : nullptr;
        if (screen == nullptr || screen->ViewGroupState() != State::UnShow) continue;
        const bool selectStage = entry->ViewGroupText == kSelectStage;
        if (!screen->HasViewGroupOverride(ViewGroupOverride::WaitAfterShow) || selectStage)
            screen->CC_Display(false, !selectStage);
    }
}

Platform::Routine IView::EndPopStackViewGroups() {
    const int32_t level = s_CreentViewGroupsScopeIndex;
    ScopeAt(level + 1);
    ShowRevealedPlainly(level);
    // While skips are pending another pop is expected, so the loading view stays.
    if (s_LoadingView && SkipStack() == 0) co_yield HideLoadingView();
    for (const std::shared_ptr<ViewScope>& entry : EntriesOf(level)) {
        IViewGroup* screen = entry ? entry->ViewGroup.Get() : nullptr;
        if (screen != nullptr && screen->HasViewGroupOverride(ViewGroupOverride::WaitAfterShow) &&
            entry->ViewGroupText != kSelectStage && screen->ViewGroupState() == State::UnShow)
            co_yield screen->CC_DisplayWithCorutine(false);
    }
}

// Pop for callers that cannot wait. It runs no routines, so a loading type or a leaving screen
// that needs one is reported in the log, and only the plain screens are hidden and shown.
void IView::BeginPopStackViewGroupsNoWait(K::View::LoadingViewType::E type) {
    constexpr std::string_view kUseTheWait =
        "BeginPopStackViewGroupsStartNoWait 대신 BeginPopStackViewGroupsStart를 사용 해야 한다.";
    const int32_t popped = s_CreentViewGroupsScopeIndex;
    const int32_t level = --s_CreentViewGroupsScopeIndex;
    ++s_ViewStackChangeCount;
    ScopeAt(level);
    ScopeAt(popped);
    for (size_t i = 0; i < Leaving(popped, level, true).size(); ++i) Dev::LogError(kUseTheWait);
    if (type != Loading::None) Dev::LogError(kUseTheWait);
    HideLeavingPlainly(popped, level, false);
    ShowRevealedPlainly(level);
    if (UnDisplayAllPopup) UnDisplayAllPopup();
}

void IView::EndPopStackViewGroupsNoWait() {
    constexpr std::string_view kUseTheWait =
        "EndPopStackViewGroupsNoWait 대신 EndPopStackViewGroups 사용 해야 한다.";
    const int32_t level = s_CreentViewGroupsScopeIndex;
    ScopeAt(level + 1);
    if (s_LoadingView) Dev::LogError(kUseTheWait);
    // Nothing is displayed here; the loop reports each revealed screen that would have needed its
    // show routine.
    for (const std::shared_ptr<ViewScope>& entry : EntriesOf(level)) {
        IViewGroup* screen = entry ? entry->ViewGroup.Get() : nullptr;
        if (screen != nullptr && screen->HasViewGroupOverride(ViewGroupOverride::WaitAfterShow) &&
            entry->ViewGroupText != kSelectStage && screen->ViewGroupState() == State::UnShow)
            Dev::LogError(kUseTheWait);
    }
}

Platform::Routine IView::ShowLodingViewGroup(K::View::LoadingViewType::E type, bool calledFromPush) {
    (void)type;
    (void)calledFromPush;
    s_LoadingView.Reset();
    co_return;
}

// Makes the given scopes the only ones up: other screens in Show are hidden, and the given ones
// are waited for until they are ready, without a frame limit. It does not display them itself.
Platform::Routine IView::WaitShowViewGroups(std::vector<std::shared_ptr<ViewScope>> viewScopes,
                                            K::View::LoadingViewType::E type) {
    (void)type;
    // Copied because screens can be added to the list while this routine is suspended.
    const std::vector<Platform::Ref<IViewGroup>> screens = s_InMemoryViewGroups;
    for (const Platform::Ref<IViewGroup>& entry : screens) {
        IViewGroup* screen = entry.Get();
        // The loading view must not be hidden as an outsider, since it covers the change.
        if (screen == nullptr || entry == s_LoadingView) continue;
        const bool held = std::any_of(viewScopes.begin(), viewScopes.end(), [screen](const auto& scope) {
            return scope && scope->ViewGroup.Get() == screen;
        });
        if (!held) {
            if (screen->ViewGroupState() != State::Show) continue;
            if (screen->HasViewGroupOverride(ViewGroupOverride::WaitBeforeUnshow))
                co_yield screen->CC_UndisplayWithCorutine(false, false);
            else
                screen->CC_Undisplay(false, false);
            continue;
        }
        while (entry && Unready(*entry)) co_yield Platform::WaitFrame{};
    }
}

// Ends when the state is reached or the screen is destroyed, as the reference then turns empty.
// There is no limit on the frames.
Platform::Routine IView::WaitState(IViewGroup* uiGroup, K::View::ViewGroupState::E state) {
    Platform::Ref<IViewGroup> screen(uiGroup);
    while (screen && screen->ViewGroupState() != state) co_yield Platform::WaitFrame{};
}

Platform::Routine IView::WaitShowViewGroup(IViewGroup* uiGroup) {
    Platform::Ref<IViewGroup> screen(uiGroup);
    co_yield WaitReadyShowToShowUIGroup(uiGroup);
    // Covers a screen that was already on its way to Show when the call came, which the routine
    // above leaves alone.
    if (screen && screen->ViewGroupState() != State::Show) co_yield WaitState(screen.Get(), State::Show);
}

// Takes a screen from whatever setup state it is in to UnShow and then displays it. The reference
// is tested again after each wait, because the screen may be destroyed in the meantime.
Platform::Routine IView::WaitReadyShowToShowUIGroup(IViewGroup* uiGroup) {
    Platform::Ref<IViewGroup> screen(uiGroup);
    if (!screen) co_return;
    if (screen->ViewGroupState() == State::InnerProcess) {
        co_yield WaitState(screen.Get(), State::None);
        if (screen && Unready(*screen)) co_yield WaitState(screen.Get(), State::UnShow);
    }
    if (screen && screen->ViewGroupState() == State::None) co_yield WaitState(screen.Get(), State::UnShow);
    // A screen already shown or in the middle of a change returns here untouched.
    if (!screen || screen->ViewGroupState() != State::UnShow) co_return;
    Dev::AssertFormat(CanStateChange(screen->Id(), State::Show), "{0}의 {1}은 Work할 수 없다",
                      screen->ViewGroupKind(), State::Show);
    // Outside play the screen is only moved into place, with no hooks and no change of state.
    if (!Playing()) {
        screen->DisplayGameScreenInner();
        co_return;
    }
    if (screen->HasViewGroupOverride(ViewGroupOverride::WaitAfterShow))
        co_yield screen->CC_DisplayWithCorutine(false);
    else
        screen->CC_Display(false, true);
}

// Hide counterpart of the routine above; it expects the screen to be in Show and asserts that.
Platform::Routine IView::WaitReadyShowUIGroup(IViewGroup* group) {
    Platform::Ref<IViewGroup> screen(group);
    if (!screen) co_return;
    Dev::AssertFormat(CanStateChange(screen->Id(), State::UnShow),
                      "{0}의 {1}은 Work할 수 없다. 현재 상태 {2}", screen->ViewGroupKind(), State::UnShow,
                      screen->ViewGroupState());
    if (!Playing()) {
        screen->UndisplayGameScreenInner();
        co_return;
    }
    if (screen->HasViewGroupOverride(ViewGroupOverride::WaitBeforeUnshow))
        co_yield screen->CC_UndisplayWithCorutine(false, false);
    else
        screen->CC_Undisplay(false, false);
}

// Reading has a side effect: a count that has not been set for longer than kSkipStackLife is
// dropped to zero, so an interrupted run of pops cannot hold the loading view up for ever.
int32_t IView::SkipStack() {
    if (_skipStack > 0 &&
        Platform::Frame().Time() - static_cast<double>(_skipStackUpdateTime) > kSkipStackLife)
        _skipStack = 0;
    return _skipStack;
}

// Negative values become zero, and each write restarts the lifetime, so every pop in a run gets
// the full span again.
void IView::SetSkipStack(int32_t value) {
    _skipStack = std::max(value, 0);
    _skipStackUpdateTime = static_cast<float>(Platform::Frame().Time());
}

// Scales first, then shifts: with MulPosition.X 2 and AddPosition.X 10, a screen X of 5 becomes
// 20. Both start at zero, so every point maps to the origin until they are set.
Platform::Vector2 IView::ScreenPosToGamePos(Platform::Vector2 p) {
    return {p.X * MulPosition.X + AddPosition.X, p.Y * MulPosition.Y + AddPosition.Y};
}

Platform::Vector3 IView::ScreenPosToGamePos(Platform::Vector3 p) const {
    return {p.X * MulPosition.X + AddPosition.X, p.Y * MulPosition.Y + AddPosition.Y, p.Z};
}

}  // namespace Kiro::View
