#pragma once

namespace Kiro::Game {

// Puts the game layer's process-wide state back as a fresh process has it. The whole list: the holder of the
// managers (SS::Game). Registrations stay. Called before the layers below reset theirs; a piece of process
// state added to the layer is added here.
void ResetProcessState();

}  // namespace Kiro::Game
