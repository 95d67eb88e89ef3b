/*
 * Feeds small definition texts to DefinitionParser::Parse and checks both what comes out and how
 * bad input is refused. The first two tests read the resulting tables back: settings, rows, series
 * and the names derived from a table's own name. The last one goes through malformed texts and
 * expects a DefinitionError whose message begins with the path and the line of the fault.
 */
#include <gtest/gtest.h>

#include "tools/interface/DefinitionParser.h"

namespace {

using namespace Kiro::Tools;

TEST(DefinitionParser, ReadsSettingsTablesAndRowsAsWritten) {
    // Settings above the first heading hold for the tables below, and a table may set its own: SFX
    // replaces assembly and variant, while LangNoun takes both from the top. The TW text holds a
    // backslash and an n, two characters that must not become a line break.
    const char* text =
        "# comment\n"
        "assembly = AppPassive\n"
        "variant = empty-row\n"
        "text-store-assembly = Localization\n"
        "\n"
        "[table K::App::LangNoun]\n"
        "text-store = Kiro.Localization.LangNoun\n"
        "| value | name | US | KR | JP | TW |\n"
        "|---|---|---|---|---|---|\n"
        "| 1 | `Confirm` | \"Con|firm\" | \"확인\" | \"確認\" | \"a\\n\"b\" |\n"
        "| 2 | - | \"\" | \"\" | \"\" | \"\" |\n"
        "\n"
        "[table K::R::Sounds::SFX]\n"
        "assembly = RPassive\n"
        "variant = plain\n"
        "series = Combo 1 6 Combo1\n"
        "| value | name | hash32 | hash32hex |\n"
        "| 0 | Main | -5 | 0x0F2876DE |\n";
    DefinitionFile file = DefinitionParser::Parse("dir/Some.def", text);
    // The stem is the path without its directory and its extension.
    EXPECT_EQ(file.Stem, "Some");
    ASSERT_EQ(file.Tables.size(), 2u);

    const TableDefinition& noun = file.Tables[0];
    EXPECT_EQ(noun.QualifiedName(), "K::App::LangNoun");
    EXPECT_EQ(noun.Assembly, "AppPassive");
    EXPECT_TRUE(noun.EmptyRow);
    EXPECT_EQ(noun.TextStore, "Kiro.Localization.LangNoun");
    EXPECT_EQ(noun.TextStoreAssembly, "Localization");
    // The Impl name keeps the whole qualified name, written with dots, while the extension name
    // drops K and the layer.
    EXPECT_EQ(noun.ImplFullName(), "Kiro.K.App.LangNounImpl");
    EXPECT_EQ(noun.ExtensionName(), "LangNoun_Extention");
    // Two rows, although the variant is empty-row: parsing alone adds no Empty row.
    ASSERT_EQ(noun.Rows.size(), 2u);
    EXPECT_EQ(noun.Rows[0].Name, "Confirm");
    // Lines count from 1, and the comment, the blank line and the |---| line count too.
    EXPECT_EQ(noun.Rows[0].Where.ToString(), "dir/Some.def:10");
    // Texts are verbatim between their quotes: a bar or a quote inside stays.
    EXPECT_EQ(noun.Rows[0].Texts, (std::vector<std::string>{"Con|firm", "확인", "確認", "a\\n\"b"}));
    // A dash in the name column gives a row without a name, not a row named "-".
    EXPECT_FALSE(noun.Rows[1].Name.has_value());

    const TableDefinition& sfx = file.Tables[1];
    EXPECT_EQ(sfx.Assembly, "RPassive");
    EXPECT_FALSE(sfx.EmptyRow);
    // Name parts below the layer are joined with two underscores.
    EXPECT_EQ(sfx.ExtensionName(), "Sounds__SFX_Extention");
    ASSERT_EQ(sfx.Series.size(), 1u);
    EXPECT_EQ(sfx.Series[0].Begin, 1);
    EXPECT_EQ(sfx.Series[0].End, 6);
    EXPECT_EQ(sfx.Series[0].FirstRow, "Combo1");
    // -5 and 0x0F2876DE are not the same 32 bits, yet both are taken as written: Parse does not
    // compare the hash columns with each other.
    EXPECT_EQ(sfx.Rows[0].Hash32, -5);
    EXPECT_EQ(sfx.Rows[0].Hash32Hex, 0x0F2876DEu);
    EXPECT_TRUE(sfx.Rows[0].Texts.empty());
}

TEST(DefinitionParser, ElementTablesNumberByLowerCasedNamesUnlessTold) {
    DefinitionFile file =
        DefinitionParser::Parse("E.def",
                                "assembly = ViewPassive\nkind = element\n"
                                "[table K::View::A]\n| value | name |\n| 0 | `X` |\n"
                                "[table K::View::B]\norder = listed\n| value | name |\n| 0 | `X` |\n");
    // The kind stands above both headings, so both are element tables. It makes LowerCase the
    // default order, which table B overrides with its own setting.
    EXPECT_EQ(file.Tables[0].Order, RowOrder::LowerCase);
    EXPECT_TRUE(file.Tables[0].ElementTable);
    EXPECT_EQ(file.Tables[1].Order, RowOrder::Listed);
}

TEST(DefinitionParser, FaultsNameTheLine) {
    struct Case {
        const char* Text;
        const char* Message;
    };
    const Case cases[] = {
        {"[table K::App::T]\n| value | name |\n| 0 | A |\n",
         "F.def:1: the table K::App::T names no assembly"},
        {"assembly = A\n[table K::App::T]\n| value | name | colour |\n",
         "F.def:3: unknown column \"colour\""},
        {"assembly = A\n[table K::App::T]\n| value | name |\n| 0 | A | 1 |\n",
         "F.def:4: the row has 3 cells, the header 2"},
        {"assembly = A\n[table K::App::T]\n| value | name |\n| x | A |\n",
         "F.def:4: the row number \"x\" is not"},
        {"assembly = A\n[table K::App::T]\n| value | name | hash32hex |\n| 0 | A | 123 |\n",
         "F.def:4: the hash \"123\""},
        {"assembly = A\n[table K::App::T]\n| value | name | US | KR | JP | TW |\n| 1 | A | a | \"b\" | \"c\" "
         "| \"d\" |\n",
         "F.def:4: the US text is written in double quotes"},
        {"assembly = A\n[table K::App::T]\n| value | name | US |\n",
         "F.def:3: a text table has a column for each"},
        {"assembly = A\n[table K::App::T]\n| value | name |\n| 0 | A |\n| 1 | \"B\" |\n",
         "F.def:5: only texts are quoted"},
        {"assembly = A\nspeed = 3\n", "F.def:2: unknown setting \"speed\""},
        {"assembly = A\nseries = X 0 1 X0\n", "F.def:2: \"series\" belongs to a table"},
        {"assembly = A\n[table App::T]\n", "F.def:2: a table is named K::<Layer>::...::<Name>"},
        {"assembly = A\n[table K::App::T]\n", "F.def:2: the table K::App::T has no rows"},
        {"| 0 | A |\n", "F.def:1: a row before any"},
        {"assembly = A\n[table K::App::T]\n| value | name |\n| 0 | \"A |\n",
         "F.def:4: a quoted text has no closing quote"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        try {
            DefinitionParser::Parse("F.def", c.Text);
            // This does not end the test, so the remaining cases still run. An exception of
            // another type is not caught here and fails the test as a whole.
            ADD_FAILURE() << "no fault found";
        } catch (const DefinitionError& e) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test; the message may go on after the expected words.
            EXPECT_EQ(std::string(e.what()).rfind(c.Message, 0), 0u) << e.what();
        }
    }
}

}  // namespace
