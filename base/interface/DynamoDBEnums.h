#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

// Enumerations and the marker of the cloud table store. The cloud layer builds
// on the platform layer alone, so everything here lives in this header and
// needs no library to link.

#define KIRO_DYNAMODB_RUNNING_MODE(X) X(None, -1) X(LiveServer, 0) X(TestServer, 1)
#define KIRO_DYNAMODB_AWS_ACCOUNT(X) X(QuorrelStudio, 0) X(FernmoorGamesInc, 1)
#define KIRO_DYNAMODB_DATA_TYPE(X) X(None, -1) X(String, 0) X(Binary, 1) X(Number, 2) X(Boolean, 3) X(Null, 4)
#define KIRO_DYNAMODB_TABLE_INDEX_PROJECTED_ATTRIBUTES(X) X(None, -1) X(All, 0) X(KeysOnly, 1) X(Include, 2)
#define KIRO_DYNAMODB_TABLE_SORT_KEY_PURPOSE(X) \
    X(None, -1) X(NoUse, 0) X(ProjectPartition, 1) X(ProjectPartitionSimple, 2)

#define KIRO_ENUM_MEMBER(name, value) name = value,
#define KIRO_ENUM_CASE(name, value) \
    case E::name:                   \
        return #name;
#define KIRO_DYNAMODB_ENUM(Type, LIST)                                   \
    enum class Type : int32_t { LIST(KIRO_ENUM_MEMBER) };                \
    inline std::string_view EnumName(Type value) {                       \
        using E = Type;                                                  \
        switch (value) { LIST(KIRO_ENUM_CASE) }                          \
        return Detail::NumberText(static_cast<int32_t>(value));          \
    }

namespace Kiro::DynamoDB {

namespace Detail {
// The decimal text of a value that has no name, kept for the life of the
// process so that the returned view stays valid.
inline std::string_view NumberText(int32_t value) {
    static std::mutex s_Mutex;
    static std::map<int32_t, std::string> s_Texts;
    std::lock_guard lock(s_Mutex);
    auto it = s_Texts.try_emplace(value, std::to_string(value)).first;
    return it->second;
}
}  // namespace Detail

// Which server a build talks to.
KIRO_DYNAMODB_ENUM(RunningMode, KIRO_DYNAMODB_RUNNING_MODE)
// The cloud account a project uses.
KIRO_DYNAMODB_ENUM(AWSAccount, KIRO_DYNAMODB_AWS_ACCOUNT)
// Attribute types of a stored item.
KIRO_DYNAMODB_ENUM(DataType, KIRO_DYNAMODB_DATA_TYPE)
KIRO_DYNAMODB_ENUM(TableIndexProjectedAttributes, KIRO_DYNAMODB_TABLE_INDEX_PROJECTED_ATTRIBUTES)
KIRO_DYNAMODB_ENUM(TableSortKeyPurpose, KIRO_DYNAMODB_TABLE_SORT_KEY_PURPOSE)

// Marks an object that is loaded from or saved to the cloud table store.
class ISupportDynamoDB {
public:
    virtual ~ISupportDynamoDB() = default;
};

}  // namespace Kiro::DynamoDB

#undef KIRO_DYNAMODB_ENUM
#undef KIRO_ENUM_CASE
