/*
 * Defines the cloud store's two shared pointers, both null until Init fills them; a transaction
 * started without the helper throws.
 */
#include "cloud/interface/AWSSDK.h"

#include "cloud/interface/DynamoDBWrapper.h"
#include "cloud/interface/HostAppHelper.h"

namespace Kiro::SS {

std::shared_ptr<::Kiro::AWSSDK::DynamoDBWrapper> AWSSDK::DynamoDB;
std::shared_ptr<::Kiro::AWSSDK::Inner::HostAppHelper> Inner::AWSSDK::HostAppHelper;

void AWSSDK::Init() {
    DynamoDB = ::Kiro::AWSSDK::DynamoDBWrapper::Create();
    Inner::AWSSDK::HostAppHelper = std::make_shared<::Kiro::AWSSDK::Inner::HostAppHelper>();
}

}  // namespace Kiro::SS
