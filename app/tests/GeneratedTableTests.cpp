#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "app/generated/AppTableProbes.h"
#include "app/interface/AppAssemblies.h"
#include "app/tests/generated/ShapeTableProbes.h"
#include "app/tests/support/ShapeAssemblies.h"
#include "app/tests/support/TableProbe.h"
#include "base/interface/AssemblyRegistry.h"

namespace {

using Kiro::Testing::TableProbe;

// Every table of the application runtime, asked every question of the common
// shape through its facade and extension class, so through its binding.
TEST(GeneratedTables, EveryApplicationTableAnswersByIndexHashAndName) {
    Kiro::App::RegisterAppAssemblies(Kiro::KiroSystem::AssemblyRegistry::Process());
    std::vector<TableProbe> probes = Kiro::Testing::AppTableProbes();
    std::set<std::string_view> names;
    for (const TableProbe& probe : probes) {
        names.insert(probe.Name);
        Kiro::Testing::ExpectTableAnswers(probe);
    }
    EXPECT_EQ(names, (std::set<std::string_view>{
                         "K::App::CommunityCallingTime", "K::App::PuzzleDifficulty",
                         "K::App::RewardAdsPlatform", "K::App::RewardAdsResult", "K::App::LangCommon",
                         "K::App::LangNoun", "K::App::LangPopupMessage", "K::App::LangTutorialMiniGame"}));
}

// The same of the fixture tables, one of every shape the generator writes.
TEST(GeneratedTables, EveryShapeAnswersByIndexHashAndName) {
    Kiro::Testing::RegisterShapeAssemblies();
    const std::set<std::string_view> failing = {"K::App::Shapes::Lost", "K::App::Shapes::Broken",
                                                "K::App::Shapes::OddTexts", "K::App::Shapes::LostTexts"};
    int asked = 0;
    for (const TableProbe& probe : Kiro::Testing::ShapeTableProbes()) {
        if (failing.count(probe.Name)) continue;
        Kiro::Testing::ExpectTableAnswers(probe);
        ++asked;
    }
    EXPECT_EQ(asked, 5);
}

// Every text of every text table, in every language, decoded from the packed
// tables, against the texts as the definitions give them.
TEST(GeneratedTables, EveryTextInEveryLanguageComesBackAsDefined) {
    Kiro::App::RegisterAppAssemblies(Kiro::KiroSystem::AssemblyRegistry::Process());
    Kiro::Testing::RegisterShapeAssemblies();
    std::vector<TableProbe> probes = Kiro::Testing::AppTableProbes();
    for (TableProbe& shape : Kiro::Testing::ShapeTableProbes())
        if (shape.Name == "K::App::Shapes::Words") probes.push_back(std::move(shape));
    int tables = 0;
    for (const TableProbe& t : probes) {
        if (!t.Localization) continue;
        ++tables;
        SCOPED_TRACE(std::string(t.Name));
        for (int32_t language = 0; language < 4; ++language) {
            for (const Kiro::Testing::RowProbe& r : t.Rows) {
                SCOPED_TRACE(r.Position);
                const std::string& defined =
                    t.Texts[static_cast<size_t>(r.Position)][static_cast<size_t>(language)];
                EXPECT_EQ(t.Localization(r.Value, language), defined);
            }
            EXPECT_EQ(t.Localization(Kiro::Testing::kNone, language), "");
            EXPECT_EQ(t.Localization(t.End, language), "");
        }
    }
    EXPECT_EQ(tables, 5);
}

}  // namespace
