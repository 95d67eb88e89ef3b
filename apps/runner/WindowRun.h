#pragma once

#include <iosfwd>

#include "apps/runner/RunGame.h"

namespace Brewvale {

// Runs the planned game in a desktop window with the device's clock and sound;
// the failed-run code with a clear message when no window can be opened.
RunOutcome RunWindow(const RunPlan& plan, std::ostream& out, std::ostream& err);

}  // namespace Brewvale
