/*
 * Four key accessors share one helper that throws NotImplementedException, so none of them returns
 * a value; its [[noreturn]] mark lets their bodies end without a return statement.
 */
#include "base/interface/Exceptions.h"
#include "gamecore/interface/IDynamoDBTable.h"

namespace Kiro::UD::Helper {
namespace {

[[noreturn]] void NotImplemented() {
    throw NotImplementedException("The method or operation is not implemented.");
}

}  // namespace

int32_t UD_UserHelper::PartitionKeyInd() const {
    NotImplemented();
}
std::string UD_UserHelper::PartitionKeyString() const {
    NotImplemented();
}
int32_t UD_UserHelper::SortKeyInd() const {
    NotImplemented();
}
std::string UD_UserHelper::SortKeyString() const {
    NotImplemented();
}

}  // namespace Kiro::UD::Helper
