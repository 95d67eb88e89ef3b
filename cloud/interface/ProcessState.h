#pragma once

namespace Kiro::AWSSDK {

// Puts the cloud layer's process-wide state back as a fresh process has it. The whole list: the wrapper's
// holder (SS::AWSSDK::DynamoDB) and the host helper's (SS::Inner::AWSSDK::HostAppHelper), both emptied, so
// the store is dormant again. Routines still holding a wrapper, a client or a helper keep theirs until they
// end. Called before the platform resets its own; a piece of process state added to the layer is added here.
void ResetProcessState();

}  // namespace Kiro::AWSSDK
