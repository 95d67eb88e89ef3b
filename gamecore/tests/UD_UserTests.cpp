/*
 * Puts the UD_User record and its ChildClass through their defaults, self-test and repair,
 * cloning, JSON reading and writing, and list accessors. Most tests build a default record, change
 * its containers directly through the `_Inner_` functions, and then look at the result through the
 * accessors, the validity answer or the JSON text. The fixture registers the game core assemblies
 * before each of these tests. A record made with DontUseExtern, or by Clone, is bare: it holds
 * data but answers NotInit and gives no accessors. The last test needs no record and checks how
 * the common logic forwards to its rules.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/interface/SplitDetail.h"
#include "base/interface/AssemblyRegistry.h"
#include "base/interface/Exceptions.h"
#include "base/interface/Json.h"
#include "base/interface/System.h"
#include "base/interface/Time.h"
#include "gamecore/interface/ChildClass.h"
#include "gamecore/interface/GameCoreAssemblies.h"
#include "gamecore/interface/LogicCommon_AutoGen.h"
#include "gamecore/interface/UD_User.h"
#include "gamecore/interface/UD_User_Custom.h"

namespace Kiro::Testing {
namespace {

using App::ValidMode;
using App::ValidResult;
using GameCore::ChildClass;
using KiroSystem::DateTime;
using KiroSystem::DontUseExtern;
using UD::UD_User;

// The earliest date the self-test accepts, and also the value Modify puts in place of a date out
// of range. A default record's date is this one, 2019-01-01T01:01:01Z.
DateTime Begin() {
    return SS::System::Time().BeginTime;
}
// The latest date accepted, itself included: End() passes Check, and one tick more is an error.
DateTime End() {
    return SS::System::Time().EndTime;
}

// Passing nullopt makes a child whose text is missing, which is not the same as an empty text.
std::unique_ptr<ChildClass> Child(int32_t value, std::optional<std::string> text) {
    auto child = std::make_unique<ChildClass>();
    child->SetIntValue(value);
    child->SetStringValue(std::move(text));
    return child;
}

// The vector becomes a container that is present, even when it has no elements. A missing
// container is a state of its own, which the tests make with reset().
UD_User::Texts TextList(std::initializer_list<std::optional<std::string>> texts) {
    return std::vector<std::optional<std::string>>(texts);
}
UD_User::Dates DateList(std::initializer_list<DateTime> dates) {
    return std::vector<DateTime>(dates);
}
UD_User::Numbers NumberList(std::initializer_list<int32_t> numbers) {
    return std::vector<int32_t>(numbers);
}

// One-line JSON, used to compare whole records at once. The record is taken by non-const reference
// because writing can change it: the writer puts an empty container where one is missing.
std::string JsonOf(UD_User& record) {
    return record.Json()->ToJson(&record, false);
}

class UD_UserTest : public ::testing::Test {
protected:
    // Every test registers into the same process-wide registry, so when several tests run in one
    // process the registration has to bear being repeated.
    void SetUp() override { GameCore::RegisterGameCoreAssemblies(KiroSystem::AssemblyRegistry::Process()); }
};

TEST_F(UD_UserTest, ADefaultRecordHoldsTheDefaultsInMemberOrder) {
    UD_User record;
    // Comparing the whole text pins the member order as well as the values: five zeros in the
    // number array, six empty slots in the child array, empty lists elsewhere, and "-" for each
    // text.
    EXPECT_EQ(
        JsonOf(record),
        "{\"_id\":\"-\",\"_donTClone\":\"-\",\"_nickName\":\"-\",\"_listTest\":[],\"_arrayTest\":[0,0,0,0,0],"
        "\"_dateTimeListTest\":[],\"_dateTimeArrayTest\":[],\"_dateTimeTest\":\"2019-01-01T01:01:01Z\","
        "\"_listChildClass\":[],\"_arrayChildClass\":[null,null,null,null,null,null],\"_childClass\":null}");
    EXPECT_EQ(record.Validity(ValidMode::Check), ValidResult::Success);
    EXPECT_EQ(record.Validity(ValidMode::Modify), ValidResult::Success);
    ASSERT_NE(record.ArrayTest(), nullptr);
    // All five elements are 0, so a search for 7 passes over the whole array and ends in -1.
    EXPECT_EQ(record.ArrayTest()->FindIndex(7), -1);
    EXPECT_EQ(record.ArrayChildClass()->Length(), 6);

    // A bare record cannot be repaired into a working one: Modify answers NotInit just as Check
    // does, and the accessor asked for here is null instead of an empty helper.
    UD_User bare{DontUseExtern{}};
    EXPECT_EQ(bare.Validity(ValidMode::Check), ValidResult::NotInit);
    EXPECT_EQ(bare.Validity(ValidMode::Modify), ValidResult::NotInit);
    EXPECT_EQ(bare.ArrayTest(), nullptr);
    EXPECT_FALSE(bare.Id().has_value());
}

// Each step of the self-test: what Check answers, what Modify answers and what it leaves.
TEST_F(UD_UserTest, EveryValidityStepReportsAndRepairs) {
    struct Case {
        const char* Name;
        // Runs twice per case, on two separate records, so it has to build its containers and
        // children anew at each call and keep no state.
        std::function<void(UD_User&)> Break;
        ValidResult Check;
        ValidResult Modify;
        // Left null where Modify has nothing to repair that is worth looking at.
        std::function<void(UD_User&)> Repaired;
    };
    // Each entry damages one field of an otherwise default record, so the answer can come from
    // that field alone. Missing, short or out-of-range data gives Error and then
    // SuccessWithModify. A bare child gives NotInit under Check but Success under Modify, since
    // the parent does not repair it.
    const Case cases[] = {
        {"child array missing", [](UD_User& r) { r._Inner_ArrayChildClass().reset(); }, ValidResult::Error,
         ValidResult::SuccessWithModify, [](UD_User& r) { EXPECT_EQ(r.ArrayChildClass()->Length(), 6); }},
        {"child array short, elements kept in place",
         [](UD_User& r) {
             // Slots 3 to 5 are cut off and a child is put in slot 1. The repair has to add three
             // slots at the end; building a new array would lose the child or move it.
             r._Inner_ArrayChildClass()->resize(3);
             (*r._Inner_ArrayChildClass())[1] = Child(4, "four");
         },
         ValidResult::Error, ValidResult::SuccessWithModify,
         [](UD_User& r) {
             EXPECT_EQ(r.ArrayChildClass()->Length(), 6);
             EXPECT_EQ(r.ArrayChildClass()->FindIndexByIntValue(4), 1);
         }},
        {"child array longer", [](UD_User& r) { r._Inner_ArrayChildClass()->resize(8); },
         ValidResult::Success, ValidResult::Success,
         [](UD_User& r) { EXPECT_EQ(r.ArrayChildClass()->Length(), 8); }},
        {"a child made bare answers for itself",
         [](UD_User& r) { (*r._Inner_ArrayChildClass())[0] = std::make_unique<ChildClass>(DontUseExtern{}); },
         ValidResult::NotInit, ValidResult::Success, nullptr},
        {"number array short",
         [](UD_User& r) {
             // Two of five numbers are there. The repair keeps 7 and 8 and fills up with three
             // zeros, giving 7, 8, 0, 0, 0.
             r._Inner_ArrayTest() = std::vector<int32_t>{7, 8};
         },
         ValidResult::Error, ValidResult::SuccessWithModify,
         [](UD_User& r) {
             EXPECT_EQ(*r._Inner_ArrayTest(), (std::vector<int32_t>{7, 8, 0, 0, 0}));
         }},
        {"date array missing", [](UD_User& r) { r._Inner_DateTimeArrayTest().reset(); }, ValidResult::Error,
         ValidResult::SuccessWithModify, [](UD_User& r) { EXPECT_EQ(r.DateTimeArrayTest()->Length(), 0); }},
        {"dates at the bounds",
         [](UD_User& r) {
             // Both limits belong to the accepted range, so an array holding exactly these two is
             // left alone.
             r._Inner_DateTimeArrayTest() = DateList({Begin(), End()});
         },
         ValidResult::Success, ValidResult::Success, nullptr},
        {"a date before the first",
         [](UD_User& r) {
             // The second date lies one tick before the first accepted one, which makes this the
             // closest value that must fail. The valid date ahead of it shows that the check goes
             // past element 0.
             r._Inner_DateTimeArrayTest() = DateList({End(), Begin() - KiroSystem::TimeSpan(1)});
         },
         ValidResult::Error, ValidResult::SuccessWithModify,
         [](UD_User& r) { EXPECT_EQ(r.DateTimeArrayTest()->Get(1), Begin()); }},
        {"a date past the last",
         [](UD_User& r) { r._Inner_DateTimeArrayTest() = DateList({End().AddTicks(1)}); }, ValidResult::Error,
         ValidResult::SuccessWithModify,
         [](UD_User& r) { EXPECT_EQ(r.DateTimeArrayTest()->Get(0), Begin()); }},
        {"date list missing", [](UD_User& r) { r._Inner_DateTimeListTest().reset(); }, ValidResult::Error,
         ValidResult::SuccessWithModify,
         [](UD_User& r) { EXPECT_TRUE(r._Inner_DateTimeListTest().has_value()); }},
        {"the zero date in the list",
         [](UD_User& r) {
             // A default DateTime lies far before Begin(), so it counts as out of range and is
             // replaced like any other early date.
             r._Inner_DateTimeListTest() = DateList({Begin(), DateTime()});
         },
         ValidResult::Error, ValidResult::SuccessWithModify,
         [](UD_User& r) { EXPECT_EQ(r.DateTimeListTest()->Get(1), Begin()); }},
        {"child list missing", [](UD_User& r) { r._Inner_ListChildClass().reset(); }, ValidResult::Error,
         ValidResult::SuccessWithModify, [](UD_User& r) { EXPECT_EQ(r.ListChildClass()->Count(), 0); }},
        {"a bare child in the list",
         [](UD_User& r) {
             // The record itself is sound, so NotInit here is the child's own answer passed up by
             // the parent.
             r._Inner_ListChildClass()->push_back(std::make_unique<ChildClass>(DontUseExtern{}));
         },
         ValidResult::NotInit, ValidResult::Success, nullptr},
        {"text list missing", [](UD_User& r) { r._Inner_ListTest().reset(); }, ValidResult::Error,
         ValidResult::SuccessWithModify, [](UD_User& r) { EXPECT_EQ(r.ListTest()->Count(), 0); }},
        {"empty and missing texts in the list",
         [](UD_User& r) {
             // An empty text and a missing one are the same fault to the self-test. Both turn into
             // "-" in their own place, so the list keeps its three elements and "a" stays first.
             r._Inner_ListTest() = TextList({"a", "", std::nullopt});
         },
         ValidResult::Error, ValidResult::SuccessWithModify,
         [](UD_User& r) {
             EXPECT_EQ(*r._Inner_ListTest(), (std::vector<std::optional<std::string>>{"a", "-", "-"}));
         }},
        {"the date at the last", [](UD_User& r) { r.SetDateTimeTest(End()); }, ValidResult::Success,
         ValidResult::Success, nullptr},
        {"the date before the first", [](UD_User& r) { r.SetDateTimeTest(DateTime(2018, 12, 31)); },
         ValidResult::Error, ValidResult::SuccessWithModify,
         [](UD_User& r) { EXPECT_EQ(r.DateTimeTest(), Begin()); }},
        {"an empty nickname", [](UD_User& r) { r.SetNickName(""); }, ValidResult::Error,
         ValidResult::SuccessWithModify, [](UD_User& r) { EXPECT_EQ(r.NickName(), "-"); }},
        {"a missing id", [](UD_User& r) { r.SetId(std::nullopt); }, ValidResult::Error,
         ValidResult::SuccessWithModify, [](UD_User& r) { EXPECT_EQ(r.Id(), "-"); }},
        {"an empty text that is not cloned", [](UD_User& r) { r.SetDonTClone(""); }, ValidResult::Error,
         ValidResult::SuccessWithModify, [](UD_User& r) { EXPECT_EQ(r.DonTClone(), "-"); }},
        {"the single child is not examined",
         [](UD_User& r) { r.SetChildClass(std::make_unique<ChildClass>(DontUseExtern{})); },
         ValidResult::Success, ValidResult::Success, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Check and Modify each get a freshly broken record, so neither answer can depend on what
        // the other call did.
        UD_User checked;
        c.Break(checked);
        EXPECT_EQ(checked.Validity(ValidMode::Check), c.Check);
        UD_User repaired;
        c.Break(repaired);
        EXPECT_EQ(repaired.Validity(ValidMode::Modify), c.Modify);
        if (c.Repaired) c.Repaired(repaired);
        // After a repair Check has to answer Success. The exception is a record holding a bare
        // child: Modify leaves that child as it is, so Check goes on answering NotInit.
        EXPECT_EQ(repaired.Validity(ValidMode::Check),
                  c.Check == ValidResult::NotInit ? c.Check : ValidResult::Success);
    }

    // Modify repairs every fault in one call.
    UD_User broken;
    // Three faults of different kinds, an empty id, a missing number array and a missing text
    // inside a list. A repair that stopped after the first would leave the later Check answering
    // Error.
    broken.SetId("");
    broken._Inner_ArrayTest().reset();
    broken._Inner_ListTest() = TextList({std::nullopt});
    EXPECT_EQ(broken.Validity(ValidMode::Modify), ValidResult::SuccessWithModify);
    EXPECT_EQ(broken.Validity(ValidMode::Check), ValidResult::Success);
}

TEST_F(UD_UserTest, ACloneCopiesTheDataButNotDonTCloneAndIsBare) {
    UD_User record;
    record.SetId("id");
    // The missing nickname, the null list element and the missing date list below are faults or
    // gaps on purpose: a clone has to carry them over as they are, without filling in defaults.
    record.SetNickName(std::nullopt);
    record.SetDateTimeTest(DateTime(2030, 1, 2));
    (*record._Inner_ArrayChildClass())[2] = Child(3, "three");
    record._Inner_ListChildClass()->push_back(nullptr);
    record._Inner_ListChildClass()->push_back(Child(5, std::nullopt));
    record._Inner_ListTest() = TextList({"x", std::nullopt});
    record._Inner_DateTimeListTest().reset();
    record.SetChildClass(Child(9, "nine"));

    std::unique_ptr<UD_User> copy = record.Clone();
    // The source holds "-" in this field, so the missing value shows that Clone skipped it and did
    // not copy an absence.
    EXPECT_FALSE(copy->DonTClone().has_value());
    EXPECT_EQ(copy->Id(), "id");
    EXPECT_FALSE(copy->NickName().has_value());
    EXPECT_EQ(copy->DateTimeTest(), DateTime(2030, 1, 2));
    EXPECT_FALSE(copy->_Inner_DateTimeListTest().has_value());
    EXPECT_EQ(*copy->_Inner_ListTest(), *record._Inner_ListTest());
    ASSERT_EQ(copy->_Inner_ArrayChildClass()->size(), 6u);
    // The copy is deep: the child has the same values at a different address, so changing or
    // destroying one record does not touch the other's children.
    ChildClass* cloned = (*copy->_Inner_ArrayChildClass())[2].get();
    ASSERT_NE(cloned, nullptr);
    EXPECT_NE(cloned, (*record._Inner_ArrayChildClass())[2].get());
    EXPECT_EQ(cloned->IntValue(), 3);
    EXPECT_EQ(cloned->StringValue(), "three");
    EXPECT_EQ((*copy->_Inner_ListChildClass())[0], nullptr);
    EXPECT_EQ((*copy->_Inner_ListChildClass())[1]->IntValue(), 5);
    ASSERT_NE(copy->ChildClass(), nullptr);
    EXPECT_EQ(copy->ChildClass()->StringValue(), "nine");
    // The clone comes out uninitialized although its data is complete. Its accessors are null,
    // which is why the checks above read its containers through the `_Inner_` functions.
    EXPECT_EQ(copy->Validity(ValidMode::Check), ValidResult::NotInit);
    EXPECT_EQ(copy->ArrayTest(), nullptr);

    UD_User plain;
    std::unique_ptr<UD_User> plainCopy = plain.Clone();
    EXPECT_FALSE(plainCopy->DonTClone().has_value());
    EXPECT_EQ(plainCopy->ChildClass(), nullptr);
}

TEST_F(UD_UserTest, JsonRoundTripsAndWritesMissingContainersAsEmpty) {
    UD_User record;
    // Text outside ASCII has to survive writing and reading unchanged.
    record.SetId("한글 id");
    record.SetDonTClone(std::nullopt);
    record._Inner_ListTest() = TextList({"a", std::nullopt});
    // Three numbers instead of the usual five, the last being the largest 32-bit value. Reading
    // takes the length from the text, so the comparison of both records below also shows that
    // nothing is filled up to five.
    record._Inner_ArrayTest() = NumberList({1, -2, 2147483647});
    record._Inner_DateTimeListTest() =
        DateList({DateTime(2020, 2, 3, 4, 5, 6, 7, KiroSystem::DateTimeKind::Utc)});
    record._Inner_DateTimeArrayTest().reset();
    (*record._Inner_ArrayChildClass())[5] = Child(-1, std::nullopt);
    record.SetChildClass(Child(8, "eight"));

    const std::string text = record.Json()->ToJson(&record, true);
    EXPECT_TRUE(record._Inner_DateTimeArrayTest().has_value());  // put in place by the writer
    EXPECT_NE(text.find("\"_dateTimeArrayTest\": []"), std::string::npos);
    EXPECT_NE(text.find("\"_dateTimeListTest\": [\n    \"2020-02-03T04:05:06.007Z\"\n  ]"),
              std::string::npos);
    EXPECT_NE(text.find("\"_childClass\": {\n    \"_intValue\": 8,\n    \"_stringValue\": \"eight\"\n  }"),
              std::string::npos);

    // The object is made by the general JSON entry point from the type alone, and its text has to
    // match the source record's. The same entry point has to write exactly what the record's own
    // converter wrote.
    std::unique_ptr<UD_User> read = SS::System::Json().ToObject<UD_User>(text);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(JsonOf(*read), JsonOf(record));
    EXPECT_EQ(SS::System::Json().ToJson(record, true), text);

    // A record without a child writes null, and reading that null keeps the child there is.
    UD_User plain;
    const std::string withoutChild = JsonOf(plain);
    UD_User target;
    // The text being read says null for the child, so this child's survival shows that null means
    // "leave as is" for this field.
    target.SetChildClass(Child(1, "kept"));
    target.Json()->FromJson(&target, withoutChild);
    ASSERT_NE(target.ChildClass(), nullptr);
    EXPECT_EQ(target.ChildClass()->StringValue(), "kept");

    // The record's converter handles its own type only. Given an object of another type, or null,
    // it answers with an empty text or a null pointer and does not throw.
    ChildClass other;
    EXPECT_EQ(plain.Json()->ToJson(&other, false), "");
    EXPECT_EQ(plain.Json()->FromJson(&other, withoutChild), nullptr);
    EXPECT_EQ(plain.Json()->ToJson(nullptr, false), "");
}

TEST_F(UD_UserTest, ReadingTakesOnlyValuesOfEachFieldsKind) {
    UD_User record;
    record.SetChildClass(Child(1, "one"));
    // The text is well-formed JSON, but many values are of the wrong kind or out of range. Such a
    // value never fails the read. A single field keeps what it had, while an element of a list or
    // array still takes up its place, as a missing text, a zero, a zero date or a null child.
    // Unknown names are skipped.
    record.Json()->FromJson(&record,
                            "{\"_id\": 5, \"_nickName\": \"nick\", \"_donTClone\": null,"
                            " \"_listTest\": [\"a\", 1, null, {}],"
                            " \"_arrayTest\": [1, \"2\", 2.5, 3.5, 3e10, -2147483649, null, true],"
                            " \"_dateTimeListTest\": [\"2019-01-01T01:01:01Z\", \"soon\", 3],"
                            " \"_dateTimeArrayTest\": \"not an array\","
                            " \"_dateTimeTest\": \"2019-13-01T00:00:00Z\","
                            " \"_listChildClass\": [{}, 5, null, {\"_intValue\": 1e12, \"_stringValue\": 7}],"
                            " \"_arrayChildClass\": [{\"_intValue\": 1.5, \"_stringValue\": \"x\"}],"
                            " \"_childClass\": {\"_intValue\": 2},"
                            " \"_unknown\": [1, 2, 3]}");
    EXPECT_EQ(record.Id(), "-");
    EXPECT_EQ(record.NickName(), "nick");
    EXPECT_EQ(record.DonTClone(), "-");
    EXPECT_EQ(*record._Inner_ListTest(),
              (std::vector<std::optional<std::string>>{"a", std::nullopt, std::nullopt, std::nullopt}));
    // Element by element: 1 is taken; "2" is text and gives 0; 2.5 gives 2 and 3.5 gives 4, as
    // halves round to the even neighbour; 3e10 and -2147483649 do not fit 32 bits and give 0, as
    // do null and true.
    EXPECT_EQ(*record._Inner_ArrayTest(), (std::vector<int32_t>{1, 0, 2, 4, 0, 0, 0, 0}));
    // The first text is a date. "soon" and the number 3 become the zero date, which a later
    // self-test would report as an error.
    EXPECT_EQ(*record._Inner_DateTimeListTest(), (std::vector<DateTime>{Begin(), DateTime(), DateTime()}));
    EXPECT_TRUE(record._Inner_DateTimeArrayTest()->empty());
    // Month 13 makes the date unreadable, so the field keeps its default, which equals Begin().
    EXPECT_EQ(record.DateTimeTest(), Begin());
    ASSERT_EQ(record.ListChildClass()->Count(), 4);
    EXPECT_EQ(record.ListChildClass()->Get(0)->IntValue(), 0);
    // A child made while reading is fully initialized, even from an empty object, unlike one made
    // by Clone.
    EXPECT_EQ(record.ListChildClass()->Get(0)->Validity(ValidMode::Check), ValidResult::Success);
    EXPECT_EQ(record.ListChildClass()->Get(1), nullptr);
    EXPECT_EQ(record.ListChildClass()->Get(3)->IntValue(), 0);  // not of 32 bits: unchanged
    EXPECT_FALSE(record.ListChildClass()->Get(3)->StringValue().has_value());
    // The one element in the text replaces all six slots; reading does not restore the fixed
    // length, only Modify does. Its 1.5 is rounded to 2.
    ASSERT_EQ(record.ArrayChildClass()->Length(), 1);
    EXPECT_EQ(record.ArrayChildClass()->Get(0)->IntValue(), 2);
    EXPECT_EQ(record.ChildClass()->IntValue(), 2);
    EXPECT_FALSE(record.ChildClass()->StringValue().has_value());  // a new child, not the old one
}

TEST_F(UD_UserTest, TextThatIsNoObjectIsRefusedAndChangesNothing) {
    UD_User record;
    record.SetNickName("before");
    const std::string before = JsonOf(record);
    // These cover an empty text, valid JSON that is not an object, an object cut short, a trailing
    // comma and a number too large to hold. The two broken objects begin with a readable id "x",
    // so a reader that stored fields while still parsing would be caught by the comparison with
    // `before`.
    for (const char* text :
         {"", "[1, 2]", "\"_id\"", "{\"_id\": \"x\"", "{\"_id\": \"x\",}", "null", "1e999"}) {
        EXPECT_THROW(record.Json()->FromJson(&record, text), FormatException) << text;
        EXPECT_EQ(JsonOf(record), before) << text;
    }
    ChildClass child;
    child.SetIntValue(3);
    EXPECT_THROW(child.Json()->FromJson(&child, "[]"), FormatException);
    EXPECT_EQ(child.IntValue(), 3);
}

// The accessors work on the record's field as it is now, also after a read or a
// repair put a new container in place.
TEST_F(UD_UserTest, AccessorsFollowTheRecordsCurrentContainers) {
    UD_User record;
    // Both accessors are fetched before the read replaces the containers. They are used again
    // afterwards on purpose: an accessor that remembered the old vector would now work on the
    // wrong one.
    UD::IArrayTestHelper* numbers = record.ArrayTest();
    UD::IListTestHelper* texts = record.ListTest();
    record.Json()->FromJson(&record, "{\"_arrayTest\": [1, 2, 3], \"_listTest\": [\"a\", null, \"b\"]}");
    numbers->Set(1, 20);
    EXPECT_EQ(*record._Inner_ArrayTest(), (std::vector<int32_t>{1, 20, 3}));
    // Only the missing text goes; "a" and "b" close up and keep their order.
    texts->RemoveAllNull();
    EXPECT_EQ(*record._Inner_ListTest(), (std::vector<std::optional<std::string>>{"a", "b"}));

    // With no list at all the accessor is still there and counts 0, and clearing through it does
    // not create a list.
    record._Inner_DateTimeListTest().reset();
    UD::IDateTimeListTestHelper* dates = record.DateTimeListTest();
    EXPECT_EQ(dates->Count(), 0);
    dates->Clear();  // nothing to clear
    EXPECT_FALSE(record._Inner_DateTimeListTest().has_value());
    // Puts a new date list in place, which the accessor fetched earlier has to find, and fills the
    // three numbers up to five in the same call.
    record.Validity(ValidMode::Modify);
    record._Inner_DateTimeListTest()->push_back(End());
    EXPECT_EQ(dates->FindIndex(End()), 0);

    // The repair grew the numbers to five; the shared rules at and past the ends.
    EXPECT_EQ(*record._Inner_ArrayTest(), (std::vector<int32_t>{1, 20, 3, 0, 0}));
    // An index outside the array reads as 0 and is ignored on writing. The array neither throws
    // nor grows, so the length stays 5 and the 9 is nowhere to be found.
    EXPECT_EQ(numbers->Get(-1), 0);
    EXPECT_EQ(numbers->Get(5), 0);
    numbers->Set(5, 9);
    numbers->Set(-1, 9);
    EXPECT_EQ(numbers->Length(), 5);
    EXPECT_EQ(numbers->FindIndex(9), -1);
    EXPECT_EQ(numbers->FindIndex(3), 2);
    // The list holds "a" and "b" here, so index 2 is the first one past the end and reads as
    // missing.
    EXPECT_EQ(texts->Get(2), std::nullopt);
    EXPECT_EQ(texts->FindIndex(std::optional<std::string>("b")), 1);
    // Removing at 5 does nothing, as there are only two texts; removing at 0 leaves "b".
    texts->RemoveAt(5);
    texts->RemoveAt(0);
    EXPECT_EQ(texts->Count(), 1);
    EXPECT_EQ(dates->Get(1), DateTime());
    dates->Set(0, Begin());
    dates->RemoveAt(0);
    EXPECT_EQ(dates->Count(), 0);
    UD::IDateTimeArrayTestHelper* dateArray = record.DateTimeArrayTest();
    EXPECT_EQ(dateArray->FindIndex(Begin()), -1);

    UD::IListChildClassHelper* children = record.ListChildClass();
    // The list becomes null, (1, "a"), (2, missing), (1, "b"). Searches pass over the null element
    // and stop at the first match, so value 1 is found at index 1 and not 3.
    record._Inner_ListChildClass()->push_back(nullptr);
    record._Inner_ListChildClass()->push_back(Child(1, "a"));
    record._Inner_ListChildClass()->push_back(Child(2, std::nullopt));
    record._Inner_ListChildClass()->push_back(Child(1, "b"));
    EXPECT_EQ(children->FindIndexByIntValue(1), 1);
    EXPECT_EQ(children->FindByIntValue(2)->StringValue(), std::nullopt);
    EXPECT_EQ(children->FindIndexByStringValue(std::optional<std::string>("b")), 3);
    // Looking for a missing text finds the child at index 2 whose text is missing; the null
    // element at index 0 does not count as one.
    EXPECT_EQ(children->FindIndexByStringValue(std::nullopt), 2);
    EXPECT_EQ(children->FindByStringValue(std::optional<std::string>("c")), nullptr);
    EXPECT_EQ(children->FindIndexByIntValue(7), -1);
    children->RemoveAllNull();
    EXPECT_EQ(children->Count(), 3);
    children->Clear();
    EXPECT_EQ(children->Count(), 0);
    UD::IArrayChildClassHelper* slots = record.ArrayChildClass();
    EXPECT_EQ(slots->Get(6), nullptr);
    // The slots are empty, and an empty slot is not taken for a child whose number is 0.
    EXPECT_EQ(slots->FindByIntValue(0), nullptr);
}

TEST_F(UD_UserTest, TheHandWrittenHalfIsBoundOnFirstNeed) {
    UD_User record;
    // Custom() hands back the hand-written half through a base type; the cast shows which class
    // was really bound to the record.
    ASSERT_NE(dynamic_cast<UD::UD_User_Custom*>(record.Custom()), nullptr);
    EXPECT_THROW(record.Aaa(1), NotImplementedException);
    EXPECT_NE(record.SourcePath().find("UD_User_Custom.cpp"), std::string::npos);
    // The message is built from the two names held by the static `Split`, so no record or bound
    // half takes part in it.
    EXPECT_EQ(
        App::SplitDetail::MissingBasesText(UD_User::Split.CustomClassName(), UD_User::Split.ShortName()),
        "Kiro.UD.UD_User_Custom은 IUD_UserCustom, IDynamicCompileCode를 를 상속 받아야 한다.");

    ChildClass child;
    child.SetIntValue(4);
    child.SetStringValue("four");
    // A child follows the same rule as the record: its clone has the values but is uninitialized,
    // while the original still passes Check.
    std::unique_ptr<ChildClass> copy = child.Clone();
    EXPECT_EQ(copy->IntValue(), 4);
    EXPECT_EQ(copy->StringValue(), "four");
    EXPECT_EQ(copy->Validity(ValidMode::Check), ValidResult::NotInit);
    EXPECT_EQ(child.Validity(ValidMode::Check), ValidResult::Success);
    EXPECT_EQ(child.Json()->ToJson(&child, false), "{\"_intValue\":4,\"_stringValue\":\"four\"}");
}

// Mutated texts end in a record or in FormatException, never anything else.
TEST_F(UD_UserTest, MutatedTextsEndInARecordOrANamedException) {
    UD_User source;
    source._Inner_ListTest() = TextList({"a", "b"});
    source._Inner_DateTimeListTest() = DateList({Begin(), End()});
    (*source._Inner_ArrayChildClass())[1] = Child(1, "one");
    source.SetChildClass(Child(2, "two"));
    const std::string good = JsonOf(source);
    // The seed is fixed, so a failing text turns up again in the same round when the same build is
    // run again.
    std::mt19937 random(2024);
    for (int round = 0; round < 2000; ++round) {
        std::string text = good;
        switch (round % 3) {
            case 0:
                // Overwrites one character with one that matters to JSON, which often gives a
                // different but still readable structure. The divisor 16 is the number of
                // characters in the literal.
                text[random() % text.size()] = "[]{}\",:0-9e.nt\\x"[random() % 16];
                break;
            case 1:
                // Takes out one to eight characters, or fewer near the end, where erase stops at
                // the end of the text.
                text.erase(random() % text.size(), 1 + random() % 8);
                break;
            default:
                // Any byte value can land here, including ones that break the UTF-8 encoding.
                text[random() % text.size()] = static_cast<char>(random());
                break;
        }
        UD_User record;
        try {
            record.Json()->FromJson(&record, text);
            // A mutated text may still be read with wrong or missing values. One Modify has to
            // make any such record pass Check, and writing it out afterwards has to work as well.
            // An exception of another type leaves the loop and fails the test.
            record.Validity(ValidMode::Modify);
            EXPECT_EQ(record.Validity(ValidMode::Check), ValidResult::Success) << text;
            JsonOf(record);
        } catch (const FormatException&) {
        }
    }
}

TEST(LogicCommon_AutoGen, ForwardsTheNicknameRuleAndLacksTheCountryOnes) {
    struct Rules final : Logic::Inner::ILogicCommonImpl_AutoGen {
        // Answers with the length of the name, so the 4 expected for "four" shows that both the
        // argument and the result pass through unchanged.
        int32_t CanNickNameChange_Impl(std::string nickName) override {
            return static_cast<int32_t>(nickName.size());
        }
    } rules;
    // Only a pointer to the rules is handed over, so they are declared first and outlive the
    // object that calls them.
    Logic::Inner::LogicCommon_AutoGen logic(&rules);
    EXPECT_EQ(logic.CanNickNameChange("four"), 4);
    // Both country calls throw although rules are set, so this does not come from a missing
    // implementation object.
    EXPECT_THROW(logic.CanChangeCountry(1), NotImplementedException);
    EXPECT_THROW(logic.UpdateChangeCountry(1), NotImplementedException);
    // Made without rules, the object can be constructed, and it is the call that throws.
    EXPECT_THROW(Logic::Inner::LogicCommon_AutoGen().CanNickNameChange("x"), NullReferenceException);
    // Building local objects does not fill the shared pointer, which stays null.
    EXPECT_EQ(SS::Logic::Common, nullptr);
}

}  // namespace
}  // namespace Kiro::Testing
