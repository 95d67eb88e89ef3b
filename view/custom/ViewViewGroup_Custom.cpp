/*
 * Keeps one list of the screens in memory and spawns, finds and waits on them through it. Init
 * fills the list from TempViewGroupStore, and Instantiate appends the screens it makes from
 * templates. The module and popup controls are made at first use and receive the same list. A
 * spawn prefers a hidden screen of the wanted kind to a new object, so one object can serve many
 * showings, with its id updated at each. Entries can be null, and the lookups skip those.
 */
#include "view/interface/ViewViewGroup_Custom.h"

#include <source_location>

#include "base/interface/Dev.h"
#include "platform/interface/Scene.h"
#include "platform/interface/Template.h"
#include "platform/interface/Trace.h"
#include "view/interface/SSView.h"
#include "view/interface/ViewGroupModuleControl.h"
#include "view/interface/ViewGroupPopupControl.h"
#include "view/interface/ViewTableNames.h"

namespace Kiro::View {
namespace {

// Whether the screen is an entry of the popup stack: the front popup (still
// unshown in the frame it was added) or one covered by it.
bool OnPopupStack(ViewGroupPopupControl& popups, const IViewGroup& screen) {
    const int32_t count = popups.Count();
    // Compares every entry but the last by address; the front popup is tested by id below. With
    // three entries the loop checks indexes 0 and 1, and with none it does not run, since 1 < 0
    // fails.
    for (int32_t i = 0; i + 1 < count; ++i)
        if (popups.GetByIndex(i) == &screen) return true;
    // An id of 0 never matches, so a screen that has no id yet cannot pass for the front popup.
    return count > 0 && screen.ViewGroupId().Id() != 0 &&
           popups.GetFrontViewGroupId() == screen.ViewGroupId();
}

}  // namespace

// The list exists from construction on, so the methods and both controls use it without a null
// test.
ViewViewGroup_Custom::ViewViewGroup_Custom() : _inMemoryViewGroups(std::make_shared<ScreenList>()) {}

// Defaulted here because deleting the two controls needs their full types, which the includes
// above supply.
ViewViewGroup_Custom::~ViewViewGroup_Custom() = default;

void ViewViewGroup_Custom::Init(ViewViewGroup* component) {
    CustomHalf::Init(component);
    for (const App::BehaviourRef<IViewGroup>& woke : SS::Inner::View::TempViewGroupStore)
        _inMemoryViewGroups->push_back(Platform::Ref<IViewGroup>(woke.Get()));
    // Emptied once taken over, so another Init does not add the same screens twice.
    SS::Inner::View::TempViewGroupStore.clear();
}

ViewGroupModuleControl& ViewViewGroup_Custom::ViewGroupModule() {
    if (!_viewGroupModuleControl) {
        _viewGroupModuleControl = std::make_unique<ViewGroupModuleControl>();
        _viewGroupModuleControl->SetInMemoryViewGroups_FromViewViewGroup(_inMemoryViewGroups);
    }
    return *_viewGroupModuleControl;
}

ViewGroupPopupControl& ViewViewGroup_Custom::Popup() {
    if (!_viewGroupPopupControl) {
        _viewGroupPopupControl = std::make_unique<ViewGroupPopupControl>();
        _viewGroupPopupControl->SetInMemoryViewGroups_FromViewViewGroup(_inMemoryViewGroups);
    }
    return *_viewGroupPopupControl;
}

// Returns null on each failure, and only a screen that was really made enters the list. The
// object's name is the kind's text plus a suffix: a kind with the text "Shop" gives "Shop__VG".
IViewGroup* ViewViewGroup_Custom::Instantiate(K::View::ViewGroup::E viewGroup) {
    const std::string name = std::string(ViewGroup_Extention::ToString(viewGroup)) + "__VG";
    std::shared_ptr<Platform::Template> stored = ViewGroup_Extention::GetPrefab(viewGroup);
    if (!stored) {
        Dev::LogError("No screen template " + name + " is packaged, so no screen of that kind is spawned.");
        return nullptr;
    }
    Platform::GameObject* made = Platform::Scene::Active().Instantiate(*stored);
    if (made == nullptr) return nullptr;
    made->SetName(name);
    IViewGroup* screen = made->GetComponent<IViewGroup>();
    if (screen == nullptr) {
        Dev::LogError("The screen template " + name +
                      " has no screen component on its root, so nothing is spawned.");
        // The object already exists in the scene, so it has to be destroyed or it would stay there
        // with nothing listing it.
        Platform::Destroy(made);
        return nullptr;
    }
    _inMemoryViewGroups->push_back(Platform::Ref<IViewGroup>(screen));
    return screen;
}

// Returns a default id when the kind is invalid or no screen can be made.
ViewGroupId ViewViewGroup_Custom::SpawnViewGroup(K::View::ViewGroup::E viewGroup, std::any spawnParam0,
                                                 std::any spawnParam1, std::any spawnParam2,
                                                 std::any spawnParam3) {
    if (!ViewGroup_Extention::IsValid(viewGroup)) return {};
    IViewGroup* screen = nullptr;
    for (const Platform::Ref<IViewGroup>& entry : *_inMemoryViewGroups) {
        IViewGroup* candidate = entry.Get();
        // The null test comes first because the other two call into the candidate.
        if (candidate == nullptr || candidate->ViewGroupKind() != viewGroup || candidate->IsShow()) continue;
        // A popup on the stack is in use even while it waits unshown under another.
        if (_viewGroupPopupControl && OnPopupStack(*_viewGroupPopupControl, *candidate)) continue;
        screen = candidate;
        break;
    }
    // Runs after the loop has ended, because Instantiate appends to the list the loop walks and
    // that can invalidate its iterators.
    if (screen == nullptr) screen = Instantiate(viewGroup);
    if (screen == nullptr) return {};
    Platform::Ref<IViewGroup> spawned(screen);
    // Kiro_Spawn is skipped for a reused screen that is already initialised, while Init runs at
    // every spawn to hand over the new parameters.
    if (!screen->IsInit()) screen->Kiro_Spawn();
    screen->Init(std::move(spawnParam0), std::move(spawnParam1), std::move(spawnParam2),
                 std::move(spawnParam3));
    screen->UpdateNewId();
    // Read after UpdateNewId, so the trace and the caller get the id of this spawn and not that of
    // an earlier showing.
    const ViewGroupId id = screen->ViewGroupId();
    Platform::TraceEvent("view-spawn", K::View::EnumName(viewGroup), id.Id());
    screen->ViewViewGroup();
    return id;
}

void ViewViewGroup_Custom::DestoryViewGroup(ViewGroupId viewGroupId) {
    if (ViewGroupModule().Find(viewGroupId) != nullptr) {
        ViewGroupModule().Destory(viewGroupId);
        return;
    }
    IViewGroup* screen = FindViewGroup(viewGroupId);
    if (screen == nullptr) return;
    if (screen->ViewGroupCategory() == ViewGroupCategory::Popup) {
        // The message says, in Korean, that the named screen is a popup and has to be removed with
        // Popup.DestoryAll or Popup.DestoryFront.
        Dev::LogErrorFormat(
            "{0}은 Popup이다. 제거하려면 SS.View.ViewGroup.Popup.DestoryAll, "
            "SS.View.ViewGroup.Popup.DestoryFront를 "
            "사용해야 한다.",
            screen->Owner().Name());
        return;
    }
    if (screen->ViewGroupState() == K::View::ViewGroupState::E::Show)
        Dev::Log("Todo: DestoryViewGroup 작업 예정");
}

bool ViewViewGroup_Custom::IsExistViewGroup(ViewGroupId viewGroupId) {
    return FindViewGroup(viewGroupId) != nullptr;
}

// Matches the id a screen carries now, so an id kept from before a respawn finds nothing once the
// screen has another.
IViewGroup* ViewViewGroup_Custom::FindViewGroup(ViewGroupId viewGroupId) {
    for (const Platform::Ref<IViewGroup>& entry : *_inMemoryViewGroups) {
        IViewGroup* screen = entry.Get();
        if (screen != nullptr && screen->ViewGroupId() == viewGroupId) return screen;
    }
    return nullptr;
}

// With several screens of the kind the earliest in the list wins, shown or not.
ViewGroupId ViewViewGroup_Custom::ToViewGroupId(K::View::ViewGroup::E viewGroup) {
    for (const Platform::Ref<IViewGroup>& entry : *_inMemoryViewGroups) {
        IViewGroup* screen = entry.Get();
        if (screen != nullptr && screen->ViewGroupKind() == viewGroup) return screen->ViewGroupId();
    }
    return {};
}

// Looks the screen up once, at the call; the routine then follows that object even if its id
// changes.
Platform::Routine ViewViewGroup_Custom::WaitState(ViewGroupId viewGroupId,
                                                  K::View::ViewGroupState::E viewGroupState) {
    return WaitStateOf(Platform::Ref<IViewGroup>(FindViewGroup(viewGroupId)), viewGroupState);
}

Platform::Routine ViewViewGroup_Custom::WaitStateOf(Platform::Ref<IViewGroup> screen,
                                                    K::View::ViewGroupState::E state) {
    constexpr int32_t kMostWaits = 600;
    // Ends when the state is reached, the screen is gone or 600 frames have passed (ten seconds at
    // 60 frames a second), without telling the caller which. The reference is tested first at each
    // pass, since the screen can be destroyed between frames.
    for (int32_t waits = 0; screen && screen->ViewGroupState() != state && waits < kMostWaits; ++waits)
        co_yield Platform::WaitFrame{};
}

void ViewViewGroup_Custom::Kiro_Update() {
    Popup().Kiro_Update_FromViewViewGroup();
}

void ViewViewGroup_Custom::Kiro_EndOfFrame() {
    Popup().Kiro_EndOfFrame_FromViewViewGroup();
}

std::string ViewViewGroup_Custom::SourcePathCustom() const {
    return std::source_location::current().file_name();
}

}  // namespace Kiro::View
