#pragma once

namespace Brewvale {

// The process state of every layer the executable links, reset the highest layer first: a run starts and
// ends with each, and so do the tests that run the game in their process.
void ResetAllProcessState();

}  // namespace Brewvale
