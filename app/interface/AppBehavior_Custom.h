/*
 * Holds the callbacks that components register for the four points of a frame and runs them when
 * the app manager asks. Calls arrive through AppBehavior, which forwards them here, and each goes
 * straight to the list for its point. The lists share no state, so adding to or removing from one
 * leaves the others as they were.
 */
#pragma once

#include <string>

#include "app/interface/AppBehavior.h"
#include "app/interface/CustomHalf.h"
#include "app/interface/UpdateRegistryList.h"

namespace Kiro::App {

// The hand-written half of the update registry ("Kiro.App.AppBehavior_Custom" in
// "AppCustom"): the four lists, each with its own changed mark.
class AppBehavior_Custom final
    : public CustomHalf<AppBehavior, IAppBehavior_Custom, IAppBehaviorInner_Custom> {
public:
    using List = UpdateRegistryList<KiroBehaviour>;
    using UpdateInfo = List::UpdateInfo;

    // Exposes the list's own comparison under this class, so the order is defined in one place
    // only.
    static int32_t SortUpdateEventContainer(const UpdateInfo& x, const UpdateInfo& y) {
        return List::SortUpdateEventContainer(x, y);
    }

    void AddUpdate_FromBehaviorAutoGen(KiroBehaviour* component, Action callback, int32_t priority) override {
        _updaters.Add(component, callback, priority);
    }
    // The callback alone identifies the entry, so callers pass an Action equal to the one they
    // added; it is searched for in this list only.
    void RemoveUpdate_FromBehaviorAutoGen(Action callback) override { _updaters.Remove(callback); }
    void AddLateUpdate_FromBehaviorAutoGen(KiroBehaviour* component, Action callback,
                                           int32_t priority) override {
        _lateUpdaters.Add(component, callback, priority);
    }
    void RemoveLateUpdate_FromBehaviorAutoGen(Action callback) override { _lateUpdaters.Remove(callback); }
    void AddFixedUpdate_FromBehaviorAutoGen(KiroBehaviour* component, Action callback,
                                            int32_t priority) override {
        _fixedUpdates.Add(component, callback, priority);
    }
    void RemoveFixedUpdate_FromBehaviorAutoGen(Action callback) override { _fixedUpdates.Remove(callback); }
    void AddEndOfFrame_FromBehaviorAutoGen(KiroBehaviour* component, Action callback,
                                           int32_t priority) override {
        _endOfFrame.Add(component, callback, priority);
    }
    void RemoveEndOfFrame_FromBehaviorAutoGen(Action callback) override { _endOfFrame.Remove(callback); }

    // Each Run call is one pass over one list, so the caller decides how often and in which order
    // the four passes happen.
    void Update_FromAppKiroMgr() override { _updaters.Run(); }
    void LateUpdate_FromAppKiroMgr() override { _lateUpdaters.Run(); }
    void FixedUpdate_FromAppKiroMgr() override { _fixedUpdates.Run(); }
    void EndOfFrame_FromAppKiroMgr() override { _endOfFrame.Run(); }

    std::string SourcePathCustom() const override;

    // Read-only views; changes go through the Add and Remove methods.
    const List& Updaters() const { return _updaters; }
    const List& LateUpdaters() const { return _lateUpdaters; }
    const List& FixedUpdates() const { return _fixedUpdates; }
    const List& EndOfFrame() const { return _endOfFrame; }

    // Static, so the type can be described without an instance of the half.
    static void DescribeMembers(KiroSystem::TypeInfo& type);

private:
    // A component that needs several points of the frame registers once in each list concerned,
    // and must be removed from each separately.
    List _updaters;
    List _lateUpdaters;
    List _fixedUpdates;
    List _endOfFrame;
};

}  // namespace Kiro::App
