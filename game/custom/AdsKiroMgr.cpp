#include "game/interface/AdsKiroMgr.h"

#include "app/interface/App.h"
#include "app/interface/AppBehavior.h"

namespace Kiro::Game {

void AdsKiroMgr::InitKiroBehavior() {
    SS::App::Behavior->AddUpdate_FromBehaviorAutoGen(this, App::Action::Of<&AdsKiroMgr::Kiro_Update>(this),
                                                     0);
    SetCanUpdate(true);
}

void AdsKiroMgr::DeInitKiroBehavior() {
    if (SS::App::Behavior)
        SS::App::Behavior->RemoveUpdate_FromBehaviorAutoGen(App::Action::Of<&AdsKiroMgr::Kiro_Update>(this));
    // Only a half that is there lets go; going is no time to bind one.
    if (auto* inner = dynamic_cast<IAdsKiroMgrInner_Custom*>(_custom.get()))
        inner->DeInitKiroBehavior_FromAdsKiroMgr();
}

}  // namespace Kiro::Game
