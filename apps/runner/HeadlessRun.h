#pragma once

#include <iosfwd>

#include "apps/runner/RunGame.h"

namespace Brewvale {

// Runs the planned frames without a window: virtual clocks, silent audio and no
// drawing but for the screenshots.
RunOutcome RunHeadless(const RunPlan& plan, std::ostream& out, std::ostream& err);

}  // namespace Brewvale
