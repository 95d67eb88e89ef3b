#pragma once

#include <cstdint>
#include <string>

#include "base/interface/AssemblyRegistry.h"
#include "gamecore/interface/TableInfo.h"
#include "gamecore/interface/TableName.h"

namespace Kiro::DynamoDB {

// How one record type maps onto a cloud table.
class IDynamoDBTable {
public:
    virtual ~IDynamoDBTable() = default;
    virtual const ::Kiro::DynamoDB::TableInfo* TableInfo() const = 0;
    virtual int32_t PartitionKeyInd() const = 0;
    virtual std::string PartitionKeyString() const = 0;
    virtual int32_t SortKeyInd() const = 0;
    virtual std::string SortKeyString() const = 0;
    virtual KiroSystem::Object* SetFromDynamoDBItem(KiroSystem::Object* dynamodDBItem) = 0;
    virtual KiroSystem::Object* MakeDynamoDBItem() = 0;
};

}  // namespace Kiro::DynamoDB

namespace Kiro::UD::Helper {

// The user record's table mapping, never written: no layout, no items, and the
// keys are NotImplementedException.
class UD_UserHelper final : public DynamoDB::IDynamoDBTable {
public:
    const DynamoDB::TableInfo* TableInfo() const override { return nullptr; }
    int32_t PartitionKeyInd() const override;
    std::string PartitionKeyString() const override;
    int32_t SortKeyInd() const override;
    std::string SortKeyString() const override;
    KiroSystem::Object* SetFromDynamoDBItem(KiroSystem::Object* dynamodDBItem) override {
        (void)dynamodDBItem;
        return nullptr;
    }
    KiroSystem::Object* MakeDynamoDBItem() override { return nullptr; }
};

}  // namespace Kiro::UD::Helper

namespace Kiro::SS::Inner {

// The table mapping of a user-data table: none for every table.
class UDHelper {
public:
    UDHelper() = delete;

    static DynamoDB::IDynamoDBTable* GetHelper(K::DynamoDB::UserDataTableName::E userDataTableName) {
        (void)userDataTableName;
        return nullptr;
    }
};

}  // namespace Kiro::SS::Inner
