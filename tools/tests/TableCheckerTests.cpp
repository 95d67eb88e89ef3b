/*
 * Checks TableChecker::Check, which takes parsed definitions, completes them in place and returns
 * its faults as a list of messages. One test follows a valid table and looks at what Check added
 * to it: the Empty row, the hashes and the series property. The others pass faulty tables through
 * the helper and compare the messages, which begin with file and line and go on to the table and,
 * where there is one, the row. The texts here are well formed for the parser, so the faults come
 * from the meaning of the tables.
 */
#include <gtest/gtest.h>

#include "tools/interface/DefinitionParser.h"
#include "tools/interface/TableChecker.h"

namespace {

using namespace Kiro::Tools;

std::vector<std::string> Faults(const std::string& text) {
    std::vector<DefinitionFile> files = {DefinitionParser::Parse("C.def", "assembly = P\n" + text)};
    return TableChecker::Check(files);
}

// The blank hash32 cells are accepted and leave nothing to compare; the hash is then computed from
// the name alone.
TEST(TableChecker, AcceptsWhatHoldsTogetherAndCompletesIt) {
    std::vector<DefinitionFile> files = {
        DefinitionParser::Parse("C.def",
                                "assembly = P\n"
                                "[table K::App::T]\nvariant = empty-row\nseries = T 1 3 T_01\n"
                                "| value | name | hash32 |\n| 1 | `T_01` | |\n| 2 | `T_02` | |\n")};
    EXPECT_TRUE(TableChecker::Check(files).empty());
    // Taken after Check, which changes the rows: two were written and three are there now.
    const TableDefinition& t = files[0].Tables[0];
    ASSERT_EQ(t.Rows.size(), 3u);
    EXPECT_EQ(t.Rows[0].Name, "Empty");
    EXPECT_TRUE(t.Rows[0].Implicit);
    EXPECT_EQ(t.Rows[0].ComputedHash, -1318789828);
    // Begin skips the added Empty row at 0, and End is one past the last row: rows 1 and 2 give 1
    // and 3. The series "T 1 3 T_01" uses the same half-open range.
    EXPECT_EQ(t.Begin(), 1);
    EXPECT_EQ(t.End(), 3);
    // A series named like its table is reached through the name and an underscore.
    EXPECT_EQ(t.Series[0].Property, "T_");
}

// Each fault names the file, line, table and row, and says what is wrong.
TEST(TableChecker, NamesTheRowOfEachFault) {
    // Message is the start of one expected fault, from the file name up to the words that tell it
    // from the others.
    struct Case {
        const char* Text;
        const char* Message;
    };
    // A hash is reported in the form it was written in, decimal or hexadecimal. Element rows are
    // compared in lower case: "bannerimage" comes before "bgmbutton", although a plain byte
    // comparison would put BGMButton first. A series range leaves out its end, so "Combo 1 3
    // Combo1" stands for Combo1 and Combo2, and finding Combo3 at row 1 is the fault. Its begin
    // has to match the number in the first row's name, which is why 0 with Combo1 is refused. Rows
    // such as Object_00 and Object_01 have to be declared as a group with the right count.
    const Case cases[] = {
        {"[table K::App::R]\n| name | value | hash32 |\n| `Success` | 0 | 1607308902 |\n| `Skipped` | 1 | 42 "
         "|\n",
         "C.def:5: table K::App::R: row 1 Skipped: the hash 42 is written, but the name hashes to "
         "-503544807"},
        {"[table K::App::R]\n| name | value | hash32hex |\n| `Root` | 0 | 0x9118A7D6 |\n",
         "C.def:4: table K::App::R: row 0 Root: the hash 0x9118A7D6 is written, but the name hashes to "
         "0x9118A7D5"},
        {"[table K::App::R]\n| value | name |\n| 0 | A |\n| 2 | B |\n",
         "C.def:5: table K::App::R: row 2 B: expected the number 1"},
        {"[table K::App::R]\n| value | name |\n| 0 | A |\n| 1 | A |\n",
         "C.def:5: table K::App::R: row 1 A: the name is also row 0"},
        {"[table K::App::R]\n| value | name |\n| 0 | None |\n",
         "C.def:4: table K::App::R: row 0 None: None stands for no row"},
        {"[table K::App::R]\n| value | name |\n| 0 | default |\n",
         "C.def:4: table K::App::R: row 0 default: the name is reserved"},
        {"[table K::App::R]\n| value | name |\n| 0 | A-B |\n",
         "C.def:4: table K::App::R: row 0 A-B: the name is not made of"},
        {"[table K::View::R]\nkind = element\n| value | name |\n| 0 | `BGMButton` |\n| 1 | `BannerImage` |\n",
         "C.def:6: table K::View::R: row 1 BannerImage: the rows are numbered by their lower-cased names, "
         "and this one "
         "does not come after BGMButton"},
        {"[table K::View::R]\nkind = element\n| value | name |\n| 0 | `Object_00` |\n| 1 | `Object_01` |\n",
         "C.def:2: table K::View::R: the rows Object_00 ... form a group of 2 that the table does not "
         "declare"},
        {"[table K::View::R]\nkind = element\ngroup = Object 3\n| value | name |\n| 0 | `Object_00` |\n| 1 | "
         "`Object_01` |\n",
         "C.def:4: table K::View::R: the group Object has 2 rows, not 3"},
        {"[table K::App::R]\nseries = Combo 1 3 Combo1\n| value | name |\n| 0 | Combo1 |\n| 1 | Combo3 |\n",
         "C.def:3: table K::App::R: the series Combo expects the row Combo2 at 1"},
        {"[table K::App::R]\nseries = Combo 0 3 Combo1\n| value | name |\n| 0 | Combo1 |\n",
         "C.def:3: table K::App::R: the series Combo begins at 0, its first row at 1"},
        {"[table K::App::R]\nseries = Kinds 1 2 Kinds1\n| value | name |\n| 0 | Kinds1 |\n",
         "C.def:3: table K::App::R: the series Kinds would hide a member of the facade"},
        {"[table K::App::R]\nvalues = name-hash\n| position | name |\n| 0 | A |\n| 1 | - |\n",
         "C.def:6: table K::App::R: row 1 -: a table valued by name hashes has no free positions"},
        {"[table K::App::R]\nvariant = empty-row\n| value | name |\n| 0 | Zero |\n",
         "C.def:5: table K::App::R: row 0 Zero: row 0 of an Empty-row table is Empty"},
        {"[table K::App::R]\ntext-store = Kiro.X.R\ntext-store-assembly = S\n| value | name | US | KR | JP | "
         "TW |\n"
         "| 0 | A | \"a\" | \"a\" | \"a\" | \"a\" |\n",
         "C.def:2: table K::App::R: a text table has the Empty row"},
        {"[table K::App::R]\nvariant = empty-row\ntext-store = Kiro.X.R\ntext-store-assembly = S\n"
         "| value | name | US | KR | JP | TW |\n| 1 | - | \"a\" | \"\" | \"\" | \"\" |\n",
         "C.def:7: table K::App::R: row 1 -: a free position has the empty text, also in US"},
        {"[table K::App::R]\nvariant = empty-row\ntext-store = Kiro.X.R\ntext-store-assembly = S\n"
         "| value | name | US | KR | JP | TW |\n| 1 | A | \"a\" | \"\xE2\x80\x94\" | \"\" | \"\" |\n",
         "C.def:7: table K::App::R: row 1 A: the KR text is still to be written"},
        {"[table K::App::R]\nassembly = App-Passive\n| value | name |\n| 0 | A |\n",
         "C.def:2: table K::App::R: the assembly name \"App-Passive\" is not an identifier"},
        {"[table K::App::R]\nvariant = empty-row\ntext-store = Localization.R\ntext-store-assembly = S\n"
         "| value | name | US | KR | JP | TW |\n| 1 | A | \"a\" | \"\" | \"\" | \"\" |\n",
         "C.def:2: table K::App::R: the text store \"Localization.R\" is not named Kiro.<Namespace>.<Class>"},
    };
    for (const Case& c : cases) {
        // The cases share one loop, so the trace prints the definition text that belongs to a
        // failure.
        SCOPED_TRACE(c.Text);
        std::vector<std::string> faults = Faults(c.Text);
        bool found = false;
        // One text may break several rules, so the expected fault may be anywhere in the list.
        // Each fault is compared from its first character, which holds the file and line to the
        // expected ones too.
        for (const std::string& f : faults) found |= f.rfind(c.Message, 0) == 0;
        EXPECT_TRUE(found) << (faults.empty() ? "no fault found" : faults[0]);
    }
}

// Check goes on after a fault: both wrong hashes of the first table are reported, and then the
// second table of the same name.
TEST(TableChecker, ReportsEveryFaultAndTablesDefinedTwice) {
    std::vector<std::string> faults = Faults(
        "[table K::App::R]\n| name | value | hash32 |\n| `Success` | 0 | 1 |\n| `Skipped` | 1 | 2 |\n"
        "[table K::App::R]\n| value | name |\n| 0 | A |\n");
    // The exact count shows that nothing else is reported, and it has to hold before the three
    // entries are read by index.
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_NE(faults[0].find("row 0 Success"), std::string::npos);
    EXPECT_NE(faults[1].find("row 1 Skipped"), std::string::npos);
    EXPECT_NE(faults[2].find("table K::App::R is also defined at C.def:2"), std::string::npos);
}

}  // namespace
