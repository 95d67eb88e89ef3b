/*
 * Gives the custom half of AppBehavior its source path and its member description, adding four
 * private fields to what the base half describes.
 */
#include "app/interface/AppBehavior_Custom.h"

#include <source_location>

namespace Kiro::App {

std::string AppBehavior_Custom::SourcePathCustom() const {
    // current() is evaluated at this spot, so the result names this source file whoever calls the
    // method.
    return std::source_location::current().file_name();
}

void AppBehavior_Custom::DescribeMembers(KiroSystem::TypeInfo& type) {
    using KiroSystem::MemberAccess;
    using KiroSystem::Members::Field;
    CustomHalf::DescribeMembers(type);
    type.AddMember(Field("_updaters", &AppBehavior_Custom::_updaters, MemberAccess::Private))
        .AddMember(Field("_lateUpdaters", &AppBehavior_Custom::_lateUpdaters, MemberAccess::Private))
        .AddMember(Field("_fixedUpdates", &AppBehavior_Custom::_fixedUpdates, MemberAccess::Private))
        .AddMember(Field("_endOfFrame", &AppBehavior_Custom::_endOfFrame, MemberAccess::Private));
}

}  // namespace Kiro::App
