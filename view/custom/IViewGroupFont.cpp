/*
 * Records the focus localization for this screen, and returns early while it is unchanged.
 */
#include "base/interface/EnumSystem.h"
#include "view/interface/IViewGroup.h"

namespace Kiro::View {

void IViewGroup::EnsureFont() {
    const K::KiroSystem::Localization current = KiroSystem::EnumSystem::FocusLocalization;
    if (_currentLocalization == current) return;
    _currentLocalization = current;
}

}  // namespace Kiro::View
