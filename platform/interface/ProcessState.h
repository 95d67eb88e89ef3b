#pragma once

namespace Platform {

// Puts the platform's process-wide state back as a fresh process has it, so that runs and tests in one
// process do not see each other. The whole list, in this order:
//   - every routine of the process runner stopped;
//   - the process scene active again, emptied (objects of an installed scene are its owner's);
//   - the frame clock, the input state, the frame driver's fixed-step remainder and pause;
//   - the device clock, the preference store (the in-memory one, emptied), the audio backend (the silent
//     one, its calls forgotten), the process seed and the four outside services (fresh stand-ins);
//   - the trace: flushed, writing nowhere;
//   - the resource loader's root and cache, the texture and text caches, the language fonts, the sprite
//     lookup's resolver;
//   - the scene renderer's target and the pointer event system.
// Registrations stay: component types, resource readers, frame hooks of installed systems. So do the log
// writer, which a capture puts back itself, and counters that only grow (rendered text runs).
// A piece of process state added to the layer is added here.
void ResetProcessState();

}  // namespace Platform
