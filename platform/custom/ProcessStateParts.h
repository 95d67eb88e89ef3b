#pragma once

// Resets of process-wide state that has no public way back to its start; only ResetProcessState calls them.
namespace Platform {

// The four outside services: nothing installed, fresh stand-ins.
void ResetServices();
// The silent audio backend used while none is installed: no calls remembered.
void ResetDefaultAudio();

}  // namespace Platform
