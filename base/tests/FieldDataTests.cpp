/*
 * FieldData is checked as a holder whose setters, copy and JSON functions keep almost nothing, and
 * FieldChangedData and FieldChangedDatas as the records of a change built from it. Expected values
 * are mostly defaults.
 */
#include <gtest/gtest.h>

#include <any>

#include "base/interface/Exceptions.h"
#include "base/interface/FieldData.h"
#include "base/tests/support/FixtureAssembly.h"

using namespace Kiro;
using namespace Kiro::GD;

TEST(FieldData, OnlyTheTypeCanBeSetAndACopyHoldsNothing) {
    BaseFixture::Register();
    const auto* type = &BaseFixture::TypeOf("BaseFixture.Slots");
    FieldData data;
    // Name, index and value setters leave their fields at the defaults; the type alone is kept.
    data.SetFieldName("Score");
    data.SetFieldIndex(3);
    data.SetFieldValue("12");
    data.SetFieldType(type);
    EXPECT_EQ(data.FieldName, std::nullopt);
    EXPECT_EQ(data.FieldIndex, 0);
    EXPECT_EQ(data.FieldValue, std::nullopt);
    EXPECT_EQ(data.FieldType, type);
    EXPECT_EQ(data.Clone().FieldType, nullptr);
    EXPECT_EQ(FieldData(EmptyContruct{}).FieldType, nullptr);
    EXPECT_EQ(data.ToJson(true), "");
    EXPECT_EQ(data.ToJson(false), "");
    EXPECT_EQ(FieldData::FromJson(R"({"FieldName": "x"})").FieldName, std::nullopt);
    // Valid JSON that is not an object is refused like broken JSON.
    EXPECT_THROW(FieldData::FromJson("[1]"), FormatException);
    EXPECT_THROW(FieldData::FromJson("{"), FormatException);
}

TEST(FieldData, ChangesAreListedFromTheFirstAddition) {
    FieldData data;
    // Assigned directly, because SetFieldName and SetFieldIndex would store nothing.
    data.FieldName = "Score";
    data.FieldIndex = 2;
    const FieldChangedData change(&data, 1, 2);
    EXPECT_EQ(change.FieldName, "Score");
    EXPECT_EQ(change.FieldIndex, 2);
    // any_cast needs the exact stored type, so this also shows that the literal 1 was kept as int.
    EXPECT_EQ(std::any_cast<int>(change.OldValue), 1);
    EXPECT_EQ(std::any_cast<int>(change.NewValue), 2);
    EXPECT_THROW(FieldChangedData(nullptr, 1, 2), NullReferenceException);

    FieldChangedDatas changes;
    changes.Add(nullptr);
    // Adding null does not even create the list, which stays absent, not empty.
    EXPECT_FALSE(changes.FieldChangedDataList.has_value());
    changes.Add(&change);
    ASSERT_TRUE(changes.FieldChangedDataList.has_value());
    EXPECT_EQ(changes.FieldChangedDataList->size(), 1u);
}
