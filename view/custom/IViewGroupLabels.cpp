/*
 * Refreshes the fonts of the screen's labels when the focus localization differs from the one
 * recorded last, skipping null labels.
 */
#include "base/interface/EnumSystem.h"
#include "view/interface/IViewGroup.h"
#include "view/interface/UILabelControl.h"

namespace Kiro::View {

void IViewGroup::EnsureFont() {
    const K::KiroSystem::Localization current = KiroSystem::EnumSystem::FocusLocalization;
    if (_currentLocalization == current) return;
    _currentLocalization = current;
    for (Label* label : GetUILabelControls())
        if (label != nullptr) label->EnsureValidFont();
}

}  // namespace Kiro::View
