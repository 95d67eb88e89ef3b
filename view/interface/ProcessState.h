#pragma once

namespace Kiro::View {

// Puts the view layer's process-wide state back as a fresh process has it. The whole list: the service
// holders (SS::View, SS::SpriteEffect), the start-up state (SS::Inner::View), the screen identifier counter,
// the poster of the view events (SS::Community::View) and the labels' two fonts. Registrations stay. Called
// before the layers below reset theirs; a piece of process state added to the layer is added here.
void ResetProcessState();

}  // namespace Kiro::View
