#pragma once

namespace Kiro::App {

// Puts the application layer's process-wide state back as a fresh process has it. The whole list: the
// service holder (SS::App), the behaviour root (SS::Inner::App), the bus objects (SS::Community::App), the
// routine table and its identifier counter, the behaviour identifier counter and the system language source
// of the start-up. Registrations (assemblies, generated tables) stay. Called before the layers below reset
// theirs; a piece of process state added to the layer is added here.
void ResetProcessState();

}  // namespace Kiro::App
