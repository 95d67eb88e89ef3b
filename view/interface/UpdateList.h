#pragma once

#include "app/interface/App.h"
#include "app/interface/AppBehavior.h"
#include "app/interface/Delegate.h"

namespace Kiro::View {

// A framework component whose one per-frame call is `Method`: it joins the app
// layer's update list at priority 0 when it initialises and may update from
// then on, and leaves the list when it goes. Without an update registry
// (nothing started the app layer) there is no list to join.
template <auto Method, class C>
void JoinUpdateList(C* component) {
    if (App::AppBehavior* registry = SS::App::Behavior.Get()) {
        registry->AddUpdate_FromBehaviorAutoGen(component, App::Action::Of<Method>(component), 0);
    }
    component->SetCanUpdate(true);
}

template <auto Method, class C>
void LeaveUpdateList(C* component) {
    if (App::AppBehavior* registry = SS::App::Behavior.Get()) {
        registry->RemoveUpdate_FromBehaviorAutoGen(App::Action::Of<Method>(component));
    }
}

}  // namespace Kiro::View
