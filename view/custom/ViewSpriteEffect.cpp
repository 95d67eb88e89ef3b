#include "view/interface/ViewSpriteEffect.h"

#include "app/interface/App.h"
#include "app/interface/AppBehavior.h"
#include "app/interface/Delegate.h"

namespace Kiro::View {

void ViewSpriteEffect::InitKiroBehavior() {
    if (App::AppBehavior* registry = SS::App::Behavior.Get()) {
        registry->AddUpdate_FromBehaviorAutoGen(this, App::Action::Of<&ViewSpriteEffect::Kiro_Update>(this),
                                                0);
    }
    SetCanUpdate(true);
}

void ViewSpriteEffect::DeInitKiroBehavior() {
    if (App::AppBehavior* registry = SS::App::Behavior.Get()) {
        registry->RemoveUpdate_FromBehaviorAutoGen(App::Action::Of<&ViewSpriteEffect::Kiro_Update>(this));
    }
}

void ViewSpriteEffect::Kiro_Update() {
    if (IViewSpriteEffectInner_Custom* inner = _customInner()) inner->Kiro_Update();
}

}  // namespace Kiro::View
