/*
 * Supplies the component creators with a template's resource path and with the error for a scene
 * object that lacks its component.
 */
#include "app/interface/Creator.h"

#include "base/interface/Dev.h"

namespace Kiro::App::CreatorDetail {

std::string TemplatePath(std::string_view name) {
    // The name "Shop" gives "Behaviors_Resources/Shop".
    return "Behaviors_Resources/" + std::string(name);
}

void ReportMissingComponent(const Platform::GameObject& object, std::string_view className) {
    Dev::LogErrorFormat(
        "Creator: the scene object '{0}' has no {1} component; nothing is made and none is returned",
        object.HierarchyPath(), className);
}

}  // namespace Kiro::App::CreatorDetail
