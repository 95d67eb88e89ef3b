/*
 * Defines the static members through which view code shares the view system's objects; they start
 * empty, and ResetProcessState empties the references, the pointers and the group store again.
 */
#include "view/interface/SSView.h"

namespace Kiro::SS {

std::unique_ptr<::Kiro::View::InfoSystem> View::Info;
::Kiro::App::BehaviourRef<::Kiro::View::ViewView> View::View_;
::Kiro::App::BehaviourRef<::Kiro::View::ViewViewGroup> View::ViewGroup;
std::shared_ptr<::Kiro::View::SpriteEffectSpawn_AutoGen> SpriteEffect::Spawn;

}  // namespace Kiro::SS

namespace Kiro::SS::Inner {

bool View::IsViewInit = false;
std::vector<::Kiro::App::BehaviourRef<::Kiro::View::IViewGroup>> View::TempViewGroupStore;
::Kiro::App::BehaviourRef<::Kiro::View::ViewSpriteEffect> View::ViewSpriteEffect;

}  // namespace Kiro::SS::Inner
