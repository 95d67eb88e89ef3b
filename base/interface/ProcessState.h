#pragma once

namespace Kiro::KiroSystem {

// Puts the base library's process-wide state back as a fresh process has it. The whole list: the language
// texts are shown in (Korean), the time scale (1) and the shared random generator, which is seeded afresh
// from the process seed when next used. Registrations (assemblies, enumeration names) stay, and so does the
// log sink, which a capture puts back itself. Called after the layers above and before the platform reset
// theirs; a piece of process state added to the layer is added here.
void ResetProcessState();

}  // namespace Kiro::KiroSystem
