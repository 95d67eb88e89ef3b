/*
 * Checks how a table with resource settings gets its path, cache and loader function, and how
 * settings that disagree with the layout are refused. Definition text goes through
 * DefinitionParser::Parse, then TableChecker::Check, and then to LoaderFeature for the derived
 * names and to TableWriter for the generated code. Check comes before the writing because it also
 * completes the tables in place, which the generated name list depends on. The second test stops
 * after Check and reads its list of faults.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tools/interface/DefinitionParser.h"
#include "tools/interface/LoaderFeature.h"
#include "tools/interface/TableChecker.h"
#include "tools/interface/TableWriter.h"

namespace {

using namespace Kiro::Tools;

// The first table writes out its path and cache, which must agree with the layout; the second
// leaves both to be derived. Only the first has the Empty row, so its written rows start at 1 and
// those of the second at 0.
const char* kGood =
    "assembly = RP\n"
    "interface-assembly = RI\n"
    "[table K::R::Box::SFX]\n"
    "resource-module = Collection\nresource-contents = Sounds\n"
    "resource-path = R/Box/Collection/Sounds_Collection/SFX/{0}\nresource-cache = SFXDic\n"
    "variant = empty-row\n"
    "| value | name |\n| 1 | `Beep` |\n"
    "[table K::R::Box::Prefabs__VG]\n"
    "resource-module = ViewGroup\nresource-contents = Prefabs\n"
    "| value | name |\n| 0 | `Main__VG` |\n| 1 | `Other__VG` |\n";

// The added first line shifts the numbers: the first line of the given text is reported as
// L.def:2. Malformed text throws a DefinitionError instead of returning faults.
std::vector<std::string> Faults(const std::string& text) {
    std::vector<DefinitionFile> files = {DefinitionParser::Parse("L.def", "assembly = RP\n" + text)};
    return TableChecker::Check(files);
}

TEST(LoaderFeature, WritesThePathTheLoaderAndItsCacheFromTheLayout) {
    std::vector<DefinitionFile> files = {DefinitionParser::Parse("L.def", kGood)};
    // The faults are asserted empty before anything is derived, since the names below mean nothing
    // for a table that breaks the layout.
    std::vector<std::string> faults = TableChecker::Check(files);
    ASSERT_TRUE(faults.empty()) << faults.front();

    // The path is built from the bundle Box, the module Collection, the contents and module joined
    // as Sounds_Collection, and the class SFX as sub-folder. The {0} is left in for the resource
    // name.
    LoaderFeature folder(files[0].Tables[0]);
    EXPECT_EQ(folder.PathFormat(), "R/Box/Collection/Sounds_Collection/SFX/{0}");
    EXPECT_EQ(folder.CacheName(), "SFXDic");
    EXPECT_EQ(folder.LoaderName(), "GetSound");
    // A flat kind: the path has no sub-folder, and the cache is named after the first row.
    LoaderFeature flat(files[0].Tables[1]);
    // The same rule without the last folder: the class Prefabs__VG does not appear in the path.
    // The cache takes the first row, Main__VG, and adds Dic.
    EXPECT_EQ(flat.PathFormat(), "R/Box/ViewGroup/Prefabs_ViewGroup/{0}");
    EXPECT_EQ(flat.CacheName(), "Main__VGDic");
    EXPECT_EQ(flat.LoaderName(), "GetPrefab");

    WriteOptions options{"r/generated"};
    std::string header = TableWriter::FacadeHeader(files[0], options);
    std::string source = TableWriter::FacadeSource(files[0], options);
    // The path format is looked for in the header because the loader in the source passes it on by
    // name.
    EXPECT_NE(header.find("static constexpr std::string_view PathFormat = "
                          "\"R/Box/Collection/Sounds_Collection/SFX/{0}\";"),
              std::string::npos);
    EXPECT_NE(header.find("CatalogueResult<::Platform::ResourceKind::AudioClip> GetSound(E e);"),
              std::string::npos);
    EXPECT_NE(header.find("CatalogueResult<::Platform::ResourceKind::Template> GetPrefab(E e);"),
              std::string::npos);
    EXPECT_NE(header.find("::Platform::ResourceKind::AudioClip>>> SFXDic;"), std::string::npos);
    // The loader names the rows itself, by value, the Empty row included.
    EXPECT_NE(source.find("constexpr std::string_view kNames[2] = {\n    \"Empty\",\n    \"Beep\",\n};"),
              std::string::npos);
    // The loader hands over the cache, the value, the path format and the name list together.
    // Value 1 finds "Beep" in that list only because "Empty" fills place 0.
    EXPECT_NE(source.find("Get<::Platform::ResourceKind::AudioClip>(SFXDic, e, PathFormat, "
                          "Box__SFX_ExtentionNames::kNames)"),
              std::string::npos);

    // The extension classes join the interface assembly, beside the lookup classes.
    std::vector<RegisteredClass> classes = TableWriter::Registrations(files[0]);
    // The classes are searched by name, so the test does not depend on the order in which they are
    // registered.
    auto extension = std::find_if(classes.begin(), classes.end(), [](const RegisteredClass& c) {
        return c.FullName == "Box__SFX_Extention";
    });
    ASSERT_NE(extension, classes.end());
    // RI comes from interface-assembly; the assembly setting, RP, does not decide where the
    // extension class goes.
    EXPECT_EQ(extension->Assembly, "RI");
    EXPECT_EQ(extension->CppType, "::Kiro::Box__SFX_Extention");
    // The loader comes after the three functions for the enum value, and the order is part of what
    // is compared.
    EXPECT_EQ(extension->Functions, (std::vector<std::string>{"IsValid", "Index", "ToString", "GetSound"}));
}

TEST(LoaderFeature, HoldsTheDefinitionToTheLayout) {
    struct Case {
        const char* Text;
        const char* Message;
    };
    // One row named A at 0 serves each case. It also explains the expected "ADic": Fonts has no
    // sub-folder, so its cache is named after the first row.
    const char* rows = "| value | name |\n| 0 | `A` |\n";
    const Case cases[] = {
        {"[table K::R::Box::SFX]\nresource-module = Collection\nresource-contents = Sounds\n"
         "resource-path = R/Box/Collection/Sounds/SFX/{0}\n",
         "L.def:5: table K::R::Box::SFX: resource-path \"R/Box/Collection/Sounds/SFX/{0}\" is written, but "
         "the "
         "layout gives \"R/Box/Collection/Sounds_Collection/SFX/{0}\""},
        {"[table K::R::Box::Fonts]\nresource-module = Collection\nresource-contents = Fonts\n"
         "resource-cache = FontsDic\n",
         "L.def:5: table K::R::Box::Fonts: resource-cache \"FontsDic\" is written, but the layout gives "
         "\"ADic\""},
        {"[table K::R::Box::SFX]\nresource-module = SpriteEffect\nresource-contents = Sounds\n",
         "L.def:4: table K::R::Box::SFX: the module SpriteEffect has no contents Sounds"},
        {"[table K::R::Box::Prefabs]\nresource-module = ViewGroup\nresource-contents = Prefabs\n",
         "L.def:2: table K::R::Box::Prefabs: the Prefabs of the module ViewGroup lie in no sub-folder, so "
         "their "
         "table is named Prefabs__VG"},
        {"[table K::R::Box::SFX]\nresource-module = Collection\n",
         "L.def:2: table K::R::Box::SFX: a table with a loader names its resource-module and its "
         "resource-contents"},
        {"[table K::App::Box::SFX]\nresource-module = Collection\nresource-contents = Sounds\n",
         "L.def:2: table K::App::Box::SFX: a table with a loader is named K::R::<Bundle>::<Class>"},
        {"[table K::R::Box::SFX]\nresource-module = Collection\nresource-contents = Sounds\n"
         "interface-assembly = R I\n",
         "the assembly name \"R I\" is not an identifier"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> faults = Faults(std::string(c.Text) + rows);
        // Needed before front(), which has no defined result on an empty list.
        ASSERT_FALSE(faults.empty()) << c.Text;
        // The message may stand anywhere in the first fault, because the last case gives no
        // location. Only the first fault is compared, so the expected one has to be reported
        // before others.
        EXPECT_NE(faults.front().find(c.Message), std::string::npos) << faults.front();
    }
    // Settings that belong to no feature are still refused, and a feature's setting needs a value.
    EXPECT_THROW(Faults("[table K::R::Box::SFX]\nresource-folder = SFX\n"), DefinitionError);
    EXPECT_THROW(Faults("[table K::R::Box::SFX]\nresource-module =\n"), DefinitionError);
}

}  // namespace
