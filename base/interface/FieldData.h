#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/interface/AssemblyRegistry.h"

namespace Kiro {

// Selects a constructor that initialises nothing.
struct EmptyContruct {};

}  // namespace Kiro

// Records of one field of a game-data object and of the changes between two
// versions of such an object.
namespace Kiro::GD {

// A field's name, index, value as text and type. Only the type can be set:
// the other setters keep what the field holds, and a copy holds nothing.
class FieldData {
public:
    FieldData() {}
    explicit FieldData(EmptyContruct) {}

    std::optional<std::string> FieldName;
    int32_t FieldIndex = 0;
    std::optional<std::string> FieldValue;
    const KiroSystem::TypeInfo* FieldType = nullptr;

    void SetFieldName(std::string_view) {}
    void SetFieldIndex(int32_t) {}
    void SetFieldValue(std::string_view) {}
    void SetFieldType(const KiroSystem::TypeInfo* type) { FieldType = type; }

    // A new record with every field unset.
    FieldData Clone() const { return FieldData(); }
    // Always the empty text: nothing is written, indented or not.
    std::string ToJson(bool isIndent) const;
    // A new record with every field unset, once text reads as a JSON object
    // (FormatException otherwise).
    static FieldData FromJson(std::string_view text);
};

// One changed field with its old and new value.
class FieldChangedData {
public:
    // Type, name and index from fieldData; a null one throws NullReferenceException.
    FieldChangedData(const FieldData* fieldData, std::any oldValue, std::any newValue);

    const KiroSystem::TypeInfo* FieldType = nullptr;
    std::optional<std::string> FieldName;
    int32_t FieldIndex = 0;
    std::any OldValue;
    std::any NewValue;
};

class FieldChangedDatas {
public:
    // Absent until the first change is added.
    std::optional<std::vector<FieldChangedData>> FieldChangedDataList;

    // A null change is ignored.
    void Add(const FieldChangedData* change);
};

}  // namespace Kiro::GD
