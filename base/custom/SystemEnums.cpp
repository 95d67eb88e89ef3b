/*
 * Applies one macro to five enums; Platform and Assembly take the same list, so a change there
 * reaches both.
 */
#include "base/interface/SystemEnums.h"

namespace Kiro::K::KiroSystem {

KIRO_DEFINE_ENUM_NAME(Platform, KIRO_PLATFORM)
KIRO_DEFINE_ENUM_NAME(Assembly, KIRO_PLATFORM)
KIRO_DEFINE_ENUM_NAME(Publisher, KIRO_PUBLISHER)

}  // namespace Kiro::K::KiroSystem

namespace Kiro::K {

KIRO_DEFINE_ENUM_NAME(TimeType, KIRO_TIME_TYPE)
KIRO_DEFINE_ENUM_NAME(TimeState, KIRO_TIME_STATE)

}  // namespace Kiro::K
