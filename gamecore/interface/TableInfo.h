#pragma once

#include <string>
#include <vector>

#include "base/interface/DynamoDBEnums.h"
#include "gamecore/interface/TableName.h"

namespace Kiro::DynamoDB {

// A secondary index of a cloud table.
class TableIndexInfo {
public:
    DataType PartitionKeyDataType{};
    std::string PartitionKey;
    DataType SoryKeyDataType{};
    std::string SoryKey;
    std::string IndexName;
    TableIndexProjectedAttributes ProjectedAttributes{};
};

// The layout of one cloud table: its keys and indexes.
class TableInfo {
public:
    K::DynamoDB::TableName::E TableName{};
    DataType PartitionKeyDataType{};
    std::string PartitionKey;
    TableSortKeyPurpose SortKeyPurpose{};
    DataType SoryKeyDataType{};
    std::string SoryKey;
    std::vector<TableIndexInfo> TableIndexInfos;
};

}  // namespace Kiro::DynamoDB
