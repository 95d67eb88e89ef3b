#pragma once

#include <iosfwd>

#include "apps/runner/RunnerOptions.h"

namespace Brewvale {

// The executable's entry: parses the command line and runs. Exit codes: 0 for a
// clean run, 2 for a command line or input script that cannot be used, 1 for a
// run that could not start (a missing display, say).
int Main(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// Runs the given frames without a window: virtual clocks, the seeded random
// source, the preference file, the scripted input and the trace on `out`.
int RunHeadless(const RunnerOptions& options, std::ostream& out, std::ostream& err);

}  // namespace Brewvale
