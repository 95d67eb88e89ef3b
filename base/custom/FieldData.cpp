/*
 * Records field changes: a FieldChangedData copies the identity of a field next to its old and new
 * values, and FieldChangedDatas gathers such records in a list.
 */
#include "base/interface/FieldData.h"

#include "base/interface/Exceptions.h"
#include "base/interface/Json.h"

namespace Kiro::GD {

std::string FieldData::ToJson(bool /*isIndent*/) const {
    return "";
}

FieldData FieldData::FromJson(std::string_view text) {
    (void)KiroSystem::Json().Parse(text);
    return FieldData();
}

FieldChangedData::FieldChangedData(const FieldData* fieldData, std::any oldValue, std::any newValue)
    : OldValue(std::move(oldValue)), NewValue(std::move(newValue)) {
    // The field is read in the body, after this check, since the initializer list would
    // dereference it first.
    if (fieldData == nullptr)
        throw NullReferenceException("Object reference not set to an instance of an object.");
    FieldType = fieldData->FieldType;
    FieldName = fieldData->FieldName;
    FieldIndex = fieldData->FieldIndex;
}

void FieldChangedDatas::Add(const FieldChangedData* change) {
    if (change == nullptr) return;
    // The list is created by the first real change, so adding only null leaves it unset.
    if (!FieldChangedDataList) FieldChangedDataList.emplace();
    FieldChangedDataList->push_back(*change);
}

}  // namespace Kiro::GD
