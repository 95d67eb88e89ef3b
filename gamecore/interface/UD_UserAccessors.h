#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/interface/DateTime.h"

namespace Kiro::GameCore {
class ChildClass;
}

// The accessors of the user record's list and array fields. Each works on the
// record's field as it is at the call, so it follows a container that a
// repair or a read from JSON put in place. Shared rules: Get outside 0 to
// length - 1 gives the empty value (none, 0, the zero date); Set and RemoveAt
// outside that range do nothing; a find gives the first match (texts and dates
// by value) and -1 or none when there is none; RemoveAllNull removes every
// missing element. A missing field has length 0.
namespace Kiro::UD {

// What the accessors of the child containers share.
class IChildClassElements {
public:
    virtual ~IChildClassElements() = default;
    virtual GameCore::ChildClass* Get(int32_t i) const = 0;
    virtual GameCore::ChildClass* FindByIntValue(int32_t v) const = 0;
    virtual int32_t FindIndexByIntValue(int32_t v) const = 0;
    virtual GameCore::ChildClass* FindByStringValue(const std::optional<std::string>& s) const = 0;
    virtual int32_t FindIndexByStringValue(const std::optional<std::string>& s) const = 0;
};

// What the accessors of the date containers share.
class IDateTimeElements {
public:
    virtual ~IDateTimeElements() = default;
    virtual KiroSystem::DateTime Get(int32_t i) const = 0;
    virtual void Set(int32_t i, KiroSystem::DateTime v) = 0;
    virtual int32_t FindIndex(KiroSystem::DateTime v) const = 0;
};

class IArrayChildClassHelper : public IChildClassElements {
public:
    virtual int32_t Length() const = 0;
};

class IArrayTestHelper {
public:
    virtual ~IArrayTestHelper() = default;
    virtual int32_t Length() const = 0;
    virtual int32_t Get(int32_t i) const = 0;
    virtual void Set(int32_t i, int32_t v) = 0;
    virtual int32_t FindIndex(int32_t v) const = 0;
};

class IDateTimeArrayTestHelper : public IDateTimeElements {
public:
    virtual int32_t Length() const = 0;
};

class IDateTimeListTestHelper : public IDateTimeElements {
public:
    virtual int32_t Count() const = 0;
    virtual void RemoveAt(int32_t i) = 0;
    virtual void Clear() = 0;
};

class IListChildClassHelper : public IChildClassElements {
public:
    virtual int32_t Count() const = 0;
    virtual void RemoveAt(int32_t i) = 0;
    virtual void RemoveAllNull() = 0;
    virtual void Clear() = 0;
};

class IListTestHelper {
public:
    virtual ~IListTestHelper() = default;
    virtual int32_t Count() const = 0;
    virtual std::optional<std::string> Get(int32_t i) const = 0;
    virtual int32_t FindIndex(const std::optional<std::string>& v) const = 0;
    virtual void RemoveAt(int32_t i) = 0;
    virtual void RemoveAllNull() = 0;
    virtual void Clear() = 0;
};

}  // namespace Kiro::UD
