/*
 * Supplies a start step that does nothing when called.
 */
#include "resources/interface/RInit.h"

namespace Kiro::SS::Inner::Init {

void RInit::Init() {}

}  // namespace Kiro::SS::Inner::Init
