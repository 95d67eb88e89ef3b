/*
 * Defines the name lookup for DevMode from its list macro.
 */
#include "app/interface/DevMode.h"

namespace Kiro::App {

KIRO_DEFINE_ENUM_NAME(DevMode, KIRO_DEV_MODE)

}  // namespace Kiro::App
