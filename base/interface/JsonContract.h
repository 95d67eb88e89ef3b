#pragma once

#include <string>

#include "base/interface/AssemblyRegistry.h"

namespace Kiro::KiroSystem {

// The marker argument of a data class's bare constructor: the object is made
// without its defaults and without initialising its generated half, ready to
// be filled from JSON.
struct DontUseExtern {};

// The serialiser of one data class, usually generated. Objects travel as
// KiroSystem::Object, the common base of every class bound by name, so one
// serialiser can refuse an object of another class.
class IJsonValue {
public:
    virtual ~IJsonValue() = default;
    // The JSON text of originalRaw, indented when isIndent. Indented text is
    // what stored records hold: two blanks per level and ": " after a name
    // (Json::Write gives exactly that form).
    virtual std::string ToJson(Object* originalRaw, bool isIndent) = 0;
    // Fills raw from json and returns raw, or null when raw is missing or of
    // another class. Returning any other object is outside the contract.
    virtual Object* FromJson(Object* raw, const std::string& json) = 0;
};

// A data object that is written and read through its serialiser rather than
// the generic mapping. A class implementing it also derives from Object and has
// a constructor taking one DontUseExtern.
class IJsonSource {
public:
    virtual ~IJsonSource() = default;
    // The companion serialiser of the object's class; null when it cannot be made.
    virtual IJsonValue* Json() = 0;
};

}  // namespace Kiro::KiroSystem
