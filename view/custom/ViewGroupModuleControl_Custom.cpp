/*
 * Keeps a stack of view group modules, each made of one main group and the dependency groups that
 * belong with it. BeginAddViewGroupModule pushes a module, the two dependency methods find or
 * spawn groups and attach them to the top module, and EndAddViewGroupModule closes the span that
 * _isAddingViewGroupModule marks. Groups are reference counted so that modules can share a
 * dependency, and Destory undisplays a group once its count is zero. A module's position in the
 * stack feeds its members' sorting order, so Destory renumbers the modules above a removed one.
 */
#include "view/interface/ViewGroupModuleControl_Custom.h"

#include <source_location>

#include "base/interface/Dev.h"
#include "view/interface/IViewGroup.h"
#include "view/interface/SSView.h"
#include "view/interface/ViewView.h"
#include "view/interface/ViewViewGroup.h"

namespace Kiro::View {

ViewGroupModule::ViewGroupModule(IViewGroup* main) : Main(main) {}

// Lists the main group first, then the dependencies in the order they were added. Entries may be
// null, so callers test each one. The list is a copy, so a loop over it does not depend on the
// module staying unchanged.
std::vector<IViewGroup*> ViewGroupModule::Members() const {
    std::vector<IViewGroup*> members;
    members.reserve(Dependencies.size() + 1);
    members.push_back(Main.Get());
    for (const Platform::Ref<IViewGroup>& dependency : Dependencies) members.push_back(dependency.Get());
    return members;
}

ViewGroupModule* ViewGroupModuleControl_Custom::CurrentViewGroupModule() {
    return _viewGroupModules.empty() ? nullptr : _viewGroupModules.back().get();
}

ViewGroupModule* ViewGroupModuleControl_Custom::GetByIndex(int32_t index) {
    if (index < 0 || index >= Count()) return nullptr;
    return _viewGroupModules[static_cast<size_t>(index)].get();
}

// Searches from the bottom of the stack, while Destory searches from the top: if modules 0 and 2
// had the same main id, this would return 0 and Destory would pick 2.
ViewGroupModule* ViewGroupModuleControl_Custom::Find(ViewGroupId viewGroupId) {
    for (const std::unique_ptr<ViewGroupModule>& module : _viewGroupModules) {
        IViewGroup* main = module->Main.Get();
        if (main != nullptr && main->ViewGroupId() == viewGroupId) return module.get();
    }
    return nullptr;
}

// Upper bound for walking a module with GetViewGroupInModule, where -1 stands for the main group.
// With two dependencies the bound is 2 and the indices are -1, 0 and 1; a bad module index gives
// -1, so a loop starting at -1 does not run.
int32_t ViewGroupModuleControl_Custom::LoopEnd(int32_t viewGroupModulesIndex) {
    ViewGroupModule* module = GetByIndex(viewGroupModulesIndex);
    if (module == nullptr) return -1;
    return static_cast<int32_t>(module->Dependencies.size());
}

IViewGroup* ViewGroupModuleControl_Custom::GetViewGroupInModule(int32_t viewGroupModulesIndex,
                                                                int32_t index) {
    ViewGroupModule* module = GetByIndex(viewGroupModulesIndex);
    if (module == nullptr) return nullptr;
    if (index == -1) return module->Main.Get();
    if (index < 0 || static_cast<size_t>(index) >= module->Dependencies.size()) return nullptr;
    return module->Dependencies[static_cast<size_t>(index)].Get();
}

// Modules are visited upwards, so a group shared by several of them ends with the order of the
// highest one. A negative beginIndex starts at 0, and one at or past Count() changes nothing.
void ViewGroupModuleControl_Custom::UpdateSortingOrder(int32_t beginIndex) {
    ViewView& view = *SS::View::View_;
    for (int32_t m = std::max(beginIndex, 0); m < Count(); ++m) {
        for (IViewGroup* member : _viewGroupModules[static_cast<size_t>(m)]->Members()) {
            if (member != nullptr) member->SetSortingOrder(view.GetSortintOrder(member->ViewDepth(), m));
        }
    }
}

void ViewGroupModuleControl_Custom::BeginAddViewGroupModule(IViewGroup* main) {
    _isAddingViewGroupModule = true;
    if (main == nullptr) return;
    if (main->ViewGroupCategory() != ViewGroupCategory::Main) {
        Dev::LogErrorFormat(
            "Main ViewGroup Module이 될 수 있는 것은 오직 ViewGroupCategory == Main인 것이다. 현재 값 {0}",
            main->ViewGroupCategory());
        return;
    }
    // This count belongs to the new module and is given back by the decrease in Destory; the two
    // must stay paired.
    main->IncreaseReferenceCount();
    _viewGroupModules.push_back(std::make_unique<ViewGroupModule>(main));
}

void ViewGroupModuleControl_Custom::EndAddViewGroupModule() {
    _isAddingViewGroupModule = false;
    if (_viewGroupModules.empty()) return;
    const int32_t top = Count() - 1;
    const std::vector<IViewGroup*> members = _viewGroupModules.back()->Members();
    for (IViewGroup* member : members) {
        if (member != nullptr && member->HasViewGroupOverride(ViewGroupOverride::WaitAfterShow)) {
            Dev::Log("WaitAfterShow 함수 포함 관련 작업");
            return;
        }
    }
    // Only the top module needs an order here, since the indices below it have not moved. It is
    // set before the display calls so that members appear at their right depth.
    UpdateSortingOrder(top);
    for (IViewGroup* member : members) {
        // A dependency shared with an earlier module may be on show already and is not displayed
        // again.
        if (member != nullptr && member->ViewGroupState() != K::View::ViewGroupState::E::Show)
            member->CC_Display(false, true);
    }
}

void ViewGroupModuleControl_Custom::Destory(ViewGroupId viewGroupId) {
    int32_t found = -1;
    for (int32_t m = Count() - 1; m >= 0 && found < 0; --m) {
        IViewGroup* main = _viewGroupModules[static_cast<size_t>(m)]->Main.Get();
        if (main != nullptr && main->ViewGroupId() == viewGroupId) found = m;
    }
    if (found < 0) return;
    const std::vector<IViewGroup*> members = _viewGroupModules[static_cast<size_t>(found)]->Members();
    if (found == Count() - 1) {
        for (IViewGroup* member : members) {
            if (member != nullptr && member->HasViewGroupOverride(ViewGroupOverride::WaitBeforeUnshow)) {
                Dev::Log("todo: isSyncDelete");
                return;
            }
        }
    }
    // A dependency held by two modules has a count of 2: removing one module leaves 1 and the
    // group stays, removing the second gives 0 and undisplays it.
    for (IViewGroup* member : members) {
        if (member == nullptr) continue;
        member->DecreaseReferenceCount();
        if (member->ReferenceCount() == 0) member->CC_Undisplay(true, false);
    }
    _viewGroupModules.erase(_viewGroupModules.begin() + found);
    // The modules above the removed one have moved down by one, so their order is computed again
    // from found. If the top was removed, found equals Count() and nothing is left to do.
    UpdateSortingOrder(found);
}

// Looks the kind up in the registry and spawns it only when the id comes back as 0; p0 to p3 are
// used for that spawn alone and ignored for an existing group. The result is neither attached nor
// counted here, so the caller passes it on to AddDependencyViewGroup.
IViewGroup* ViewGroupModuleControl_Custom::AcquireNewOrExistDependencyViewGroup(
    K::View::ViewGroup::E viewGroupKind, std::any p0, std::any p1, std::any p2, std::any p3) {
    if (!_isAddingViewGroupModule) {
        Dev::LogError(
            "AddDependency는 BeginAddViewGroupModule와 EndAddViewGroupModule 사이에 호출 되어야 한다.");
        return nullptr;
    }
    ViewViewGroup& registry = *SS::View::ViewGroup;
    ViewGroupId id = registry.ToViewGroupId(viewGroupKind);
    if (id.Id() == 0)
        id = registry.SpawnViewGroup(viewGroupKind, std::move(p0), std::move(p1), std::move(p2),
                                     std::move(p3));
    return registry.FindViewGroup(id);
}

void ViewGroupModuleControl_Custom::AddDependencyViewGroup(IViewGroup* viewGroup) {
    if (viewGroup == nullptr || !_isAddingViewGroupModule) return;
    if (viewGroup->ViewGroupCategory() == ViewGroupCategory::Popup) {
        Dev::LogErrorFormat("\"{0}\"은 ViewGroupCategory == Popup이다 AddDependencyViewGroup 할 수 없다",
                            viewGroup->ShortClassName());
        return;
    }
    if (_viewGroupModules.empty()) return;
    // Entry and count go together. A group added twice is listed and counted twice, and Destory
    // then lowers it twice, from 2 to 1 to 0.
    _viewGroupModules.back()->Dependencies.push_back(Platform::Ref<IViewGroup>(viewGroup));
    viewGroup->IncreaseReferenceCount();
}

std::string ViewGroupModuleControl_Custom::SourcePathCustom() const {
    return std::source_location::current().file_name();
}

}  // namespace Kiro::View
