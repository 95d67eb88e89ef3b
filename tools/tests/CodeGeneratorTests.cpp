/*
 * Tests the code generator in two ways. In process, CodeGenerator::Generate returns the files as
 * text and fills a list of errors; as a program, it is run through a shell and judged by exit
 * status, output and files on disk. Generated text is searched for fragments, so the parts around
 * them can change freely. The build has to define KIRO_CODEGEN_FIXTURES and KIRO_CODEGEN_PATH. The
 * last test packs texts and has EnumSystem decode them again.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>

#include "base/interface/EnumSystem.h"
#include "tools/interface/CodeGenerator.h"
#include "tools/interface/TextPacker.h"

namespace {

using namespace Kiro::Tools;
namespace fs = std::filesystem;

const std::string kFixtures = KIRO_CODEGEN_FIXTURES;

// Names both assemblies that the classes of Good.def belong to; a test that wants the fault of a
// missing one replaces the list.
GeneratorRequest Request(const std::string& definition, const std::string& out) {
    GeneratorRequest r;
    r.Definitions = {kFixtures + "/" + definition};
    r.OutputDir = out;
    r.IncludePrefix = "fixture/generated";
    r.Assemblies = {"FixturePassive", "FixtureStores"};
    return r;
}

// The pointer leads into the vector passed in, so it holds only while that vector lives and is not
// changed. It is null when no file has the name.
const GeneratedFile* Find(const std::vector<GeneratedFile>& files, const std::string& name) {
    for (const GeneratedFile& f : files)
        if (f.Name == name) return &f;
    return nullptr;
}

// A missing file counts as not containing the text, so a positive check fails instead of crashing.
// A negative check means something only for a file known to exist.
bool Contains(const GeneratedFile* f, const std::string& text) {
    return f && f->Text.find(text) != std::string::npos;
}

// A fresh folder for one test, removed afterwards.
class TempDir {
public:
    TempDir() {
        // mkdtemp writes the unique name over the six X in place, so this has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/kiro_codegen_XXXXXX";
        _path = mkdtemp(pattern);
    }
    ~TempDir() { fs::remove_all(_path); }
    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

// Appends to output without clearing it, so a string used for several runs collects them all.
// Returns the exit status, or -1 when the pipe cannot be opened or the program did not exit
// normally, such as on a signal.
int RunGenerator(const std::string& args, std::string& output) {
    // The shell splits args at blanks. Redirecting stderr puts error messages into output, since
    // popen reads only stdout.
    std::string command = std::string(KIRO_CODEGEN_PATH) + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    // Waits for the program to end, and comes after reading to the end of its output: closing
    // earlier could break the pipe while it still writes.
    int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CodeGenerator, WritesEveryShapeWithCheckedConstants) {
    std::vector<std::string> errors;
    std::vector<GeneratedFile> files = CodeGenerator::Generate(Request("Good.def", "unused"), errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    for (const char* name : {"Good.h", "Good.cpp", "GoodImpl.h", "GoodImpl.cpp", "FixturePassive.h",
                             "FixturePassive.cpp", "FixtureStores.h", "FixtureStores.cpp"})
        EXPECT_NE(Find(files, name), nullptr) << name;
    // With the eight names found above, this rules out extra files: four for the definition and
    // two for each of the two assemblies.
    EXPECT_EQ(files.size(), 8u);

    const GeneratedFile* facade = Find(files, "Good.h");
    const GeneratedFile* binding = Find(files, "Good.cpp");
    const GeneratedFile* impl = Find(files, "GoodImpl.cpp");
    const GeneratedFile* implHeader = Find(files, "GoodImpl.h");
    const GeneratedFile* registration = Find(files, "FixturePassive.cpp");
    const GeneratedFile* stores = Find(files, "FixtureStores.cpp");

    // Plain: every hash a constant, checked at compile time, and compared in a switch.
    EXPECT_TRUE(
        Contains(impl,
                 "static_assert(::Kiro::KiroSystem::Hash::Compute32(0, std::string_view(\"Skipped\")) == "
                 "-503544807, \"K::Fixture::Outcome row Skipped\");"));
    // The same signed constant as in the static_assert above, so the compile-time check covers the
    // value that the switch compares.
    EXPECT_TRUE(Contains(impl, "case -503544807: return E::Skipped;"));
    EXPECT_FALSE(Contains(impl, "Compute32(0, name"));
    // Binding by name, in order, from the table's assembly.
    EXPECT_TRUE(Contains(binding, "FindAssembly(\"FixturePassive\")"));
    EXPECT_TRUE(Contains(binding, "constexpr std::string_view type = \"Kiro.K.Fixture.OutcomeImpl\";"));
    size_t first = binding->Text.find("\"GetByIndex\", flags");
    size_t last = binding->Text.find("\"ToString\", flags");
    EXPECT_LT(first, last);
    // Empty row: in the enumeration and found by hash, not in Kinds; nested names joined.
    EXPECT_TRUE(Contains(facade, "Empty = 0,"));
    EXPECT_TRUE(Contains(impl, "case -1318789828: return E::Empty;"));
    EXPECT_FALSE(Contains(impl, "{\"Empty\", E::Empty}"));
    EXPECT_TRUE(Contains(facade, "struct Bundle__Sfx_Extention {"));
    // Series and groups.
    EXPECT_TRUE(Contains(facade, "_Combo() : Begin(1), End(3) {}"));
    EXPECT_TRUE(Contains(facade, "static inline std::optional<_Object> __Object;"));
    // A group counts from Begin, the table from its own first row. An index equal to Begin leaves
    // Index(E::Object_00), the row where the group starts.
    EXPECT_TRUE(Contains(binding,
                         "return GetByIndex(index + ::Kiro::Panel_Extention::Index(E::Object_00) - Begin);"));
    // A free position: a value in Kinds, no enumerator, named by its number.
    EXPECT_TRUE(Contains(facade, "static_cast<E>(1),"));
    EXPECT_TRUE(Contains(impl, "\"1\","));
    // Rows valued by their hash.
    EXPECT_TRUE(Contains(facade, "GameEnd = -1949896080,"));
    // With hashes as values the enumerators no longer count from 0, so a switch turns this one
    // into 0.
    EXPECT_TRUE(Contains(impl, "case -1949896080: return 0;"));
    // Texts: the store's field ahead of the six, the store class with its packed data.
    size_t store = facade->Text.find("_localization;");
    // The inner searches start at namespace Inner and then at its struct Words, so that a
    // _getByIndex field of an earlier struct is not taken for this one.
    EXPECT_LT(store,
              facade->Text.find("_getByIndex;",
                                facade->Text.find("struct Words {", facade->Text.find("namespace Inner"))));
    EXPECT_TRUE(Contains(binding,
                         "CreateTextStore(::Kiro::SS::System::Assembly().FindAssembly(\"FixtureStores\"), "
                         "\"Kiro.Fixture.Words\")"));
    EXPECT_TRUE(Contains(implHeader, "class Words final : public ::Kiro::App::PackedTextStore {"));
    EXPECT_TRUE(Contains(impl, "// US: 9 bytes of JSON, packed."));
    // Registration: explicit functions, one per assembly.
    EXPECT_TRUE(Contains(registration,
                         "void RegisterFixturePassive(::Kiro::KiroSystem::AssemblyRegistry& registry) {"));
    EXPECT_TRUE(Contains(registration, "assembly.AddType<Class>(\"Kiro.K.Fixture.Bundle.SfxImpl\");"));
    EXPECT_TRUE(Contains(registration, "type.AddStaticFunc(\"GetByHash32\", &Class::GetByHash32);"));
    EXPECT_TRUE(Contains(stores, "assembly.AddType<Class>(\"Kiro.Fixture.Words\");"));
}

TEST(CodeGenerator, AClassOfAnAssemblyTheRunDoesNotRegisterIsAFault) {
    GeneratorRequest request = Request("Good.def", "unused");
    request.Assemblies = {"FixturePassive"};
    std::vector<std::string> errors;
    // The faulty class stops the whole result: no files come back, not even those for the assembly
    // that is listed.
    EXPECT_TRUE(CodeGenerator::Generate(request, errors).empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("the class Kiro.Fixture.Words belongs to the assembly \"FixtureStores\""),
              std::string::npos);
}

// The program fails the build on a written hash that is not its row's name
// hash, naming the row, and writes nothing.
TEST(CodeGeneratorProgram, AWrongHashFailsNamingTheRowAndWritesNothing) {
    TempDir dir;
    std::string output;
    int status = RunGenerator("--out " + dir.Path() + "/out --include-prefix p --assemblies FixturePassive " +
                                  kFixtures + "/WrongHash.def",
                              output);
    // A fault in a definition exits with 1; missing arguments exit with 2, as the next test
    // checks.
    EXPECT_EQ(status, 1);
    EXPECT_NE(
        output.find(
            "WrongHash.def:7: table K::Fixture::Outcome: row 1 Skipped: the hash -503544808 is written, "
            "but the name hashes to -503544807"),
        std::string::npos)
        << output;
    // TempDir makes only the parent folder, so out would exist only if the program had created it.
    EXPECT_FALSE(fs::exists(dir.Path() + "/out"));
}

TEST(CodeGeneratorProgram, WritesOnlyWhatChanged) {
    TempDir dir;
    std::string args = "--out " + dir.Path() +
                       " --include-prefix p --assemblies FixturePassive,FixtureStores " + kFixtures +
                       "/Good.def";
    std::string output;
    ASSERT_EQ(RunGenerator(args, output), 0) << output;
    fs::path header = dir.Path() + "/Good.h";
    ASSERT_TRUE(fs::exists(header));
    auto written = fs::last_write_time(header);
    // Moves the time back an hour, so that a rewrite shows however coarse the file system's clock
    // is and however quickly the second run follows.
    fs::last_write_time(header, written - std::chrono::hours(1));
    ASSERT_EQ(RunGenerator(args, output), 0) << output;
    EXPECT_EQ(fs::last_write_time(header), written - std::chrono::hours(1))
        << "an unchanged file is left alone";

    EXPECT_EQ(RunGenerator("--out " + dir.Path(), output), 2) << "missing arguments are a usage fault";
}

TEST(TextPacker, PacksACompactJsonArrayThatTheReaderDecodes) {
    const std::vector<std::string> nouns = {"Confirm", "Cancel",  "BGM",    "SFX",     "EASY",
                                            "NORMAL",  "HARD",    "한국어", "English", "繁體中文",
                                            "TIME",    "Options", "日本語", "Pause",   "Exit"};
    EXPECT_EQ(TextPacker::JsonArray(nouns).size(), 136u);
    // The first text holds a backslash and the letter n, not a line break, so the array doubles
    // the backslash. The empty text keeps its place as a pair of quotes.
    EXPECT_EQ(TextPacker::JsonArray({"▲\\nBest", "a\"b", ""}), "[\"▲\\\\nBest\",\"a\\\"b\",\"\"]");

    std::vector<uint8_t> packed = TextPacker::Pack(nouns);
    // One entry per language, all viewing the same packed bytes, so the result does not depend on
    // which entry JP selects. The spans own nothing; packed has to outlive them.
    std::array<std::span<const uint8_t>, 4> table = {packed, packed, packed, packed};
    std::vector<std::optional<std::string>> texts;
    Kiro::KiroSystem::EnumSystem::DecompressAndGetTexts(Kiro::K::KiroSystem::Localization::JP, table, texts);
    ASSERT_EQ(texts.size(), nouns.size());
    // An optional without a value is unequal to any string, so a text that was not decoded fails
    // here too, even if an empty one was expected.
    for (size_t i = 0; i < nouns.size(); ++i) EXPECT_EQ(texts[i], nouns[i]);
}

}  // namespace
