/*
 * Checks the type service against the small class family that BaseFixture::Register puts into the
 * registry, and the helpers that turn type names into words for generated code. The fixture class
 * registers the assemblies and zeroes the instance counters before each of its tests, so the walks
 * over implementers can be checked by how many objects exist at each step. The name and
 * access-type tests are tables of cases run through one loop. The last test needs no registry and
 * works on a single MemberValueConfigs whose settings build up from step to step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/interface/DateTime.h"
#include "base/interface/Exceptions.h"
#include "base/interface/System.h"
#include "base/interface/Type.h"
#include "base/interface/TypeNames.h"
#include "base/tests/support/FixtureAssembly.h"

using namespace Kiro;
using namespace Kiro::KiroSystem;
using AccessType = Type::MemberValueConfigs::AccessType;
using StorageMemberKind = Type::MemberValueConfigs::StorageMemberKind;

namespace {

class TypeService : public testing::Test {
protected:
    void SetUp() override {
        BaseFixture::Register();
        // The counters are static and outlive a test, so without this reset the exact counts below
        // would depend on which tests ran earlier.
        BaseFixture::Circle::Made = 0;
        BaseFixture::Square::Made = 0;
    }
    // Bound while the fixture object is constructed, which is before SetUp registers the
    // assemblies.
    const Type& type = SS::System::Type();
};

// Keeps the order of the input, so the comparisons check the order of the types as well as their
// names.
std::vector<std::string> Names(const std::vector<const TypeInfo*>& types) {
    std::vector<std::string> names;
    for (const TypeInfo* t : types) names.push_back(t->FullName());
    return names;
}

}  // namespace

TEST_F(TypeService, AssignableFromsAreTheTypeItsImplementersAndSubclasses) {
    // The expected order is the order in which RegisterShapes adds the types, so moving a
    // registration there can break this list.
    EXPECT_EQ(Names(type.GetAssignableFroms<BaseFixture::IShape>()),
              (std::vector<std::string>{"BaseFixture.IShape", "BaseFixture.Shape", "BaseFixture.Circle",
                                        "BaseFixture.Square"}));
    EXPECT_EQ(Names(type.GetAssignableFroms<BaseFixture::Circle>()),
              (std::vector<std::string>{"BaseFixture.Circle"}));
    // A local struct is a valid template argument but has no registry entry, and the lookup has to
    // throw rather than give an empty list.
    struct Unregistered {};
    EXPECT_THROW(type.GetAssignableFroms<Unregistered>(), InvalidOperationException);
}

TEST_F(TypeService, ImplementersAreMadeOneByOneAndAgainOnEveryWalk) {
    auto shapes = type.GetInstancesOfImplementingTypes<BaseFixture::IShape>();
    // Asking for the sequence constructs nothing; objects appear only as an enumerator moves.
    EXPECT_EQ(BaseFixture::Circle::Made + BaseFixture::Square::Made, 0);

    auto walk = shapes.GetEnumerator();
    ASSERT_TRUE(walk.MoveNext());
    // Circle's parameterless constructor leaves the radius at 1, while Square reports a fixed 4,
    // so the size tells which class was made.
    EXPECT_EQ(walk.Current()->Size(), 1);
    EXPECT_EQ(BaseFixture::Circle::Made, 1);
    // Square still counts 0 after the first step, which proves that the walk makes one object per
    // MoveNext and not the whole set up front.
    EXPECT_EQ(BaseFixture::Square::Made, 0);
    ASSERT_TRUE(walk.MoveNext());
    EXPECT_EQ(walk.Current()->Size(), 4);
    EXPECT_FALSE(walk.MoveNext());
    EXPECT_THROW(walk.Reset(), NotSupportedException);

    std::vector<int32_t> sizes;
    // The loop starts a second walk over the same sequence, with new objects: Circle's count goes
    // from 1 to 2.
    for (auto& shape : shapes) sizes.push_back(shape->Size());
    EXPECT_EQ(sizes, (std::vector<int32_t>{1, 4}));
    EXPECT_EQ(BaseFixture::Circle::Made, 2);

    // A class target gives the classes deriving from it, not itself.
    std::vector<int32_t> derived;
    for (auto& shape : type.GetInstancesOfImplementingTypes<BaseFixture::Shape>())
        derived.push_back(shape->Size());
    EXPECT_EQ(derived, (std::vector<int32_t>{1, 4}));
}

TEST_F(TypeService, ConstructorArgumentsPickTheConstructorAndAMissingOneFailsAtItsElement) {
    // The argument has to be exactly int32_t to match the constructor registered for Circle.
    // Square has only the parameterless one, so the first MoveNext succeeds with size 7 and the
    // failure comes at the second, not when the sequence is requested.
    auto walk = type.GetInstancesOfImplementingTypes<BaseFixture::IShape>(int32_t{7}).GetEnumerator();
    ASSERT_TRUE(walk.MoveNext());
    EXPECT_EQ(walk.Current()->Size(), 7);
    EXPECT_THROW(walk.MoveNext(), MissingMethodException);
}

TEST_F(TypeService, ConverterReadersAndTypeWords) {
    struct Case {
        std::type_index t;
        const char* reader;
        std::string word;
    };
    // DateTime shares the ToInt64 reader with int64_t but keeps its own type word. Types without a
    // reader, such as std::string, give "Unknown" and still have a word.
    const Case cases[] = {
        {typeid(bool), "ToBool", "bool"},
        {typeid(uint8_t), "ToByte", std::string(TypeNames::Byte)},
        {typeid(int16_t), "ToInt16", "short"},
        {typeid(uint16_t), "ToUInt16", std::string(TypeNames::UInt16)},
        {typeid(int32_t), "ToInt32", "int"},
        {typeid(uint32_t), "ToUInt32", "uint"},
        {typeid(int64_t), "ToInt64", "long"},
        {typeid(uint64_t), "ToUInt64", "ulong"},
        {typeid(float), "ToFloat", "float"},
        {typeid(double), "ToDouble", "double"},
        {typeid(DateTime), "ToInt64", std::string(TypeNames::DateTime)},
        {typeid(std::string), "Unknown", "string"},
        {typeid(BaseFixture::Circle), "Unknown", "BaseFixture.Circle"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(type.TypeToFullNameUpper(c.t), c.reader) << c.word;
        EXPECT_EQ(type.TypeToFullName(c.t), c.word);
    }
    EXPECT_TRUE(type.IsPremitiveType(typeid(uint64_t)));
    // Having a reader does not make a type primitive here: uint8_t has ToByte and is still
    // refused.
    EXPECT_FALSE(type.IsPremitiveType(typeid(uint8_t)));
    EXPECT_FALSE(type.IsPremitiveType(typeid(std::string)));
}

TEST_F(TypeService, AccessTypesAndTheirGeneratedWords) {
    struct Case {
        std::string type;
        bool isFlag;
        bool isEnum;
        AccessType access;
        std::string word;
    };
    // The flags outrank the name: "int" as a flag becomes UInt, and "long" as an enumeration
    // becomes Enum while its word stays "long". Known names match in any of the spellings listed,
    // whereas an unknown name is an Object and keeps its own spelling as the word. The date and
    // byte names have an access type but an empty word.
    const Case cases[] = {
        {"Int32", false, false, AccessType::Int, "int"},
        {"int", true, false, AccessType::UInt, "uint"},
        {"long", false, true, AccessType::Enum, "long"},
        {"UINT32", false, false, AccessType::UInt, "uint"},
        {"Int64", false, false, AccessType::Long, "long"},
        {"Boolean", false, false, AccessType::Bool, "bool"},
        {"f32", false, false, AccessType::Float, "float"},
        {"F64", false, false, AccessType::Double, "double"},
        {"String", false, false, AccessType::String, "string"},
        {std::string(TypeNames::Int32), false, false, AccessType::Int, "int"},
        {std::string(TypeNames::DateTime), false, false, AccessType::Date, ""},
        {std::string(TypeNames::Byte), false, false, AccessType::Struct, ""},
        {"BaseFixture.Slots", false, false, AccessType::Object, "BaseFixture.Slots"},
        {"FLAG", false, false, AccessType::Object, "FLAG"},
        {"Colour", false, false, AccessType::Object, "Colour"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(type.GetAccessType(c.type, c.isFlag, c.isEnum), c.access) << c.type;
        EXPECT_EQ(type.GetAccessTypeAtGenerate(c.type, c.isFlag, c.isEnum), c.word) << c.type;
    }
}

TEST_F(TypeService, AccessorNamesPutTheEnumerationBeforeTheFlag) {
    struct Case {
        bool isGet;
        bool isEnum;
        bool isFlag;
        const char* type;
        const char* name;
    };
    // With both switches set, "int" gives GetInt32, because the enumeration is looked at first;
    // with the flag alone it gives SetUInt32. An unknown type shows an asymmetry: the setter
    // appends its name, as in SetMyStruct, but the getter is a bare "Get".
    const Case cases[] = {
        {true, false, false, "BOOL", "GetBoolean"},  {false, false, false, "MyStruct", "SetMyStruct"},
        {true, false, false, "MyStruct", "Get"},     {true, true, true, "int", "GetInt32"},
        {false, false, true, "int", "SetUInt32"},    {true, false, false, "flag", "GetUInt32"},
        {false, false, false, "f64", "SetDouble"},   {true, false, false, "Long", "GetInt64"},
        {true, false, false, "uint32", "GetUInt32"}, {false, false, false, "string", "SetString"},
    };
    for (const Case& c : cases) EXPECT_EQ(type.GetFunctionName(c.isGet, c.isEnum, c.isFlag, c.type), c.name);
}

TEST_F(TypeService, GeneratedTypesAndJsonTokenTests) {
    // The namespace is put before unknown names only. An empty one and a missing one both leave
    // the name bare, with no leading dot, and built-in names turn into C++ types whatever the
    // namespace is.
    EXPECT_EQ(type.GetCodeGenerateType("Score", "Game"), "Game.Score");
    EXPECT_EQ(type.GetCodeGenerateType("Score", ""), "Score");
    EXPECT_EQ(type.GetCodeGenerateType("Score", std::nullopt), "Score");
    EXPECT_EQ(type.GetCodeGenerateType("INT32", "Game"), "int32_t");
    EXPECT_EQ(type.GetCodeGenerateType("flag", "Game"), "uint32_t");
    EXPECT_EQ(type.GetCodeGenerateType("Boolean", "Game"), "bool");
    EXPECT_EQ(type.GetCodeGenerateType("string", "Game"), "std::string");

    const std::string k = "Kiro.KiroSystem.JTokenType";
    EXPECT_EQ(type.JsonConvertText("bool", false, false, "t"), "t == " + k + ".Boolean");
    EXPECT_EQ(type.JsonConvertText("Grade", false, true, "t"), "t == " + k + ".String");
    // A whole-number type accepts two token kinds, so the generated condition is an "or"; code
    // that embeds it in a larger expression must mind the precedence.
    EXPECT_EQ(type.JsonConvertText("long", false, false, "t"),
              "t == " + k + ".Float || t == " + k + ".Integer");
    EXPECT_EQ(type.JsonConvertText(std::string(TypeNames::DateTime), false, false, "t"),
              "t == " + k + ".Date");
    EXPECT_EQ(type.JsonConvertText("Thing", false, false, "t"), "t == " + k + ".Object");
    EXPECT_EQ(type.JsonConvertText(std::string(TypeNames::Byte), false, false, "t"), "t == " + k + ".Object");
}

TEST(MemberValueConfigs, NameFormsAndStorageKind) {
    // One object is used throughout, and each setting stays on for the later checks, so the order
    // of the steps matters.
    Type::MemberValueConfigs c;
    EXPECT_EQ(c.WithoutArrayOrListSuffix("ItemList"), "ItemList");
    c.IsList = true;
    EXPECT_EQ(c.WithoutArrayOrListSuffix("ItemList"), "Item");
    // IsList removes only the "List" ending; "Array" stays until an array length is set as well.
    EXPECT_EQ(c.WithoutArrayOrListSuffix("ItemArray"), "ItemArray");
    c.ArrayLengthOrType = "4";
    EXPECT_EQ(c.WithoutArrayOrListSuffix("ItemArray"), "Item");

    EXPECT_EQ(c.GetFieldNameInner("Score"), "Score");
    c.IsSerializeField = true;
    // For a serialized field the name gets an underscore and a lower-case first letter: "Score"
    // becomes "_score".
    EXPECT_EQ(c.GetFieldNameInner("Score"), "_score");
    EXPECT_EQ(c.GetFieldNameWithoutArraySuffixInner("ScoreArray"), "_score");
    EXPECT_EQ(c.GetMemberdNameWithoutArrayOrListSuffixInner("ScoreList"), "Score");
    // With IsSerializeField on, the name needs a first letter to lower, so an empty name throws.
    EXPECT_THROW(c.GetFieldNameInner(""), IndexOutOfRangeException);

    // The value holds 5 in its upper 32 bits and 3 in its lower ones, 21474836483 in all. That
    // does not fit a 32-bit integer, and the read must still settle on Parent.
    c.StorageMember = (int64_t{5} << 32) | 3;
    EXPECT_EQ(c.GetStorageMember(), StorageMemberKind::Parent);
    c.Type = "Flag";
    EXPECT_TRUE(c.IsFlagType());
    EXPECT_EQ(EnumName(AccessType::Struct), "Struct");
}
