/*
 * Defines the name lookup for ConnectServerMode from its list macro.
 */
#include "app/interface/ConnectServerMode.h"

namespace Kiro::App {

KIRO_DEFINE_ENUM_NAME(ConnectServerMode, KIRO_CONNECT_SERVER_MODE)

}  // namespace Kiro::App
