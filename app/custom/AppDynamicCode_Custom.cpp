#include "app/interface/AppDynamicCode_Custom.h"

#include <source_location>

namespace Kiro::App {

void AppDynamicCode_Custom::RegisteDynamicCompileCode_FromBehaviorAutoGen(ILoadCustomCode* component) {
    // No code is compiled while this game runs, so there is nothing to watch.
    (void)component;
}

std::string AppDynamicCode_Custom::SourcePathCustom() const {
    return std::source_location::current().file_name();
}

}  // namespace Kiro::App
