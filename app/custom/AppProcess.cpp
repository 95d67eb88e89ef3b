#include "app/interface/AppProcess.h"

namespace Kiro::App {

Platform::Routine AppProcess::WaitSignalOf(AppProcess* self, std::string signal) {
    // The half's routine runs nested; this one ends in the step after it.
    co_yield self->Forward().WaitSignal(std::move(signal));
}

}  // namespace Kiro::App
