/*
 * Copies state between two objects by member name and checks what arrives, what is refused and
 * what stays as it was. RegisterFixtures describes the sample classes to the process-wide
 * AssemblyRegistry, and the four copy operations look their members up there. The operations
 * divide the work by kind of member: instance fields, static fields, instance properties and
 * static properties. The receiver is the first argument and the source the second. Statics outlive
 * a test, so the fixture puts them back to known values before each one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/interface/AssemblyRegistry.h"
#include "base/interface/Dev.h"
#include "base/interface/Exceptions.h"
#include "base/interface/Reflection.h"
#include "base/interface/ReflectionNew.h"

using namespace Kiro;
using namespace Kiro::KiroSystem;

namespace {

using Items = std::shared_ptr<std::vector<int>>;

// Two builds of one hand-written class: the old object hands its state to the new one.
namespace OldBuild {
// The defaults differ from those of the new build, so a copied value can be told from one that was
// left alone.
class Half : public Object {
public:
    int _count = 7;
    std::string _label = "old";
    std::string _level = "high";  // the new build keeps a number under this name
    int OnlyOld = 5;
    Items _items = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
    inline static int s_Shared = 0;
    inline static std::string s_Title;

    std::string Name() const { return _name; }
    void SetName(std::string v) { _name = std::move(v); }
    int Score() const { return _score; }
    void SetScore(int v) { _score = v; }
    static int Volume() { return s_volume; }
    static void SetVolume(int v) { s_volume = v; }

    // This and the two members below are registered only through their accessors, as the
    // properties Name, Score and Volume. A field copy therefore does not reach them.
    std::string _name = "old name";
    int _score = 70;
    inline static int s_volume = 0;
};
}  // namespace OldBuild

namespace NewBuild {
class Half : public Object {
public:
    int _count = 0;
    std::string _label = "new";
    int _level = 3;
    int OnlyNew = 11;
    // Starts out null, so after a field copy it can only equal the old pointer if that pointer
    // itself was handed over.
    Items _items;
    inline static int s_Shared = 0;
    inline static std::string s_Title;

    std::string Name() const { return _name; }  // read-only in this build
    int Score() const { return _score; }
    void SetScore(int v) { _score = v; }
    static int Volume() { return s_volume; }
    static void SetVolume(int v) { s_volume = v; }

    std::string _name = "new name";
    int _score = 0;
    inline static int s_volume = 0;
};
}  // namespace NewBuild

// Several source members of one name: the first that can be copied wins.
class Shadowing : public Object {
public:
    std::string _text = "text";
    int _number = 42;
    std::string _laterText = "later text";
};
// Both fields start at -1, a value no Shadowing member holds, so an unwritten field is easy to
// see.
class IntReceiver : public Object {
public:
    int _value = -1;
    int _after = -1;
};
class TextReceiver : public Object {
public:
    std::string _value = "unset";
};

class Base : public Object {
public:
    // The fields are public in C++ so that tests can read them. The access level a copy goes by is
    // the MemberAccess given at registration, not the C++ one.
    int _protected = 1;
    int _private = 2;
    inline static int s_BaseStatic = 0;
};
class Derived : public Base {
public:
    int _own = 3;
};

// Must stay out of every registration: a test needs a class the registry cannot find.
class Unregistered : public Object {};

// Registers either build under the same type name. What keeps the two apart is the assembly passed
// in, so each build needs an assembly of its own.
template <class Half>
void RegisterHalf(LoadedAssembly& assm) {
    using MemberAccess::Private;
    TypeInfo& type = assm.AddType<Half>("Kiro.Test.Half");
    type.AddMember(Members::Field("_count", &Half::_count, Private))
        .AddMember(Members::Field("_label", &Half::_label, Private))
        .AddMember(Members::Field("_level", &Half::_level, Private))
        .AddMember(Members::Field("_items", &Half::_items, Private))
        .AddMember(Members::StaticField("s_Shared", &Half::s_Shared, Private))
        .AddMember(Members::StaticField("s_Title", &Half::s_Title))
        .AddMember(Members::StaticProperty("Volume", &Half::Volume, &Half::SetVolume));
    // The test has to be if constexpr: each branch names members that only one build has, such as
    // OnlyOld and SetName, and a plain if would not compile for the other build.
    if constexpr (std::is_same_v<Half, OldBuild::Half>) {
        type.AddMember(Members::Field("OnlyOld", &Half::OnlyOld))
            .AddMember(Members::Property("Name", &Half::Name, &Half::SetName));
    } else {
        // Name gets a getter but no setter here, which makes it read-only on the receiving side.
        type.AddMember(Members::Field("OnlyNew", &Half::OnlyNew))
            .AddMember(Members::Property("Name", &Half::Name));
    }
    // Score is added after Name on purpose of order: a copied score then shows that the copy did
    // not stop at the read-only Name.
    type.AddMember(Members::Property("Score", &Half::Score, &Half::SetScore, MemberAccess::Protected));
}

// Runs before every StateCopy test but does its work once per process. The static local is
// initialised by the first call, and later calls find it set, so no type is registered twice.
void RegisterFixtures() {
    static const bool done = [] {
        AssemblyRegistry& registry = AssemblyRegistry::Process();
        RegisterHalf<OldBuild::Half>(registry.Load("StateCopyOldBuild"));
        RegisterHalf<NewBuild::Half>(registry.Load("StateCopyNewBuild"));

        LoadedAssembly& assm = registry.Load("StateCopyProbe");
        // Built by hand because the getter must throw. Its ValueType is int, so it looks like a
        // fit for an int receiver and its getter gets called.
        MemberInfo throwing;
        throwing.Name = "_value";
        throwing.ValueType = typeid(int);
        throwing.Get = [](Object*) -> std::any { throw std::runtime_error("getter fails"); };
        // Four members share the name "_value", and the order of these calls is what the test
        // relies on: a text, a failing int, the number 42, then another text. Moving one changes
        // which member wins.
        assm.AddType<Shadowing>("Kiro.Test.Shadowing")
            .AddMember(Members::Field("_value", &Shadowing::_text))
            .AddMember(throwing)
            .AddMember(Members::Field("_value", &Shadowing::_number))
            .AddMember(Members::Field("_value", &Shadowing::_laterText))
            .AddMember(Members::Field("_after", &Shadowing::_number));

        assm.AddType<IntReceiver>("Kiro.Test.IntReceiver")
            .AddMember(Members::Field("_value", &IntReceiver::_value))
            .AddMember(Members::Field("_after", &IntReceiver::_after));
        assm.AddType<TextReceiver>("Kiro.Test.TextReceiver")
            .AddMember(Members::Field("_value", &TextReceiver::_value));

        // The reference is still used after Derived has been added to the same assembly, so it
        // relies on AddType leaving earlier types where they are.
        TypeInfo& base =
            assm.AddType<Base>("Kiro.Test.Base")
                .AddMember(Members::Field("_protected", &Base::_protected, MemberAccess::Protected))
                .AddMember(Members::Field("_private", &Base::_private, MemberAccess::Private))
                .AddMember(Members::StaticField("s_BaseStatic", &Base::s_BaseStatic));
        // Derived lists only its own field; the fields and the static of Base come in through
        // InheritMembers, with the access levels they were given above.
        assm.AddType<Derived>("Kiro.Test.Derived")
            .AddBase("Kiro.Test.Base")
            .AddMember(Members::Field("_own", &Derived::_own))
            .InheritMembers(base);
        return true;
    }();
    (void)done;
}

class StateCopy : public ::testing::Test {
protected:
    // Each static gets a different value on the two sides, 99 against 1 and 8 against 2, so a copy
    // always shows. Setting them here also wipes out what an earlier test copied.
    void SetUp() override {
        RegisterFixtures();
        OldBuild::Half::s_Shared = 99;
        OldBuild::Half::s_Title = "old title";
        OldBuild::Half::s_volume = 8;
        NewBuild::Half::s_Shared = 1;
        NewBuild::Half::s_Title = "new title";
        NewBuild::Half::s_volume = 2;
        Base::s_BaseStatic = 0;
    }

    OldBuild::Half _old;
    NewBuild::Half _new;
    // Must be declared before the guard, which refers to it. Members are destroyed in reverse
    // order, so the guard goes first and never outlives the sink.
    CapturingLogSink _log;
    ScopedLogSink _guard{_log};
};

}  // namespace

TEST_F(StateCopy, InstanceFieldsOfTheSameNameAndTypeAreCarriedOver) {
    Reflection::CopyFieldInstance(&_new, &_old);
    EXPECT_EQ(_new._count, 7);
    EXPECT_EQ(_new._label, "old");
    EXPECT_EQ(_new._level, 3) << "a text cannot go into a number: kept";
    EXPECT_EQ(_new.OnlyNew, 11) << "no source member of that name: kept";
    // Comparing shared pointers compares addresses, so two vectors with equal contents would fail
    // here.
    EXPECT_EQ(_new._items, _old._items) << "values are shared, not cloned";
    // Statics and properties are other operations' business.
    EXPECT_EQ(NewBuild::Half::s_Shared, 1);
    EXPECT_EQ(_new._score, 0);
    // Skipping the mismatched "_level" is an ordinary outcome and writes nothing to the log.
    EXPECT_TRUE(_log.Entries.empty());
}

// The objects passed in only name the two classes to work on; the values read and written are
// class statics. s_Shared goes from 1 to 99 while the instance's _count stays 0.
TEST_F(StateCopy, StaticFieldsAreCarriedOverAndInstanceFieldsLeftAlone) {
    Reflection::CopyFieldStatic(&_new, &_old);
    EXPECT_EQ(NewBuild::Half::s_Shared, 99);
    EXPECT_EQ(NewBuild::Half::s_Title, "old title");
    EXPECT_EQ(_new._count, 0);
    EXPECT_EQ(NewBuild::Half::s_volume, 2) << "a static property is not a field";
}

TEST_F(StateCopy, PropertiesAreCopiedThroughAccessorsAndAReadOnlyOneIsKept) {
    Reflection::CopyPropertyInstance(&_new, &_old);
    EXPECT_EQ(_new._name, "new name") << "read-only on the receiver";
    EXPECT_EQ(_new._score, 70) << "the copy went on past the read-only property";
    // Volume is a static property, so it keeps 2 until the static property copy below brings over
    // 8.
    EXPECT_EQ(NewBuild::Half::s_volume, 2);

    Reflection::CopyPropertyStatoc(&_new, &_old);
    EXPECT_EQ(NewBuild::Half::s_volume, 8);
    EXPECT_EQ(NewBuild::Half::s_Shared, 1) << "a static field is not a property";
}

// Runs the four operations one after another, as methods of the service instead of static
// functions. No operation undoes the work of another: the refused "_level" and the read-only Name
// still hold their own values at the end.
TEST_F(StateCopy, TheRebuildSequenceThroughTheServiceCarriesTheWholeState) {
    ReflectionNew& reflection = SS::System::Reflection();
    reflection.CopyFieldInstance(&_new, &_old);
    reflection.CopyFieldStatic(&_new, &_old);
    reflection.CopyPropertyInstance(&_new, &_old);
    reflection.CopyPropertyStatoc(&_new, &_old);
    EXPECT_EQ(_new._count, 7);
    EXPECT_EQ(_new._level, 3);
    EXPECT_EQ(NewBuild::Half::s_Shared, 99);
    EXPECT_EQ(_new._score, 70);
    EXPECT_EQ(NewBuild::Half::s_volume, 8);
    EXPECT_EQ(_new._name, "new name");
}

// With one class on both sides the types match, so even "_level", refused between the two builds,
// goes across. The source's values differ from the class defaults to make each copy visible.
TEST_F(StateCopy, BetweenObjectsOfOneClassEverySettableMemberIsCopied) {
    OldBuild::Half source;
    source._count = 1;
    source._label = "a";
    source._level = "b";
    source.OnlyOld = 2;
    source._name = "c";
    source._score = 3;
    OldBuild::Half receiver;
    // The loop variable takes its type from the braced list, so the four functions must share one
    // signature.
    for (auto copy : {&Reflection::CopyFieldInstance, &Reflection::CopyFieldStatic,
                      &Reflection::CopyPropertyInstance, &Reflection::CopyPropertyStatoc}) {
        copy(&receiver, &source);
    }
    EXPECT_EQ(receiver._count, 1);
    EXPECT_EQ(receiver._label, "a");
    EXPECT_EQ(receiver._level, "b");
    EXPECT_EQ(receiver.OnlyOld, 2);
    EXPECT_EQ(receiver._name, "c");
    EXPECT_EQ(receiver._score, 3);
    EXPECT_EQ(receiver._items, source._items);
    // Source and receiver have the same statics, so the static copies write 99 and 8 back over
    // themselves.
    EXPECT_EQ(OldBuild::Half::s_Shared, 99);
    EXPECT_EQ(OldBuild::Half::s_volume, 8);
}

TEST_F(StateCopy, TheFirstSameNamedSourceMemberThatCanBeCopiedWins) {
    Shadowing source;
    IntReceiver number;
    TextReceiver text;
    // For a number the text is skipped and the failing getter swallowed; for a
    // text the first one fits and the later text is never looked at.
    Reflection::CopyFieldInstance(&number, &source);
    Reflection::CopyFieldInstance(&text, &source);
    EXPECT_EQ(number._value, 42);
    // The member after the contested one is filled as well, so the swallowed exception did not end
    // the copy.
    EXPECT_EQ(number._after, 42);
    EXPECT_EQ(text._value, "text");
    // A getter that throws leaves no log entry either.
    EXPECT_TRUE(_log.Entries.empty());
}

TEST_F(StateCopy, AFailingWriterLeavesThatMemberAndTheCopyGoesOn) {
    LoadedAssembly& assm = AssemblyRegistry::Process().Load("StateCopyFailingSetter");
    struct Stubborn : Object {
        int _value = -1;
        int _after = -1;
    };
    // Starts from a normal field description and replaces only the writer, so name, type and
    // getter stay valid and the failure can only come from Set.
    MemberInfo failing = Members::Field("_value", &Stubborn::_value);
    failing.Set = [](Object*, const std::any&) { throw std::runtime_error("setter fails"); };
    assm.AddType<Stubborn>("Kiro.Test.Stubborn")
        .AddMember(failing)
        .AddMember(Members::Field("_after", &Stubborn::_after));

    Stubborn receiver;
    Shadowing source;
    EXPECT_NO_THROW(Reflection::CopyFieldInstance(&receiver, &source));
    // The value stays at its default of -1, while "_after" still receives 42: a throwing writer
    // costs one member, not the whole copy.
    EXPECT_EQ(receiver._value, -1);
    EXPECT_EQ(receiver._after, 42);
}

// Private matters only across inheritance. The "_count" of Half is registered as Private too and
// is copied, since it belongs to the object's own class; "_private" comes from Base, so the
// receiver keeps its default 2 instead of 20.
TEST_F(StateCopy, InheritedMembersExceptABasesPrivateOnesAreCopied) {
    Derived source;
    source._own = 30;
    source._protected = 10;
    source._private = 20;
    Derived receiver;
    Base::s_BaseStatic = 5;
    Reflection::CopyFieldInstance(&receiver, &source);
    Reflection::CopyFieldStatic(&receiver, &source);
    EXPECT_EQ(receiver._own, 30);
    EXPECT_EQ(receiver._protected, 10);
    EXPECT_EQ(receiver._private, 2);
    // Both objects share this static, so copying it leaves 5 in place.
    EXPECT_EQ(Base::s_BaseStatic, 5);
}

TEST_F(StateCopy, ANullObjectFailsBeforeAnythingIsCopied) {
    using Copy = void (*)(Object*, Object*);
    for (Copy copy : {Copy(&Reflection::CopyFieldInstance), Copy(&Reflection::CopyFieldStatic),
                      Copy(&Reflection::CopyPropertyInstance), Copy(&Reflection::CopyPropertyStatoc)}) {
        // Both positions are tried with a valid object in the other one, so neither argument may
        // go unchecked.
        EXPECT_THROW(copy(&_new, nullptr), NullReferenceException);
        EXPECT_THROW(copy(nullptr, &_old), NullReferenceException);
    }
    EXPECT_THROW(SS::System::Reflection().CopyFieldInstance(nullptr, nullptr), NullReferenceException);
    // After all the failed calls the receiver still has its defaults, so the check comes ahead of
    // the first write.
    EXPECT_EQ(_new._count, 0);
    EXPECT_EQ(NewBuild::Half::s_Shared, 1);
}

// A class without a registration is an error for source and receiver alike, and a different one
// from null. It is not treated as a class with no members, which would make the copy silently do
// nothing.
TEST_F(StateCopy, AnObjectOfAClassNoAssemblyRegistersIsRefused) {
    Unregistered stranger;
    EXPECT_THROW(Reflection::CopyFieldInstance(&_new, &stranger), InvalidOperationException);
    EXPECT_THROW(Reflection::CopyFieldInstance(&stranger, &_old), InvalidOperationException);
    EXPECT_EQ(_new._count, 0);
}

// Needs neither the fixture nor a registry: a MemberInfo works by itself, and Holder is never
// registered.
TEST(MemberBuilders, WritersTakeOnlyTheirExactTypeAndTheirOwnClass) {
    struct Holder : Object {
        int _hp = 1;
        const int _max = 9;
    };
    struct Other : Object {};
    MemberInfo hp = Members::Field("_hp", &Holder::_hp);
    MemberInfo max = Members::Field("_max", &Holder::_max);
    Holder holder;
    Other other;
    EXPECT_EQ(hp.ValueType, typeid(int));
    EXPECT_EQ(std::any_cast<int>(hp.Get(&holder)), 1);
    // 2L is a long. Nothing is converted on the way in, not even a number that would fit an int.
    EXPECT_THROW(hp.Set(&holder, std::any(2L)), InvalidCastException);
    EXPECT_THROW(hp.Set(&holder, std::any(std::string("2"))), InvalidCastException);
    // The value has the right type this time; it is the object, of an unrelated class, that is
    // refused.
    EXPECT_THROW(hp.Set(&other, std::any(2)), InvalidCastException);
    EXPECT_THROW(hp.Get(nullptr), NullReferenceException);
    hp.Set(&holder, std::any(2));
    EXPECT_EQ(holder._hp, 2);
    // Get and Set can be tested like a bool, and an empty Set is how a read-only member shows
    // itself.
    EXPECT_TRUE(max.Get);
    EXPECT_FALSE(max.Set) << "a const field can be read only";
}
