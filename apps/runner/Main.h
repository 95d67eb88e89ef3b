#pragma once

#include <iosfwd>

namespace Brewvale {

// The executable's entry: parses the command line, checks what it names and
// runs, in a window or headless. Exit codes: 0 for a clean run, 1 for a run
// that failed (no window, a screenshot not written), 2 for a command line, a
// resource folder or an input script that cannot be used, before anything runs.
// With --trace the last line on `out` is the exit code.
int Main(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace Brewvale
