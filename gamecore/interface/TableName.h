#pragma once

#include <cstdint>

namespace Kiro::K::DynamoDB {

// The cloud tables by their rows in the code; the names they have in the
// store are the store's. Neither enumeration has a row 0 or None.
class TableName {
public:
    enum class E : int32_t {
        Auth = 1,
        User = 2,
    };

    TableName() {}
};

class UserDataTableName {
public:
    enum class E : int32_t {
        Auth = 1,
        User = 2,
    };

    UserDataTableName() {}
};

}  // namespace Kiro::K::DynamoDB
