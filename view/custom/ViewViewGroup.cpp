/*
 * Connects the view group registry object to the application's update and end-of-frame calls and
 * forwards them to its custom half. It also holds the generated half, whose Spawn hands out small
 * opener objects that turn typed calls into SpawnViewGroup calls on the global registry. The
 * openers keep no state, so a new one can be made on each request, but SS::View::ViewGroup must be
 * set before one of them is used.
 */
#include "view/interface/ViewViewGroup.h"

#include <algorithm>
#include <any>

#include "app/interface/App.h"
#include "app/interface/AppBehavior.h"
#include "app/interface/Delegate.h"
#include "platform/interface/TemplateProperties.h"
#include "view/interface/SSView.h"

namespace Kiro::View {

Platform::Routine ViewViewGroup::WaitState(ViewGroupId viewGroupId,
                                           K::View::ViewGroupState::E viewGroupState) {
    // The coroutine gets a reference instead of this, so it can test whether the object still
    // exists when its body runs.
    return WaitStateOf(Platform::Ref<ViewViewGroup>(this), viewGroupId, viewGroupState);
}

Platform::Routine ViewViewGroup::WaitStateOf(Platform::Ref<ViewViewGroup> self, ViewGroupId viewGroupId,
                                             K::View::ViewGroupState::E viewGroupState) {
    if (!self) co_return;
    co_yield self->Forward().WaitState(viewGroupId, viewGroupState);
}

// Negative results are failures. The generated half is asked first and its failure returned at
// once, then the custom half; if neither fails, the larger of the two values is the answer.
App::ValidResult ViewViewGroup::Validity(App::ValidMode mode) {
    const App::ValidResult generated = _passive().Validity(this, mode);
    if (static_cast<int32_t>(generated) < 0) return generated;
    IViewViewGroupInner_Custom* inner = _customInner();
    // A missing custom half counts as not initialised, even when the generated half is valid.
    if (inner == nullptr) return App::ValidResult::NotInit;
    const App::ValidResult custom = inner->Validity(mode);
    if (static_cast<int32_t>(custom) < 0) return custom;
    return std::max(generated, custom);
}

void ViewViewGroup::Kiro_Update() {
    IViewViewGroupInner_Custom* inner = _customInner();
    if (inner != nullptr) inner->Kiro_Update();
}

void ViewViewGroup::Kiro_EndOfFrame() {
    IViewViewGroupInner_Custom* inner = _customInner();
    if (inner != nullptr) inner->Kiro_EndOfFrame();
}

// Registers both callbacks before updates are enabled. DeInitKiroBehavior has to remove the same
// two, so a callback added here needs its counterpart there.
void ViewViewGroup::InitKiroBehavior() {
    SS::App::Behavior->AddUpdate_FromBehaviorAutoGen(this, App::Action::Of<&ViewViewGroup::Kiro_Update>(this),
                                                     0);
    SS::App::Behavior->AddEndOfFrame_FromBehaviorAutoGen(
        this, App::Action::Of<&ViewViewGroup::Kiro_EndOfFrame>(this), 0);
    SetCanUpdate(true);
}

void ViewViewGroup::DeInitKiroBehavior() {
    App::AppBehavior* registry = SS::App::Behavior.Get();
    // The application behavior may already be gone at shutdown, and then there is no list to
    // leave.
    if (registry == nullptr) return;
    registry->RemoveUpdate_FromBehaviorAutoGen(App::Action::Of<&ViewViewGroup::Kiro_Update>(this));
    registry->RemoveEndOfFrame_FromBehaviorAutoGen(App::Action::Of<&ViewViewGroup::Kiro_EndOfFrame>(this));
}

void ViewViewGroup::LoadProperties(const Platform::TemplateProperties& properties) {
    // Without the key, _popupBG keeps the value it had.
    if (properties.Has("popupBG")) _popupBG = properties.GetComponent<Platform::UIImage>("popupBG");
}

// The openers: each spawns through the registry with its parameters boxed as they are typed here.

class ViewViewGroup_Passive::ViewGroupSpawnMain final : public IViewGroupSpawnMain {
public:
    ViewGroupId GameTitle() override { return Spawn(K::View::ViewGroup::E::GameTitle); }
    ViewGroupId GameOption() override { return Spawn(K::View::ViewGroup::E::GameOption); }
    ViewGroupId GameMain() override { return Spawn(K::View::ViewGroup::E::GameMain); }
    ViewGroupId GameTutorial() override { return Spawn(K::View::ViewGroup::E::GameTutorial); }
    ViewGroupId GameResult(int64_t ticks, int32_t score, bool newRecord) override {
        // The receiver must unbox the exact types: std::any_cast does not convert, so ticks has to
        // be read as int64_t, score as int32_t and newRecord as bool.
        return Spawn(K::View::ViewGroup::E::GameResult, ticks, score, newRecord);
    }

private:
    // Unused parameters travel as empty std::any values, and the fourth is always empty for main
    // screens.
    static ViewGroupId Spawn(K::View::ViewGroup::E kind, std::any p0 = {}, std::any p1 = {},
                             std::any p2 = {}) {
        return SS::View::ViewGroup->SpawnViewGroup(kind, std::move(p0), std::move(p1), std::move(p2), {});
    }
};

class ViewViewGroup_Passive::ViewGroupSpawnPopup final : public IViewGroupSpawnPopup {
public:
    ViewGroupId GamePopup(K::View::PuzzlePopupEvent::E popupEventId, int32_t value) override {
        // The event is boxed as its enum type, not as an integer, and must be read back as that
        // enum.
        return SS::View::ViewGroup->SpawnViewGroup(K::View::ViewGroup::E::GamePopup, popupEventId, value, {},
                                                   {});
    }
    ViewGroupId GameEnd(bool canViewAds) override {
        return SS::View::ViewGroup->SpawnViewGroup(K::View::ViewGroup::E::GameEnd, canViewAds, {}, {}, {});
    }
    ViewGroupId GameStart() override {
        return SS::View::ViewGroup->SpawnViewGroup(K::View::ViewGroup::E::GameStart, {}, {}, {}, {});
    }
    ViewGroupId PausePopup() override {
        return SS::View::ViewGroup->SpawnViewGroup(K::View::ViewGroup::E::PausePopup, {}, {}, {}, {});
    }
};

// These two add no openers of their own; they give Tutorial() and Extra() an object to return.
class ViewViewGroup_Passive::ViewGroupSpawnTutorial final : public IViewGroupSpawnTutorial {};
class ViewViewGroup_Passive::ViewGroupSpawnExtra final : public IViewGroupSpawnExtra {};

class ViewViewGroup_Passive::ViewGroupSpawn final : public IViewGroupSpawn {
public:
    std::unique_ptr<IViewGroupSpawnPopup> Popup() override { return std::make_unique<ViewGroupSpawnPopup>(); }
    std::unique_ptr<IViewGroupSpawnTutorial> Tutorial() override {
        return std::make_unique<ViewGroupSpawnTutorial>();
    }
    std::unique_ptr<IViewGroupSpawnExtra> Extra() override { return std::make_unique<ViewGroupSpawnExtra>(); }
    std::unique_ptr<IViewGroupSpawnMain> Main() override { return std::make_unique<ViewGroupSpawnMain>(); }
};

// Reports only whether this half is initialised; the outer Validity combines the answer with that
// of the custom half.
App::ValidResult ViewViewGroup_Passive::Validity(ViewViewGroup* original, App::ValidMode mode) {
    (void)original;
    (void)mode;
    return IsInit() ? App::ValidResult::Success : App::ValidResult::NotInit;
}

// The caller owns the returned opener, and so too the group openers obtained from it.
std::unique_ptr<IViewGroupSpawn> ViewViewGroup_Passive::Spawn() {
    return std::make_unique<ViewGroupSpawn>();
}

}  // namespace Kiro::View
