/*
 * Checks access to members by name, number, index and JSON on objects described through type
 * information, and the texts that describe types and parameters. The fixture registers the
 * BaseFixture types and gives each test a new Slots object with the scores 10, 20 and 30. Writes
 * go through member descriptions, and the tests then look at the object directly to confirm the
 * effect. Much of what they fix is the split between input that is quietly ignored, such as an
 * unknown name, and input that throws, such as a value of the wrong type.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/interface/AssemblyRegistry.h"
#include "base/interface/Exceptions.h"
#include "base/interface/Reflection.h"
#include "base/interface/ReflectionNew.h"
#include "base/interface/TypeNames.h"
#include "base/tests/support/FixtureAssembly.h"

using namespace Kiro;
using namespace Kiro::KiroSystem;
using BaseFixture::Slots;

namespace {

constexpr int kPublic = Reflection::PublicInstance;
constexpr int32_t kNoIndex = Reflection::NoIndex;

class ReflectionUtility : public testing::Test {
protected:
    void SetUp() override {
        BaseFixture::Register();
        slots.SetScores({10, 20, 30});
    }
    const TypeInfo& SlotsType() const { return BaseFixture::TypeOf("BaseFixture.Slots"); }
    // Gives null when no member has the name. The tests that use the result with an arrow rely on
    // the name being present.
    const MemberInfo* Member(std::string_view name) const {
        for (const MemberInfo& m : SlotsType().Members()) {
            if (m.Name == name) return &m;
        }
        return nullptr;
    }
    static MethodInfo Function(std::string_view name) {
        for (const StaticFunctionInfo& f : BaseFixture::TypeOf("BaseFixture.Functions").Functions()) {
            if (f.Name == name) return f.Describe();
        }
        return {};
    }
    Slots slots;
};

std::vector<std::string> Names(const std::vector<const MemberInfo*>& members) {
    std::vector<std::string> names;
    for (const MemberInfo* m : members) names.push_back(m->Name);
    return names;
}

// std::any_cast needs the exact held type and throws std::bad_any_cast otherwise, so each use also
// pins the type: Count has to be read as int64_t and a score as int32_t.
template <class T>
T As(const std::any& value) {
    return std::any_cast<T>(value);
}

}  // namespace

TEST_F(ReflectionUtility, NumberedPropertiesAndMemberLists) {
    // Trailing digits do not matter to the count, so Item1, Item and Item42 all ask for the Item
    // series, which ends at Item3. Scores has no numbered members and gives 0.
    EXPECT_EQ(Reflection::MaxNumber(SlotsType(), "Item1"), 3);
    EXPECT_EQ(Reflection::MaxNumber(SlotsType(), "Item"), 3);
    EXPECT_EQ(Reflection::MaxNumber(SlotsType(), "Item42"), 3);
    EXPECT_EQ(Reflection::MaxNumber(SlotsType(), "Scores"), 0);
    EXPECT_EQ(Reflection::MaxNumber(BaseFixture::TypeOf("BaseFixture.OnlySecond"), "Item1"), 0);

    // The expected order is part of the check: fields come first, then the properties.
    EXPECT_EQ(Names(Reflection::GetMemberInfos(SlotsType(), kPublic)),
              (std::vector<std::string>{"Names", "Count", "Ratio", "Enabled", "Tags", "Item1", "Item2",
                                        "Item3", "Scores", "Rows", "Title"}));
    EXPECT_TRUE(Reflection::GetMemberInfos(SlotsType(), Static | Public).empty());
}

TEST_F(ReflectionUtility, ElementsOfListsAndArraysByIndex) {
    EXPECT_EQ(As<int32_t>(Reflection::GetValue(Member("Scores"), &slots, 1)), 20);
    // An index outside a list gives an empty value, whereas the array Names throws below. NoIndex
    // asks for the whole collection.
    EXPECT_FALSE(Reflection::GetValue(Member("Scores"), &slots, 5).has_value());
    EXPECT_FALSE(Reflection::GetValue(Member("Scores"), &slots, -1).has_value());
    EXPECT_EQ(As<std::vector<int32_t>>(Reflection::GetValue(Member("Scores"), &slots, kNoIndex)),
              (std::vector<int32_t>{10, 20, 30}));
    EXPECT_EQ(As<std::string>(Reflection::GetValue(Member("Names"), &slots, 2)), "c");
    EXPECT_THROW(Reflection::GetValue(Member("Names"), &slots, 3), IndexOutOfRangeException);
    EXPECT_FALSE(Reflection::GetValue(Member("Count"), &slots, 0).has_value());
    EXPECT_FALSE(Reflection::GetValue(nullptr, &slots, kNoIndex).has_value());

    Reflection::SetValue(Member("Scores"), &slots, int32_t{99}, 1);
    // Index 3 is one past the end of three scores. The write is dropped and does not append, so
    // the list keeps its length.
    Reflection::SetValue(Member("Scores"), &slots, int32_t{7}, 3);
    EXPECT_EQ(slots.Scores(), (std::vector<int32_t>{10, 99, 30}));
    Reflection::SetValue(Member("Names"), &slots, std::string("z"), 0);
    EXPECT_EQ(slots.Names[0], "z");
    EXPECT_THROW(Reflection::SetValue(Member("Names"), &slots, std::string("z"), 3),
                 IndexOutOfRangeException);
    EXPECT_THROW(Reflection::SetValue(Member("Scores"), &slots, std::string("x"), 0), InvalidCastException);
    Reflection::SetValue(Member("Item2"), &slots, int32_t{8}, kNoIndex);
    EXPECT_EQ(slots.Item2(), 8);
    Reflection::SetValue(Member("Item2"), &slots, int32_t{9}, 0);  // not a collection: nothing
    EXPECT_EQ(slots.Item2(), 8);
}

TEST_F(ReflectionUtility, FieldsAndPropertiesByName) {
    slots.Count = 41;
    EXPECT_EQ(As<int64_t>(Reflection::GetField(&slots, "Count", kPublic)), 41);
    EXPECT_FALSE(Reflection::GetField(&slots, "Missing", kPublic).has_value());
    EXPECT_FALSE(Reflection::GetField(&slots, "Count", Static | Public).has_value());
    EXPECT_FALSE(Reflection::GetField(&slots, "Item1", kPublic).has_value());  // a property
    EXPECT_THROW(Reflection::GetField(nullptr, "Count", kPublic), NullReferenceException);
    EXPECT_THROW(Reflection::GetField(SlotsType(), nullptr, "Count", kPublic), NullReferenceException);

    Reflection::SetField(&slots, "Count", int64_t{5}, kPublic);
    // Writing to a name that does not exist is ignored without an exception.
    Reflection::SetField(&slots, "Missing", int64_t{6}, kPublic);
    Reflection::SetField(SlotsType(), &slots, "Ratio", 0.5, kPublic);
    EXPECT_EQ(slots.Count, 5);
    EXPECT_EQ(slots.Ratio, 0.5);
    // Count is an int64_t and no widening takes place, so even an int32_t value that would fit is
    // refused.
    EXPECT_THROW(Reflection::SetField(&slots, "Count", int32_t{5}, kPublic), InvalidCastException);

    slots.SetItem2(12);
    // The name and number are joined, here into Item2. A number without a property gives nullopt,
    // but a wrong type throws.
    EXPECT_EQ(Reflection::GetValueByIndex<int32_t>(&slots, "Item", 2), 12);
    EXPECT_EQ(Reflection::GetValueByIndex<int32_t>(&slots, "Item", 4), std::nullopt);
    EXPECT_THROW(Reflection::GetValueByIndex<std::string>(&slots, "Item", 1), InvalidCastException);
    EXPECT_THROW(Reflection::GetValueByIndex<int32_t>(nullptr, "Item", 1), NullReferenceException);

    const ReflectionNew& service = SS::System::Reflection();
    // This typed read is more lenient than the static calls. It finds Count although the flags say
    // Static, and a null object, an unknown name or a mismatched type gives 0 instead of an
    // exception.
    EXPECT_EQ(service.GetValue<int64_t>(&slots, "Count", Static), 5);
    EXPECT_EQ(service.GetValue<int64_t>(nullptr, "Count", kPublic), 0);
    EXPECT_EQ(service.GetValue<int64_t>(&slots, "Missing", kPublic), 0);
    EXPECT_EQ(service.GetValue<int32_t>(&slots, "Count", kPublic), 0);
    EXPECT_EQ(As<int32_t>(service.GetValue(Member("Scores"), &slots, 0)), 10);
    EXPECT_EQ(service.MaxNumber(SlotsType(), "Item1"), 3);
}

TEST_F(ReflectionUtility, AssignmentsCopyBetweenObjectsOfOneClass) {
    Slots rhs;
    rhs.SetItem1(1);
    rhs.SetTitle("t");
    rhs.SetScores({4, 5});
    rhs.Count = 9;
    rhs.Tags = {"x"};
    Reflection::AssignMemberValues(&slots, &rhs, kPublic);
    EXPECT_EQ(slots.Item1(), 1);
    EXPECT_EQ(slots.Title(), "t");
    EXPECT_EQ(slots.Scores(), (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(slots.Count, 9);
    EXPECT_EQ(slots.Tags, std::vector<std::string>{"x"});

    Slots only;
    // Fields alone are copied here, so Count arrives while the property Item1 keeps its 0.
    Reflection::AssignFields(&only, &rhs, kPublic);
    EXPECT_EQ(only.Count, 9);
    EXPECT_EQ(only.Item1(), 0);

    BaseFixture::OnlySecond other;
    // Objects of two different classes, or a null on either side, leave the target as it was.
    Reflection::AssignMemberValues(&slots, &other, kPublic);
    Reflection::AssignMemberValues(nullptr, &rhs, kPublic);
    Reflection::AssignMemberValues(&slots, nullptr, kPublic);
    EXPECT_EQ(slots.Count, 9);
}

TEST_F(ReflectionUtility, JsonTreesRefillListsAndWriteScalarsAsTheMembersTypes) {
    const auto token = nlohmann::ordered_json::parse(R"({
        "Item1": 5, "Item3": null, "Title": "t", "Scores": [1, 2, 3],
        "Rows": [["a", 1, true, 1.5, null], ["b"]],
        "Count": 7, "Ratio": 2, "Enabled": true, "Tags": ["x", "y"], "Unknown": 1
    })");
    // A JSON null skips its member. The 33 is set beforehand so that the check can tell skipping
    // from resetting to 0.
    slots.SetItem3(33);
    Reflection::AssignMemberValuesByJsonObject(&slots, &token, kPublic);
    EXPECT_EQ(slots.Item1(), 5);
    EXPECT_EQ(slots.Item3(), 33);
    EXPECT_EQ(slots.Title(), "t");
    // The list is refilled and not extended, so the three scores from SetUp are gone.
    EXPECT_EQ(slots.Scores(), (std::vector<int32_t>{1, 2, 3}));
    // Cells of different scalar kinds become text: true turns into True with a capital, and null
    // into an empty string.
    EXPECT_EQ(slots.Rows(), (std::vector<std::vector<std::string>>{{"a", "1", "True", "1.5", ""}, {"b"}}));
    EXPECT_EQ(slots.Count, 7);
    EXPECT_EQ(slots.Ratio, 2.0);
    EXPECT_TRUE(slots.Enabled);
    EXPECT_EQ(slots.Tags, (std::vector<std::string>{"x", "y"}));

    Reflection::AssignPropertiesByJsonObject(nullptr, &token, kPublic);
    Reflection::AssignPropertiesByJsonObject(&slots, nullptr, kPublic);

    // The flag selects the property pass or the field pass. The parsed tree is a local that lives
    // until the call returns or throws.
    const auto fails = [&](const char* json, bool properties) {
        const auto t = nlohmann::ordered_json::parse(json);
        if (properties)
            Reflection::AssignPropertiesByJsonObject(&slots, &t, kPublic);
        else
            Reflection::AssignFieldsByJsonObject(&slots, &t, kPublic);
    };
    // No lossy or textual conversion is made: 1.5 is not rounded, 3000000000 exceeds INT32_MAX
    // (2147483647), and the string 5 is not parsed.
    EXPECT_THROW(fails(R"({"Item1": 1.5})", true), InvalidCastException);
    EXPECT_THROW(fails(R"({"Item1": 3000000000})", true), InvalidCastException);
    EXPECT_THROW(fails(R"({"Item1": "5"})", true), InvalidCastException);
    EXPECT_THROW(fails(R"({"Title": [1]})", true), NullReferenceException);
    EXPECT_THROW(fails(R"({"Scores": ["a"]})", true), InvalidCastException);
    EXPECT_THROW(fails(R"({"Names": ["a"]})", false), NotSupportedException);
    EXPECT_THROW(fails(R"({"Tags": [["nested"]]})", false), InvalidCastException);
    EXPECT_THROW(fails(R"([1, 2])", true), InvalidCastException);
}

TEST_F(ReflectionUtility, TypeTestsAndPropertyNames) {
    EXPECT_TRUE(Reflection::IsList(TypeNames::FullNameOf<std::vector<Slots>>()));
    EXPECT_FALSE(Reflection::IsList(TypeNames::String));
    EXPECT_FALSE(Reflection::IsList(Member("Names")->ValueTypeFullName()));
    EXPECT_EQ(Member("Names")->ValueTypeFullName(), "Kiro.Runtime.String[]");
    // uint8_t does not count as primitive although uint16_t does, so code that branches on this
    // test must treat bytes separately.
    EXPECT_FALSE(Reflection::IsPrimitive(typeid(uint8_t)));
    EXPECT_TRUE(Reflection::IsPrimitive(typeid(uint16_t)));
    EXPECT_FALSE(Reflection::IsPrimitive(typeid(std::string)));

    EXPECT_EQ(KIRO_PROPERTY_NAME(slots.Count), "Count");
    EXPECT_EQ(KIRO_PROPERTY_NAME(Slots::Tags), "Tags");
    EXPECT_EQ(KIRO_PROPERTY_NAME(slots.Item1()), "Item1");
    EXPECT_EQ(Reflection::GetPropertyName("() => Class.Property"), "Property");
    EXPECT_EQ(Reflection::GetPropertyName("() => object->Deep.Property"), "Property");
    for (const char* bad : {"Count", "() =>", "() Slots.Count", "a.b + c", "", "a..b", "1.x", "a."}) {
        try {
            Reflection::GetPropertyName(bad);
            ADD_FAILURE() << bad;
        } catch (const ArgumentException& e) {
            EXPECT_STREQ(
                e.what(),
                "You must pass a lambda of the form: '() => Class.Property' or '() => object.Property'");
        }
    }
}

TEST_F(ReflectionUtility, TheGeneratorsTextsOfTypesAndParameters) {
    EXPECT_EQ(Reflection::ToOnlyNameString({"Count", "MaxValue"}), "count, maxValue");
    EXPECT_EQ(Reflection::ToOnlyNameString({}), "");
    EXPECT_THROW(Reflection::ToOnlyNameString({"a", ""}), ArgumentOutOfRangeException);
    EXPECT_THROW(Reflection::ToOnlyTypeAndNameString({"A"}, {"a", "b"}, ""), ArgumentOutOfRangeException);
    // The given namespace is cut off, the plus of a nested class becomes a dot, and the parameter
    // name is lowered at its first letter.
    EXPECT_EQ(Reflection::ToOnlyTypeAndNameString({"Kiro.Game.Outer+Inner", "X"}, {"Value"}, "Kiro.Game"),
              "Outer.Inner value");

    struct Case {
        std::string fullName;
        const char* ns;
        const char* result;
    };
    // A generic name is rewritten when it holds one argument: the assembly name after the comma
    // goes, and so does the given namespace. In the List case the namespaces differ after Kiro, so
    // just that shared part is cut and Runtime.Int32 remains. Generic names with two arguments,
    // none, or an empty one come back unchanged.
    const Case cases[] = {
        {"A.B+C", "", "A.B.C"},
        {"Kiro.Runtime.Action`1[[Kiro.Game.Foo, GamePassive]]", "Kiro.Game", "Action<Foo>"},
        {"Kiro.Runtime.Func`1[[Kiro.Game.Foo+Bar, GamePassive]]", "Kiro.Game", "Func<Foo.Bar>"},
        {TypeNames::FullNameOf<std::vector<int32_t>>(), "Kiro.Game", "List<Runtime.Int32>"},
        {"Kiro.Runtime.Func`2[[A, X],[B, X]]", "", "Kiro.Runtime.Func`2[[A, X],[B, X]]"},
        {"Kiro.Runtime.Action`1", "", "Kiro.Runtime.Action`1"},
        {"Kiro.Runtime.Action`1[[, X]]", "", "Kiro.Runtime.Action`1[[, X]]"},
    };
    for (const Case& c : cases) EXPECT_EQ(Reflection::FullNameModifyGeneral(c.fullName, c.ns), c.result);

    const MethodInfo describe = Function("Describe");
    constexpr const char* ns = "Kiro.Runtime";
    EXPECT_EQ(Reflection::MethodInfoToOnlyNameString(describe), "count, values");
    EXPECT_EQ(Reflection::MethodInfoToOnlyTypeAndNameString(describe, ns), "Int32 count, List<Int32> values");
    EXPECT_EQ(Reflection::MethodInfoToOnlyTypeString(describe, ns), "Int32, List<Int32>");
    EXPECT_EQ(Reflection::MethodInfoToReturn(describe, ns), "String");
    // The parameters lose the namespace but the result type keeps it, although MethodInfoToReturn
    // above shortens the same type to String.
    EXPECT_EQ(Reflection::MethodInfoToDelegateString(describe, ns),
              "Func<Int32, List<Int32>, Kiro.Runtime.String>");

    const MethodInfo tick = Function("Tick");
    EXPECT_EQ(Reflection::MethodInfoToOnlyNameString(tick), "");
    EXPECT_EQ(Reflection::MethodInfoToReturn(tick, ns), "void");
    EXPECT_EQ(Reflection::MethodInfoToDelegateString(tick, ns), "Action");
    // The parts are the method name, pairs of parameter name and type, and an optional result
    // type. nullopt means no result, which selects Action over Func.
    MethodInfo procedure{"Run", {{"Item", "Kiro.Game.Outer+Inner"}}, std::nullopt};
    EXPECT_EQ(Reflection::MethodInfoToDelegateString(procedure, "Kiro.Game"), "Action<Outer.Inner>");
    MethodInfo getter{"Get", {}, "Kiro.Game.Outer+Inner"};
    EXPECT_EQ(Reflection::MethodInfoToDelegateString(getter, "Kiro.Game"), "Func<Kiro.Game.Outer.Inner>");

    const std::vector<const MemberInfo*> fields{Member("Count"), Member("Tags")};
    EXPECT_EQ(Reflection::FieldInfosToOnlyNameString(fields), "count, tags");
    EXPECT_EQ(Reflection::FieldInfosToOnlyTypeAndNameString(fields, ns), "Int64 count, List<String> tags");
}
