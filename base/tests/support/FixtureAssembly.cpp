/*
 * Fills the process-wide registry with the fixture's types under the names the tests look up.
 * Register does this once for both assemblies, Assembly makes sure it has happened, and TypeOf
 * only searches what is already loaded.
 */
#include "base/tests/support/FixtureAssembly.h"

#include <stdexcept>

namespace BaseFixture {

using namespace Kiro::KiroSystem;

// These reuse the list macros that declare the enumerations in the header, so names and values
// cannot drift apart.
KIRO_DEFINE_ENUM_MEMBERS(Grade, BASE_FIXTURE_GRADE)
KIRO_DEFINE_ENUM_MEMBERS(Tab, BASE_FIXTURE_TAB)
KIRO_DEFINE_ENUM_MEMBERS(Choice, BASE_FIXTURE_CHOICE)
KIRO_DEFINE_ENUM_MEMBERS(Mode, BASE_FIXTURE_MODE)

std::string Describe(int32_t count, const std::vector<int32_t>& values) {
    // A count of 3 with two values gives "3/2".
    return std::to_string(count) + "/" + std::to_string(values.size());
}

void Tick() {}

namespace {

// Bases are linked by name, and the concrete shapes list IShape as well as Shape. The order of the
// calls is the order the type tests expect.
void RegisterShapes(LoadedAssembly& a) {
    a.AddType<IShape>("BaseFixture.IShape").SetKind(TypeKind::Interface);
    a.AddType<Shape>("BaseFixture.Shape").SetKind(TypeKind::AbstractClass).AddBase("BaseFixture.IShape");
    a.AddType<Circle>("BaseFixture.Circle")
        .AddBase("BaseFixture.Shape")
        .AddBase("BaseFixture.IShape")
        .AddConstructor<Circle, int32_t>();
    a.AddType<Square>("BaseFixture.Square").AddBase("BaseFixture.Shape").AddBase("BaseFixture.IShape");
}

void RegisterSlots(LoadedAssembly& a) {
    a.AddType<Slots>("BaseFixture.Slots")
        .AddMember(Members::Field("Names", &Slots::Names))
        .AddMember(Members::Field("Count", &Slots::Count))
        .AddMember(Members::Field("Ratio", &Slots::Ratio))
        .AddMember(Members::Field("Enabled", &Slots::Enabled))
        .AddMember(Members::Field("Tags", &Slots::Tags))
        .AddMember(Members::Property("Item1", &Slots::Item1, &Slots::SetItem1))
        .AddMember(Members::Property("Item2", &Slots::Item2, &Slots::SetItem2))
        .AddMember(Members::Property("Item3", &Slots::Item3, &Slots::SetItem3))
        .AddMember(Members::Property("Scores", &Slots::Scores, &Slots::SetScores))
        .AddMember(Members::Property("Rows", &Slots::Rows, &Slots::SetRows))
        .AddMember(Members::Property("Title", &Slots::Title, &Slots::SetTitle));
    a.AddType<OnlySecond>("BaseFixture.OnlySecond").AddMember(Members::Property("Item2", &OnlySecond::Item2));
    // Registered by name alone, with no C++ class behind it. SetParameterNames directly follows
    // Describe, whose two parameters it names; Tick has none.
    a.AddType("BaseFixture.Functions")
        .AddStaticFunc("Describe", &Describe)
        .SetParameterNames({"Count", "values"})
        .AddStaticFunc("Tick", &Tick);
}

// The registered names differ from the C++ ones: Grade is found as "T.Grade", not under
// BaseFixture.
void RegisterLegacy(LoadedAssembly& legacy) {
    legacy.AddEnum<Grade>("T.Grade");
    legacy.AddType<Data>("T.Data");
    legacy.AddEnum<Mode>("Game.Mode");
    legacy.AddEnum<Tab>("MainUI.Tab");
    legacy.AddEnum<Choice>("ForemostUI.Choice");
}

}  // namespace

void Register() {
    AssemblyRegistry& registry = AssemblyRegistry::Process();
    for (const auto& loaded : registry.Assemblies()) {
        // Finding the first assembly is taken to mean both are loaded, so the two must be loaded
        // together below.
        if (loaded->Name() == kAssembly) return;
    }
    LoadedAssembly& a = registry.Load(std::string(kAssembly));
    RegisterShapes(a);
    RegisterSlots(a);
    RegisterLegacy(registry.Load(std::string(kLegacyAssembly)));
}

LoadedAssembly& Assembly() {
    Register();
    return AssemblyRegistry::Process().LoadOnce(std::string(kAssembly));
}

// Does not call Register itself: on a registry without the fixture it throws. The first assembly
// that knows the name wins.
const TypeInfo& TypeOf(std::string_view fullName) {
    for (const auto& loaded : AssemblyRegistry::Process().Assemblies()) {
        if (const TypeInfo* type = loaded->FindType(fullName)) return *type;
    }
    throw std::logic_error("the fixture has no type " + std::string(fullName));
}

}  // namespace BaseFixture
