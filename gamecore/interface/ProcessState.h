#pragma once

namespace Kiro::GameCore {

// Puts the game core's process-wide state back as a fresh process has it. The whole list: the holders of
// the tuning table (SS::DB), the player's records (SS::UD) and the sound manager (SS::GameCore), and those of
// the remote user-data layer (SS::DynamodDB, SS::Inner::DynamodDB) and the logic facade (SS::Logic).
// Registrations stay. Called before the layers below reset theirs; a piece of process state added to the
// layer is added here.
void ResetProcessState();

}  // namespace Kiro::GameCore
