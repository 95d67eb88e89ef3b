/*
 * Enum values from several headers are turned into text and compared with expected spellings, and
 * selected values are pinned to their numbers. Named values give their name, unnamed ones their
 * decimal number, and combined flags a comma-separated list. Two further tests cover how long the
 * text of an unnamed value stays valid and how the flag operators of ViewGroupOverride behave.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "base/interface/DynamoDBEnums.h"
#include "base/interface/Format.h"
#include "base/interface/Localization.h"
#include "base/interface/ViewEnums.h"

namespace {

using namespace Kiro;
using Loc = K::KiroSystem::Localization;
using View::ViewGroupOverride;

// Name is a view and owns no characters. The whole table is built before the first comparison, so
// the texts of the unnamed values 9, -7, 17 and 12 must all stay valid side by side until the loop
// reads them.
struct NameCase {
    int32_t Value;
    std::string_view Name;
    std::string_view Expected;
};

// Lets values of different enum types share one table: overload resolution picks the EnumName for
// E, and the value is flattened to int32_t.
template <class E>
NameCase Row(E value, std::string_view expected) {
    return {static_cast<int32_t>(value), EnumName(value), expected};
}

}  // namespace

TEST(EnumName, NamesAndNumbers) {
    // Flag names come out in ascending bit order, not in the order written: WaitAfterShow (2) |
    // BeforeShow (1) gives "BeforeShow, WaitAfterShow". If one bit has no name the whole value
    // turns into a number, so 1 | 16 gives "17" and not a name with a remainder.
    const NameCase cases[] = {
        Row(Loc::None, "None"),
        Row(Loc::US, "US"),
        Row(Loc::KR, "KR"),
        Row(Loc::JP, "JP"),
        Row(Loc::TW, "TW"),
        Row(Loc::End, "End"),
        Row(static_cast<Loc>(9), "9"),
        Row(View::ViewDepth::None, "None"),
        Row(View::ViewDepth::BelowMain_4, "BelowMain_4"),
        Row(View::ViewDepth::Main, "Main"),
        Row(View::ViewDepth::Popup_1, "Popup_1"),
        Row(View::ViewDepth::UpperPopup_4, "UpperPopup_4"),
        Row(View::ViewGroupCategory::DependencyMain, "DependencyMain"),
        Row(View::ViewGroupDestoryPolicy::DestoryInMemory, "DestoryInMemory"),
        Row(View::ExtraViewGroupUnshowPolicy::KnockEvent, "KnockEvent"),
        Row(View::ViewControl::FieldImage, "FieldImage"),
        Row(View::ViewControl::None, "None"),
        Row(static_cast<View::ViewControl>(-7), "-7"),
        Row(ViewGroupOverride::Nothing, "Nothing"),
        Row(ViewGroupOverride::WaitBeforeUnshowNoCoroutine, "WaitBeforeUnshowNoCoroutine"),
        Row(ViewGroupOverride::WaitAfterShow | ViewGroupOverride::BeforeShow, "BeforeShow, WaitAfterShow"),
        Row(ViewGroupOverride::BeforeShow | static_cast<ViewGroupOverride>(16), "17"),
        Row(DynamoDB::RunningMode::TestServer, "TestServer"),
        Row(DynamoDB::AWSAccount::QuorrelStudio, "QuorrelStudio"),
        Row(DynamoDB::AWSAccount::FernmoorGamesInc, "FernmoorGamesInc"),
        Row(DynamoDB::DataType::Null, "Null"),
        Row(DynamoDB::TableIndexProjectedAttributes::KeysOnly, "KeysOnly"),
        Row(DynamoDB::TableSortKeyPurpose::ProjectPartitionSimple, "ProjectPartitionSimple"),
        Row(static_cast<DynamoDB::DataType>(12), "12"),
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.Expected);
        EXPECT_EQ(c.Name, c.Expected);
    }
}

TEST(EnumName, ValuesOfTheDeclarations) {
    // The name table cannot notice a renumbering, since its rows would keep their names; these
    // checks do.
    EXPECT_EQ(static_cast<int32_t>(View::ViewDepth::BelowPopup), 10);
    EXPECT_EQ(static_cast<int32_t>(View::ViewDepth::UpperPopup), 20);
    EXPECT_EQ(static_cast<int32_t>(View::ViewControl::UIInputField), 6);
    EXPECT_EQ(static_cast<int32_t>(ViewGroupOverride::WaitBeforeUnshow), 4);
    EXPECT_EQ(static_cast<int32_t>(DynamoDB::DataType::Boolean), 3);
    EXPECT_EQ(static_cast<int32_t>(DynamoDB::TableSortKeyPurpose::NoUse), 0);
}

TEST(EnumName, UnnamedValueTextsStayValid) {
    // Each view is handed to the formatter, which keeps it while it formats the
    // next argument: two unnamed values must not share one buffer.
    std::string text = FormatComposite("{0} {1} {2}", {static_cast<Loc>(7), static_cast<Loc>(8), Loc::TW});
    EXPECT_EQ(text, "7 8 TW");
}

TEST(ViewGroupOverride, FlagOperators) {
    ViewGroupOverride hooks = ViewGroupOverride::Nothing;
    // The value goes from 0 to 1 and then to 5. Bit 1 is present and bit 2 is not, while Nothing
    // asks for no bits and therefore counts as present in any value.
    hooks |= ViewGroupOverride::BeforeShow;
    hooks |= ViewGroupOverride::WaitBeforeUnshow;
    EXPECT_TRUE(HasFlag(hooks, ViewGroupOverride::BeforeShow));
    EXPECT_FALSE(HasFlag(hooks, ViewGroupOverride::WaitAfterShow));
    EXPECT_TRUE(HasFlag(hooks, ViewGroupOverride::Nothing));
    // Clearing bit 1 of 5 leaves 4, and the exclusive or with 4 then leaves 0.
    hooks &= ~ViewGroupOverride::BeforeShow;
    EXPECT_EQ(hooks, ViewGroupOverride::WaitBeforeUnshow);
    EXPECT_EQ(hooks ^ ViewGroupOverride::WaitBeforeUnshow, ViewGroupOverride::Nothing);
    // Holds only while the operator can be evaluated at compile time: 1 | 2 is 3.
    static_assert((ViewGroupOverride::BeforeShow | ViewGroupOverride::WaitAfterShow) ==
                  static_cast<ViewGroupOverride>(3));
}
