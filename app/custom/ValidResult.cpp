/*
 * Generates the enum name support for ValidResult from its KIRO_VALID_RESULT list.
 */
#include "app/interface/ValidResult.h"

namespace Kiro::App {

KIRO_DEFINE_ENUM_NAME(ValidResult, KIRO_VALID_RESULT)

}  // namespace Kiro::App
