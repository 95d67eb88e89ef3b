#pragma once

#include <memory>

namespace Kiro::AWSSDK {
class DynamoDBWrapper;
namespace Inner {
class HostAppHelper;
}
}  // namespace Kiro::AWSSDK

namespace Kiro::SS {

// The holder of the cloud store's one wrapper. Empty until Init; nothing in the game calls Init, so the
// store stays dormant unless a host takes it up.
class AWSSDK {
public:
    AWSSDK() = delete;

    // Shared with the routines that read it, so a replaced wrapper stays whole while they still need it.
    static std::shared_ptr<::Kiro::AWSSDK::DynamoDBWrapper> DynamoDB;

    // A new wrapper without a client, then a new host helper with every callback empty. A second call
    // replaces both; the old client is not carried over.
    static void Init();
};

namespace Inner {

// The holder of the host helper, which transactions take at their start.
class AWSSDK {
public:
    AWSSDK() = delete;

    static std::shared_ptr<::Kiro::AWSSDK::Inner::HostAppHelper> HostAppHelper;
};

}  // namespace Inner

}  // namespace Kiro::SS
