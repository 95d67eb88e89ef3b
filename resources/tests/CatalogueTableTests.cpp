// The catalogue's tables as tables: every one answers the common questions,
// their rows stand at the numbers callers hold, the numbered series reach
// the rows they name, and the Empty row is a placeholder only where it
// should be.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>

#include "base/interface/Hash.h"
#include "resources/generated/BuiltInDefaults.h"
#include "resources/generated/BuiltInSamples.h"
#include "resources/generated/CatalogueTableProbes.h"
#include "resources/generated/Effect_MiniGame.h"
#include "resources/generated/MiniGameSounds.h"
#include "resources/generated/PuzzleSounds.h"
#include "resources/generated/RPassive.h"
#include "resources/generated/ViewGroup_MiniGame.h"
#include "resources/generated/ViewGroup_Puzzle.h"
#include "resources/interface/ResourcesAssemblies.h"

namespace {

using namespace Kiro;
namespace MG = K::R::ViewGroup_MiniGame;
namespace FX = K::R::Effect_MiniGame;
using K::R::MiniGameSounds::SFX;

// The fixture gathers the table probes once for the whole suite and lets the tests share them. The
// tests only read the list, so their order does not matter. Outside the span from SetUpTestSuite
// to TearDownTestSuite the pointer is null and Table() must not be called.
class CatalogueTableTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Registration comes before the probes are gathered, so the tables are looked at with
        // their assemblies already in the process registry.
        R::RegisterResourcesAssemblies(KiroSystem::AssemblyRegistry::Process());
        s_Probes = new std::vector<Testing::TableProbe>(Testing::CatalogueTableProbes());
    }
    static void TearDownTestSuite() {
        delete s_Probes;
        // The pointer goes back to null so that nothing dangles between runs. When the suite is
        // repeated in one process, SetUpTestSuite allocates a new list.
        s_Probes = nullptr;
    }

    // Finds a probe by its full, case-sensitive name with a linear search, which is enough for a
    // few dozen tables. The reference points into *s_Probes and stays good until the suite is torn
    // down.
    static const Testing::TableProbe& Table(std::string_view name) {
        for (const Testing::TableProbe& p : *s_Probes)
            if (p.Name == name) return p;
        // An unknown name throws instead of returning a fallback, so a misspelt table in a case
        // list fails the test with that name in the message and cannot pass by being compared with
        // the wrong table.
        throw std::invalid_argument("no table " + std::string(name));
    }

    // Owned by the suite: allocated in SetUpTestSuite and deleted in TearDownTestSuite. It has to
    // be static because both of those are static and run without a fixture object.
    static std::vector<Testing::TableProbe>* s_Probes;
};
std::vector<Testing::TableProbe>* CatalogueTableTest::s_Probes = nullptr;

std::string Upper(std::string_view s) {
    std::string u(s);
    // The detour through unsigned char is needed because std::toupper is undefined for negative
    // values other than EOF, which a plain char may hold for bytes above 127.
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

// Cuts the bundle out of a full table name. The name must have at least six characters, or substr
// throws std::out_of_range.
std::string Bundle(std::string_view table) {
    // "K::R::<Bundle>::<Class>"
    std::string s(table.substr(6));
    // For "K::R::MiniGameSounds::SFX" the first cut leaves "MiniGameSounds::SFX", "::" is found at
    // 14, and the first 14 characters are "MiniGameSounds". Without a second "::" find gives npos
    // and the whole rest is returned.
    return s.substr(0, s.find("::"));
}

TEST_F(CatalogueTableTest, EveryTableAnswersByIndexHashAndName) {
    // A wrong number of tables ends the test here, since the totals below would then be off as
    // well and say nothing new.
    ASSERT_EQ(s_Probes->size(), 55u);
    size_t rows = 0, series = 0, tablesWithSeries = 0;
    std::set<std::string> emptyRowTables;
    for (const Testing::TableProbe& probe : *s_Probes) {
        Testing::ExpectTableAnswers(probe);
        rows += probe.Rows.size();
        series += probe.Series.size();
        // Counts a table once however many series it has. The 33 series sit in 30 tables, three
        // more than one apiece: GameUI has three (ObjectBarBg, ObjectThrow, ObjectUI) and UIEffect
        // two (ParticlePotEffect, WaterShotEffect).
        tablesWithSeries += probe.Series.empty() ? 0 : 1;
        if (probe.EmptyRow) emptyRowTables.insert(std::string(probe.Name));
    }
    // The totals catch a row or series that disappears from a table, which the checks on each
    // single probe could miss if the probe had lost it too.
    EXPECT_EQ(rows, 670u);
    EXPECT_EQ(series, 33u);
    EXPECT_EQ(tablesWithSeries, 30u);
    // The whole set is compared, so a table that gains a placeholder fails just like one that
    // loses it. GameUI and PuzzleUI are absent although they have a row called Empty, because
    // theirs is an ordinary row.
    EXPECT_EQ(emptyRowTables,
              (std::set<std::string>{"K::R::MiniGameSounds::SFX", "K::R::ViewGroup_MiniGame::GameBanner",
                                     "K::R::ViewGroup_MiniGame::Gemstone",
                                     "K::R::ViewGroup_Puzzle::PuzzleIllust00"}));
}

// Rows are numbered by their upper-cased names compared by character code (so
// "_" sorts after the capitals), except in six tables that keep their own order.
TEST_F(CatalogueTableTest, RowsStandByTheirUpperCasedNamesUnlessTheTableKeepsItsOwnOrder) {
    // Moving a table into or out of this set changes what is demanded of it: a listed table must
    // be out of order, and an unlisted one must be in order.
    const std::set<std::string_view> ownOrder = {
        "K::R::Effect_MiniGame::Materials",    "K::R::Effect_MiniGame::Prefabs__SP",
        "K::R::ViewGroup_MiniGame::Materials", "K::R::ViewGroup_MiniGame::GameCharacter",
        "K::R::ViewGroup_MiniGame::GameMain",  "K::R::ViewGroup_Puzzle::Prefabs__VG"};
    for (const Testing::TableProbe& probe : *s_Probes) {
        std::vector<std::string> names;
        // Rows before Begin are left out because the Empty placeholder stands at 0 whatever its
        // name. In MiniGameSounds::SFX it comes before Alarm, and "EMPTY" ahead of "ALARM" would
        // make a sorted table look unsorted.
        for (const Testing::RowProbe& r : probe.Rows)
            if (r.Position >= probe.Begin) names.push_back(Upper(r.Name));
        bool sorted = std::is_sorted(names.begin(), names.end());
        // The comparison works both ways, so a listed table that happens to become sorted fails
        // too and should then leave the list. A table with no rows or a single one counts as
        // sorted.
        EXPECT_EQ(sorted, !ownOrder.count(probe.Name)) << probe.Name;
    }
}

TEST_F(CatalogueTableTest, RowsStandAtTheNumbersTheirCallersHold) {
    // One lookup by name and the row it must give, where -1 stands for "no such row".
    struct Case {
        std::string_view Table;
        std::string_view Name;
        int32_t Row;
    };
    // The edges follow from character codes. "CLEARSOUND" comes before "CLEAR_VOICE" since 'S' is
    // 83 and '_' is 95. Upper-casing puts popup_dragon_buy (39) between PlusButton (38) and
    // PreviewButton (42); compared as written, its small 'p' (112) would sort it after every name
    // that starts with a capital.
    const Case cases[] = {
        // The order rule at its edges.
        {"K::R::MiniGameSounds::SFX", "ClearSound", 3},
        {"K::R::MiniGameSounds::SFX", "Clear_Voice", 4},
        {"K::R::ViewGroup_MiniGame::GameFlask", "FlaskFill_04", 4},
        {"K::R::ViewGroup_MiniGame::GameFlask", "Flask_Bottle", 5},
        {"K::R::ViewGroup_Puzzle::PuzzleUI", "PlusButton", 38},
        {"K::R::ViewGroup_Puzzle::PuzzleUI", "popup_dragon_buy", 39},
        {"K::R::ViewGroup_Puzzle::PuzzleUI", "PreviewButton", 42},
        {"K::R::ViewGroup_MiniGame::GameMain", "PotBottomPanel", 8},
        {"K::R::ViewGroup_MiniGame::GameMain", "Pot_Particle", 9},
        // Own orders.
        {"K::R::ViewGroup_MiniGame::GameCharacter", "PotTop", 2},
        {"K::R::ViewGroup_MiniGame::GameCharacter", "Mirelle_00", 3},
        {"K::R::ViewGroup_MiniGame::GameMain", "Mirelle_Wait", 16},
        {"K::R::ViewGroup_MiniGame::GameMain", "TimeCountTextShow", 17},
        {"K::R::ViewGroup_MiniGame::Materials", "PuzzleBoard", 0},
        {"K::R::ViewGroup_MiniGame::Materials", "GrayScaleForUI", 1},
        {"K::R::ViewGroup_Puzzle::Prefabs__VG", "PuzzleTitle__VG", 8},
        {"K::R::ViewGroup_Puzzle::Prefabs__VG", "PuzzlePopup__VG", 10},
        {"K::R::ViewGroup_Puzzle::Prefabs__VG", "PuzzleTutorial__VG", 12},
        {"K::R::Effect_MiniGame::Prefabs__SP", "FocusFever__SP", 0},
        {"K::R::Effect_MiniGame::Prefabs__SP", "FeverText__SP", 2},
        {"K::R::Effect_MiniGame::Prefabs__SP", "BrokenEffect__SP", 3},
        {"K::R::Effect_MiniGame::Prefabs__SP", "WaterCrown__SP", 8},
        {"K::R::Effect_MiniGame::Materials", "WaterCrown__SP", 8},
        // Rows the screens take by number.
        {"K::R::ViewGroup_MiniGame::Prefabs__VG", "GameEnd__VG", 0},
        {"K::R::ViewGroup_MiniGame::Prefabs__VG", "GameTutorial__VG", 7},
        {"K::R::ViewGroup_MiniGame::Prefabs__VG", "PausePopup__VG", 8},
        {"K::R::ViewGroup_MiniGame::GameBg", "TitleBg", 2},
        {"K::R::ViewGroup_MiniGame::GameTitle", "TitleLogo_JP", 6},
        {"K::R::ViewGroup_MiniGame::GameTitle", "TitleLogo_US", 9},
        {"K::R::ViewGroup_MiniGame::GameUI", "ObjectBarBg_01", 17},
        {"K::R::ViewGroup_MiniGame::GameUI", "ObjectThrow_02", 25},
        {"K::R::ViewGroup_MiniGame::GameUI", "SelectRecord", 43},
        {"K::R::ViewGroup_MiniGame::GameUI", "ResultLabel", 41},
        {"K::R::ViewGroup_MiniGame::GameUI", "Show_Enable", 46},
        {"K::R::ViewGroup_MiniGame::GameUI", "WaveImage", 50},
        {"K::R::ViewGroup_MiniGame::UIEffect", "WaterShotEffect_000", 15},
        {"K::R::ViewGroup_MiniGame::UIEffect", "WaterShotEffect_018", 33},
        {"K::R::ViewGroup_Puzzle::PuzzleUI", "ReplayButton", 49},
        {"K::R::ViewGroup_Puzzle::PuzzleUI", "VolumeOn", 63},
        {"K::R::ViewGroup_Puzzle::PuzzlePopup", "option_button_BGM", 2},
        {"K::R::Effect_MiniGame::BrokenEffect", "BrokenEffect_006", 6},
        {"K::R::__BuiltIn__Defaults::Materials", "DefaultAlpha100", 1},
        // An ordinary row named Empty is found by its name.
        {"K::R::ViewGroup_MiniGame::GameUI", "Empty", 3},
        {"K::R::ViewGroup_Puzzle::PuzzleUI", "Empty", 13},
        // Names that are no row: case, digits and Empty placeholders count.
        {"K::R::ViewGroup_Puzzle::PuzzlePopup", "option_button_bgm", -1},
        {"K::R::Effect_MiniGame::BrokenEffect", "brokeneffect_006", -1},
        {"K::R::Effect_MiniGame::BrokenEffect", "BrokenEffect_6", -1},
        {"K::R::Effect_MiniGame::BrokenEffect", "BrokenEffect_011", -1},
        {"K::R::Effect_MiniGame::IncorrectEffect", "IncorrectEffect_008", -1},
        {"K::R::Effect_MiniGame::ButtonFever", "BrokenEffect_006", -1},
        {"K::R::MiniGameSounds::SFX", "Empty", -1},
        {"K::R::ViewGroup_MiniGame::GameBanner", "Empty", -1},
    };
    for (const Case& c : cases) {
        const Testing::TableProbe& table = Table(c.Table);
        // The lookup is exact: "BrokenEffect_006" gives 6, while the same name in small letters,
        // with the number shortened to "_6", or asked of ButtonFever gives -1.
        EXPECT_EQ(table.GetByName(c.Name), c.Row) << c.Table << " " << c.Name;
        // Validity is asked only for rows that exist; the -1 cases are fully settled by the
        // comparison above.
        if (c.Row >= 0) {
            EXPECT_TRUE(table.IsValid(c.Row)) << c.Table << " " << c.Name;
        }
    }
}

// The same hash may be asked of several tables, and the answer depends on the table. -1545086870
// is row 6 in BrokenEffect and -1 in ButtonFever, while 254310110 is row 0 in both BGM tables.
TEST_F(CatalogueTableTest, HashesFindTheirRowsInTheirOwnTablesOnly) {
    struct Case {
        std::string_view Table;
        int32_t Hash;
        int32_t Row;
    };
    // This name is a row of both Prefabs__SP and Materials in the effect bundle, so a single hash
    // must lead to row 8 in each.
    const int32_t waterCrown = KiroSystem::Hash::Compute32(0, "WaterCrown__SP");
    // The Empty placeholders of SFX and GameBanner are reached here at row 0, although GetByName
    // gives -1 for "Empty" in the same tables. Code that looks up by hash can therefore receive a
    // row that IsValid refuses.
    const Case cases[] = {
        {"K::R::MiniGameSounds::SFX", -1318789828, 0},  // the Empty placeholder, by hash only
        {"K::R::MiniGameSounds::SFX", -1907610390, 16},
        {"K::R::PuzzleSounds::SFX", -2036172589, 2},
        {"K::R::MiniGameSounds::BGM", 254310110, 0},
        {"K::R::PuzzleSounds::BGM", 254310110, 0},
        {"K::R::__BuiltIn__Defaults::Prefabs", -717178661, 1},
        {"K::R::__BuiltIn__Samples::Materials", 961090756, 0},
        {"K::R::__BuiltIn__Samples::Prefabs__SP", 961090756, 0},
        {"K::R::Effect_MiniGame::BrokenEffect", -1545086870, 6},
        {"K::R::Effect_MiniGame::ButtonFever", -1545086870, -1},
        {"K::R::Effect_MiniGame::Prefabs__SP", waterCrown, 8},
        {"K::R::Effect_MiniGame::Materials", waterCrown, 8},
        {"K::R::ViewGroup_MiniGame::GameBanner", KiroSystem::Hash::Compute32(0, "Empty"), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Table(c.Table).GetByHash32(c.Hash), c.Row) << c.Table << " " << c.Hash;
}

// Within the effect bundle one hash names one row name, so a hash of a row of
// one table finds nothing in another (the two flat tables share their names).
TEST_F(CatalogueTableTest, EffectBundleNamesHashApart) {
    // Maps each hash to the first name seen with it. This map and the set below hold views, not
    // copies, and rely on the probes staying unchanged while the test runs.
    std::map<int32_t, std::string_view> nameOfHash;
    std::set<std::string_view> names;
    for (const Testing::TableProbe& probe : *s_Probes) {
        if (Bundle(probe.Name) != "Effect_MiniGame") continue;
        for (const Testing::RowProbe& r : probe.Rows) {
            names.insert(r.Name);
            // When the hash is already present, emplace changes nothing and returns the existing
            // entry with fresh false. A name that returns in another table, such as
            // WaterCrown__SP, passes because the stored name is equal; two different names with
            // one hash fail and are both printed.
            auto [it, fresh] = nameOfHash.emplace(r.Hash32, r.Name);
            EXPECT_TRUE(fresh || it->second == r.Name) << r.Name << " and " << it->second;
        }
    }
    // Counts distinct names, so a name shared by two tables adds one, not two. It also keeps the
    // test from passing without having looked at any row.
    EXPECT_EQ(names.size(), 298u);
}

TEST_F(CatalogueTableTest, EmptyRowIsAPlaceholderBeforeBegin) {
    // Begin and End enclose the valid rows as a half-open range: 19 - 1 = 18 kinds, with the
    // placeholder at 0 outside it.
    EXPECT_EQ(SFX::Begin, 1);
    EXPECT_EQ(SFX::End, 19);
    ASSERT_EQ(SFX::Kinds.size(), 18u);
    // Kinds starts at row Begin, not at row 0, so in this table position i of Kinds holds row i +
    // 1.
    EXPECT_EQ(SFX::Kinds.front(), SFX::E::Alarm);
    EXPECT_EQ(SFX::Kinds.back(), SFX::E::Throw_Succeed);
    // Both sides of the range are probed: Empty lies just below Begin, 19 is End itself, and
    // Throw_Succeed at 18 is the last row accepted.
    EXPECT_FALSE(MiniGameSounds__SFX_Extention::IsValid(SFX::E::Empty));
    EXPECT_FALSE(MiniGameSounds__SFX_Extention::IsValid(static_cast<SFX::E>(19)));
    EXPECT_TRUE(MiniGameSounds__SFX_Extention::IsValid(SFX::E::Throw_Succeed));
    // ToString accepts more than IsValid does: the placeholder still has a name, and None is what
    // makes it throw. A caller cannot use a successful ToString as proof of a valid row.
    EXPECT_EQ(MiniGameSounds__SFX_Extention::ToString(SFX::E::Empty), "Empty");
    EXPECT_EQ(MiniGameSounds__SFX_Extention::ToString(SFX::E::Clear_Voice), "Clear_Voice");
    EXPECT_THROW(MiniGameSounds__SFX_Extention::ToString(SFX::E::None), IndexOutOfRangeException);
    // The options screen plays DisableBtn + 1 for an action carried out.
    EXPECT_EQ(SFX::GetByIndex(MiniGameSounds__SFX_Extention::Index(SFX::E::DisableBtn) + 1),
              SFX::E::EnableBtn);

    EXPECT_EQ(MG::GameBanner::Kinds,
              (std::array<MG::GameBanner::E, 4>{
                  MG::GameBanner::E::OptionBanner_01, MG::GameBanner::E::OptionBanner_02,
                  MG::GameBanner::E::OptionBanner_03, MG::GameBanner::E::OptionBanner_04}));
    // 21 - 1 = 20 gemstones, which agrees with the Gemstone_ series, where 20 is the last number
    // that gives a row.
    EXPECT_EQ(MG::Gemstone::Begin, 1);
    EXPECT_EQ(MG::Gemstone::End, 21);
    EXPECT_EQ(K::R::ViewGroup_Puzzle::PuzzleIllust00::Kinds.front(),
              K::R::ViewGroup_Puzzle::PuzzleIllust00::E::Wallpaper_01);
    EXPECT_EQ(K::R::ViewGroup_Puzzle::PuzzleIllust00::Kinds.back(),
              K::R::ViewGroup_Puzzle::PuzzleIllust00::E::Wallpaper_30);
    // An ordinary row named Empty is a row like any other.
    EXPECT_TRUE(ViewGroup_MiniGame__GameUI_Extention::IsValid(MG::GameUI::E::Empty));
    // Here Kinds has no placeholder to leave out, so position 3 is also row 3, unlike in SFX where
    // positions and rows differ by one.
    EXPECT_EQ(MG::GameUI::Kinds[3], MG::GameUI::E::Empty);
}

TEST_F(CatalogueTableTest, SeriesReachTheRowsNamedByTheirNumbers) {
    using K::R::__BuiltIn__Samples::NormalTouch;
    using K::R::ViewGroup_Puzzle::PuzzleIllust00;
    // Turns the enumerator of any table into its number, so that accessors returning different
    // enum types fit the one function signature used below.
    auto row = [](auto e) { return static_cast<int32_t>(e); };
    // Number is the number written in a row's name, and Row is where that row stands in its table,
    // or -1 if the series has no such number.
    struct Case {
        const char* Series;
        int32_t Number;
        int32_t Row;
    };
    // The property is named after the series, with "_" added where that is the table's own name.
    const std::pair<const char*, std::function<int32_t(int32_t)>> series[] = {
        {"Combo", [&](int32_t n) { return row(SFX::Combo().Get(n)); }},
        {"Wallpaper", [&](int32_t n) { return row(PuzzleIllust00::Wallpaper().Get(n)); }},
        {"NormalTouch_", [&](int32_t n) { return row(NormalTouch::NormalTouch_().Get(n)); }},
        {"BrokenEffect_", [&](int32_t n) { return row(FX::BrokenEffect::BrokenEffect_().Get(n)); }},
        {"FocusFever_", [&](int32_t n) { return row(FX::FocusFever::FocusFever_().Get(n)); }},
        {"OptionBanner", [&](int32_t n) { return row(MG::GameBanner::OptionBanner().Get(n)); }},
        {"Gemstone_", [&](int32_t n) { return row(MG::Gemstone::Gemstone_().Get(n)); }},
        {"FlaskFill", [&](int32_t n) { return row(MG::GameFlask::FlaskFill().Get(n)); }},
        {"GameStart", [&](int32_t n) { return row(MG::GameStartEnd::GameStart().Get(n)); }},
        {"Mirelle", [&](int32_t n) { return row(MG::GameCharacter::Mirelle().Get(n)); }},
        {"ObjectBarBg", [&](int32_t n) { return row(MG::GameUI::ObjectBarBg().Get(n)); }},
        {"ObjectThrow", [&](int32_t n) { return row(MG::GameUI::ObjectThrow().Get(n)); }},
        {"ObjectUI", [&](int32_t n) { return row(MG::GameUI::ObjectUI().Get(n)); }},
        {"ParticlePotEffect", [&](int32_t n) { return row(MG::UIEffect::ParticlePotEffect().Get(n)); }},
        {"WaterShotEffect", [&](int32_t n) { return row(MG::UIEffect::WaterShotEffect().Get(n)); }},
    };
    // Number and row often differ. Combo 1 to 5 stand at rows 5 to 9, so Combo 5 gives 9, and 0
    // and 6 on either side give -1. WaterShotEffect begins with 000 at row 15, so 4 gives 19.
    // ObjectBarBg 3 gives 19, as 01 stands at 17.
    const Case cases[] = {
        {"Combo", 0, -1},
        {"Combo", 1, 5},
        {"Combo", 5, 9},
        {"Combo", 6, -1},
        {"Wallpaper", 0, -1},
        {"Wallpaper", 30, 30},
        {"NormalTouch_", 23, 23},
        {"NormalTouch_", 24, -1},
        {"BrokenEffect_", 10, 10},
        {"BrokenEffect_", 11, -1},
        {"FocusFever_", 20, 20},
        {"FocusFever_", 21, -1},
        {"FocusFever_", -1, -1},
        {"OptionBanner", 0, -1},
        {"OptionBanner", 1, 1},
        {"OptionBanner", 4, 4},
        {"OptionBanner", 5, -1},
        {"Gemstone_", 20, 20},
        {"Gemstone_", 21, -1},
        {"FlaskFill", 4, 4},
        {"FlaskFill", 5, -1},  // although row 5, Flask_Bottle, exists
        {"GameStart", 0, 1},
        {"GameStart", 2, -1},
        {"Mirelle", 0, 3},
        {"Mirelle", 3, -1},
        {"ObjectBarBg", 3, 19},
        {"ObjectThrow", 2, 25},
        {"ObjectUI", 3, -1},
        {"ParticlePotEffect", 14, 14},
        {"WaterShotEffect", 4, 19},
    };
    for (const Case& c : cases) {
        // The names are compared as string_view because comparing the two const char pointers
        // would compare addresses, not text.
        auto found = std::find_if(std::begin(series), std::end(series),
                                  [&](const auto& s) { return std::string_view(s.first) == c.Series; });
        // This must stop the test, since the next line dereferences found and a misspelt series
        // name would leave it at the end of the array.
        ASSERT_NE(found, std::end(series)) << c.Series;
        EXPECT_EQ(found->second(c.Number), c.Row) << c.Series << " " << c.Number;
    }
    // Comparing addresses shows that each call hands out the same series object, so a caller may
    // keep the reference.
    EXPECT_EQ(&SFX::Combo(), &SFX::Combo());
    // A series counts Begin and End in its own numbers, not in rows: Combo runs from 1 up to but
    // not including 6, while its rows are 5 to 9.
    EXPECT_EQ(SFX::Combo().Begin, 1);
    EXPECT_EQ(SFX::Combo().End, 6);
    EXPECT_EQ(&NormalTouch::NormalTouch_(), &NormalTouch::NormalTouch_());
}

// The screens compute rows from colours (Red 1, Green 2, Blue 3) and from the language.
TEST_F(CatalogueTableTest, ComputedRowsOfTheScreens) {
    // Goes from a computed number to the row's name, as the names show more clearly than numbers
    // when a shift in the table breaks the arithmetic.
    auto name = [](int32_t row) {
        return ViewGroup_MiniGame__GameUI_Extention::ToString(MG::GameUI::GetByIndex(row));
    };
    // The bar background is 15 plus the colour: Green gives 15 + 2 = 17 and Blue gives 15 + 3 =
    // 18. A row added or removed before these would make the sum land on another picture without
    // any error.
    EXPECT_EQ(name(15 + 2), "ObjectBarBg_01");
    EXPECT_EQ(name(15 + 3), "ObjectBarBg_02");
    EXPECT_EQ(name(24), "ObjectThrow_01");
    EXPECT_EQ(name(27), "ObjectUI_01");
    EXPECT_EQ(name(45), "Show_Disable");
    // The logos stand side by side by language, JP 6, KR 7, TW 8 and US 9, so this order has to
    // stay fixed for code that computes the row.
    EXPECT_EQ(MG::GameTitle::GetByIndex(7), MG::GameTitle::E::TitleLogo_KR);
    EXPECT_EQ(MG::GameTitle::GetByIndex(8), MG::GameTitle::E::TitleLogo_TW);
    EXPECT_EQ(MG::GameStartEnd::GetByIndex(0), MG::GameStartEnd::E::GameEnd_00);
    EXPECT_EQ(MG::GameMain::GetByIndex(17), MG::GameMain::E::TimeCountTextShow);
    // GetByIndex does not check its range. The last row is WaterCrown__SP at 8, yet 9 comes back
    // as an enumerator with that value, and it takes IsValid to refuse it. Code that computes a
    // row must ask IsValid itself.
    EXPECT_EQ(FX::Prefabs__SP::GetByIndex(9), static_cast<FX::Prefabs__SP::E>(9));
    EXPECT_FALSE(Effect_MiniGame__Prefabs__SP_Extention::IsValid(FX::Prefabs__SP::GetByIndex(9)));
    EXPECT_FALSE(Effect_MiniGame__Prefabs__SP_Extention::IsValid(FX::Prefabs__SP::E::None));
    EXPECT_EQ(K::R::__BuiltIn__Samples::Prefabs__SP::GetByIndex(0),
              K::R::__BuiltIn__Samples::Prefabs__SP::E::NormalTouch__SP);
}

}  // namespace
