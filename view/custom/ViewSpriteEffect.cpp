/*
 * Joins the update list in InitKiroBehavior, leaves it in DeInitKiroBehavior, and forwards updates
 * to the custom half when there is one.
 */
#include "view/interface/ViewSpriteEffect.h"

#include "view/interface/UpdateList.h"

namespace Kiro::View {

void ViewSpriteEffect::InitKiroBehavior() {
    JoinUpdateList<&ViewSpriteEffect::Kiro_Update>(this);
}

void ViewSpriteEffect::DeInitKiroBehavior() {
    LeaveUpdateList<&ViewSpriteEffect::Kiro_Update>(this);
}

void ViewSpriteEffect::Kiro_Update() {
    if (IViewSpriteEffectInner_Custom* inner = _customInner()) inner->Kiro_Update();
}

}  // namespace Kiro::View
