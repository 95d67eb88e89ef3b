/*
 * Provides a ResetProcessState with an empty body, which changes no state.
 */
#include "game/interface/ProcessState.h"

namespace Kiro::Game {

void ResetProcessState() {}

}  // namespace Kiro::Game
