/*
 * Empties both cloud store pointers; routines already under way keep the client and helper they
 * took.
 */
#include "cloud/interface/ProcessState.h"

#include "cloud/interface/AWSSDK.h"
#include "cloud/interface/DynamoDBWrapper.h"
#include "cloud/interface/HostAppHelper.h"

namespace Kiro::AWSSDK {

void ResetProcessState() {
    SS::AWSSDK::DynamoDB.reset();
    SS::Inner::AWSSDK::HostAppHelper.reset();
}

}  // namespace Kiro::AWSSDK
