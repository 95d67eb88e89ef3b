#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/interface/CustomHalf.h"
#include "view/interface/ViewGroupModuleControl.h"

namespace Kiro::View {

// The hand-written half of the module stack ("Kiro.View.ViewGroupModuleControl_Custom" in "ViewCustom").
class ViewGroupModuleControl_Custom final
    : public App::CustomHalf<ViewGroupModuleControl, IViewGroupModuleControl_Custom,
                             IViewGroupModuleControlInner_Custom> {
public:
    int32_t Count() override { return static_cast<int32_t>(_viewGroupModules.size()); }
    void SetCount(int32_t value) override { (void)value; }
    bool IsAdding() override { return _isAddingViewGroupModule; }
    void SetIsAdding(bool value) override { (void)value; }
    ViewGroupModule* CurrentViewGroupModule() override;
    ViewGroupModule* GetByIndex(int32_t index) override;
    // The first module from the bottom whose main screen has the identifier.
    ViewGroupModule* Find(ViewGroupId viewGroupId) override;
    // Closes the module of that main screen: each member's count goes down, a
    // member no module counts any more is hidden; the modules above move down a
    // place and are sorted again.
    void Destory(ViewGroupId viewGroupId) override;
    // Opens a module on top with a Main-category screen; refuses any other.
    void BeginAddViewGroupModule(IViewGroup* main) override;
    // Sorts the top module and shows its members that are not shown.
    void EndAddViewGroupModule() override;
    IViewGroup* AcquireNewOrExistDependencyViewGroup(K::View::ViewGroup::E viewGroupKind, std::any p0,
                                                     std::any p1, std::any p2, std::any p3) override;
    void AddDependencyViewGroup(IViewGroup* viewGroup) override;
    void SetInMemoryViewGroups_FromViewViewGroup(
        std::shared_ptr<std::vector<Platform::Ref<IViewGroup>>> inMemoryViewGroups) override {
        _inMemoryViewGroups = std::move(inMemoryViewGroups);
    }

    // The member index of a module's main screen.
    int32_t LoopBegin() const { return -1; }
    // The number of dependencies of the module at that index, -1 outside the stack.
    int32_t LoopEnd(int32_t viewGroupModulesIndex);
    // The member of that index (-1 the main screen); null outside.
    IViewGroup* GetViewGroupInModule(int32_t viewGroupModulesIndex, int32_t index);
    // Every module from beginIndex up gets the sorting orders of its index again.
    void UpdateSortingOrder(int32_t beginIndex);

    std::string SourcePathCustom() const override;

private:
    std::shared_ptr<std::vector<Platform::Ref<IViewGroup>>> _inMemoryViewGroups;
    bool _isAddingViewGroupModule = false;
    std::vector<std::unique_ptr<ViewGroupModule>> _viewGroupModules;
};

}  // namespace Kiro::View
