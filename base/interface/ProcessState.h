#pragma once

namespace Kiro::KiroSystem {

// Puts the base library's process-wide state back as a fresh process has it. The whole list: the language
// texts are shown in (Korean), the time scale (1), the shared random generator and Common's, which are
// seeded afresh from the process seed when next used, the older time service's state (pause state and time
// scale, read again from the platform when next used), the text caches and the thousands separator (","),
// and the legacy enumeration ranges that TypeInfo::StaticInit filled. Registrations (assemblies,
// enumeration names) stay, and so does the log sink, which a capture puts back itself. Called after the
// layers above and before the platform resets theirs; a piece of process state added to the layer is added
// here.
void ResetProcessState();

}  // namespace Kiro::KiroSystem
