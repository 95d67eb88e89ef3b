/*
 * Finds sprites by name through a replaceable resolver shared by the process, falling back to a
 * path lookup when none is installed.
 */
#include "platform/interface/SpriteLookup.h"

#include <string>

#include "platform/interface/WidgetProperties.h"

namespace Platform {
namespace {

SpriteLookup::Resolver& InstalledResolver() {
    static SpriteLookup::Resolver resolver;
    return resolver;
}

}  // namespace

std::shared_ptr<const Sprite> SpriteLookup::Find(std::string_view name, const Sprite* current) {
    const Resolver& resolver = InstalledResolver();
    return resolver ? resolver(name, current) : FindByPath(name, current);
}

void SpriteLookup::SetResolver(Resolver resolver) {
    InstalledResolver() = std::move(resolver);
}

// A name with a slash is used as a full path. A bare name is looked up beside the current sprite:
// "b" with a current sprite named "ui/icons/a" becomes "ui/icons/b". Without a folder to start
// from, the result is null.
std::shared_ptr<const Sprite> SpriteLookup::FindByPath(std::string_view name, const Sprite* current) {
    if (name.empty()) return nullptr;
    if (name.find('/') != std::string_view::npos) return WidgetProperties::SpriteAt(name);
    if (!current) return nullptr;
    const size_t slash = current->Name.rfind('/');
    if (slash == std::string::npos) return nullptr;
    std::string path = current->Name.substr(0, slash + 1);
    path.append(name);
    return WidgetProperties::SpriteAt(path);
}

}  // namespace Platform
