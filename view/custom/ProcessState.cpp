/*
 * Clears the view layer's process-wide references and stores and runs its static set-up, so that a
 * new start in the same process does not pick up the objects held there before.
 */
#include "view/interface/ProcessState.h"

#include "view/interface/SSView.h"
#include "view/interface/ViewCommunityImpl.h"
#include "view/interface/ViewGroupId.h"
#include "view/interface/ViewWidgets.h"

namespace Kiro::View {

void ResetProcessState() {
    SS::View::Info.reset();
    SS::View::View_.Reset();
    SS::View::ViewGroup.Reset();
    SS::SpriteEffect::Spawn.reset();
    SS::Inner::View::StaticInit();
    SS::Inner::View::TempViewGroupStore.clear();
    SS::Inner::View::ViewSpriteEffect.Reset();
    ViewGroupId::StaticInit();
    SS::Community::View::Reset();
    ResetViewWidgetState();
}

}  // namespace Kiro::View
