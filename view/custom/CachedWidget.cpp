/*
 * Logs one error for a control that lacks the widget it drives, naming the control's class, its
 * place in the hierarchy and the missing widget.
 */
#include "view/interface/CachedWidget.h"

#include "base/interface/Dev.h"

namespace Kiro::View::Contol {

namespace ControlDetail {
void ReportMissingWidget(const Platform::Component& control, std::string_view controlClass,
                         std::string_view widget) {
    Dev::LogErrorFormat("{0} on '{1}' has no {2} to drive; its calls do nothing", controlClass,
                        control.Owner().HierarchyPath(), widget);
}
}  // namespace ControlDetail

}  // namespace Kiro::View::Contol
