/*
 * Checks the GetPrefab function that a table gains when it names a prefab-table and a
 * prefab-include. One valid definition is parsed, checked and written as facade and
 * implementation, and the pieces of generated code are then searched for by exact text, some also
 * by order. The second test gives incomplete or wrong settings and reads the first fault from
 * TableChecker. The catalogue table itself is not among the parsed definitions, so its name is
 * judged by its form and its length is left to a generated static_assert.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/interface/DefinitionParser.h"
#include "tools/interface/TableChecker.h"
#include "tools/interface/TableWriter.h"

namespace {

using namespace Kiro::Tools;

// With values = name-hash the number column is called position, because the rows are valued by
// their hashes. That is why the generated code has to go through Index(e) to get from a value to a
// position.
const char* kScreens =
    "assembly = VP\n"
    "[table K::View::Screen]\n"
    "values = name-hash\n"
    "prefab-table = K::R::Box::Prefabs__VG\n"
    "prefab-include = r/generated/Box.h\n"
    "| position | name | hash32hex |\n|---|---|---|\n"
    "| 0 | `GameEnd` | 0x8BC6F270 |\n| 1 | `GameMain` | 0xC552C5EC |\n";

// Finds a piece of generated code and gives its offset, so that callers can compare the order of
// two pieces. A missing piece is recorded as a failure here and gives npos. As npos is the largest
// size_t, a less-than test could still hold for a missing second piece, but the test has failed
// already.
size_t At(const std::string& text, const std::string& piece) {
    size_t at = text.find(piece);
    EXPECT_NE(at, std::string::npos) << piece;
    return at;
}

TEST(PrefabFeature, BindsGetPrefabSeventhAndTakesTheTemplateOfTheSamePosition) {
    std::vector<DefinitionFile> files = {DefinitionParser::Parse("S.def", kScreens)};
    std::vector<std::string> faults = TableChecker::Check(files);
    ASSERT_TRUE(faults.empty()) << faults.front();

    WriteOptions options{"v/generated"};
    std::string header = TableWriter::FacadeHeader(files[0], options);
    std::string source = TableWriter::FacadeSource(files[0], options);
    std::string implHeader = TableWriter::ImplHeader(files[0], options);
    std::string impl = TableWriter::ImplSource(files[0], options);

    // The seventh field of the binder and the seventh binding, each after ToString's.
    const std::string result = "::Kiro::R::CatalogueResult<::Platform::ResourceKind::Template>";
    // Field order and binding order are checked separately, since one is in the header and the
    // other in the source.
    EXPECT_LT(At(header, "_toString;"), At(header, "std::function<" + result + "(E)> _getPrefab;"));
    EXPECT_LT(At(source, "\"ToString\", flags);"),
              At(source, "_getPrefab = reflection.FindStaticFunc<" + result +
                             "(E)>(&assembly, type, \"GetPrefab\", flags);"));
    At(header, "static " + result + " GetPrefab(E e);");
    At(source, "ConstantTable::Call(::Kiro::K::View::Inner::Screen::_getPrefab, e);");
    // The include belongs to the implementation header because the implementation names types of
    // the catalogue table.
    At(implHeader, "#include \"r/generated/Box.h\"");

    // Only rows have templates, the catalogue row of the same position; a catalogue
    // table of another length does not compile.
    At(impl, "if (!IsValid(e)) return nullptr;");
    // Begin is taken off one table and added for the other, so the two may start at different
    // numbers. GameMain has index 1 and Screen begins at 0: a catalogue beginning at 0 gives row
    // 1, and one beginning at 1, after an Empty row, gives row 2.
    At(impl,
       "return ::Kiro::Box__Prefabs__VG_Extention::GetPrefab(::Kiro::K::R::Box::Prefabs__VG::GetByIndex("
       "Index(e) - ::Kiro::K::View::Screen::Begin + ::Kiro::K::R::Box::Prefabs__VG::Begin));");
    // Begin and End are subtracted on both sides, so row counts are compared and not end numbers.
    At(impl,
       "static_assert(::Kiro::K::R::Box::Prefabs__VG::End - ::Kiro::K::R::Box::Prefabs__VG::Begin == "
       "::Kiro::K::View::Screen::End - ::Kiro::K::View::Screen::Begin,");

    std::vector<RegisteredClass> classes = TableWriter::Registrations(files[0]);
    // The prefab settings add a function to the table's own class and no further class.
    ASSERT_EQ(classes.size(), 1u);
    EXPECT_EQ(classes[0].Functions, (std::vector<std::string>{"GetByIndex", "GetByHash32", "GetByName",
                                                              "IsValid", "Index", "ToString", "GetPrefab"}));
}

TEST(PrefabFeature, HoldsTheSettingsToACatalogueTableOfTemplates) {
    struct Case {
        const char* Settings;
        const char* Message;
    };
    const Case cases[] = {
        {"prefab-table = K::R::Box::Prefabs__VG\n",
         "S.def:2: table K::View::Screen: a table with templates names its prefab-table and its "
         "prefab-include"},
        {"prefab-table = K::R::Box::Sounds\nprefab-include = r/generated/Box.h\n",
         "S.def:3: table K::View::Screen: prefab-table \"K::R::Box::Sounds\" is no catalogue table of "
         "templates"},
        {"prefab-table = K::App::Box::Prefabs__SP\nprefab-include = r/generated/Box.h\n",
         "prefab-table \"K::App::Box::Prefabs__SP\" is no catalogue table of templates"},
        {"prefab-table = K::R::Box::Prefabs__SP\nprefab-include = r/generated/Box\n",
         "S.def:4: table K::View::Screen: prefab-include \"r/generated/Box\" is no header path"},
    };
    for (const Case& c : cases) {
        std::string text = std::string("assembly = VP\n[table K::View::Screen]\n") + c.Settings +
                           "| value | name |\n| 0 | `A` |\n";
        std::vector<DefinitionFile> files = {DefinitionParser::Parse("S.def", text)};
        std::vector<std::string> faults = TableChecker::Check(files);
        ASSERT_FALSE(faults.empty()) << c.Settings;
        EXPECT_NE(faults.front().find(c.Message), std::string::npos) << faults.front();
    }
}

}  // namespace
