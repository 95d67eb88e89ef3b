/*
 * Formats enumeration values through FormatComposite and checks that log texts show their names.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/generated/AppTables.h"
#include "app/interface/ConnectServerMode.h"
#include "app/interface/DevMode.h"
#include "app/interface/ValidResult.h"
#include "base/interface/Format.h"

namespace {

using namespace Kiro;

// The enumerations of the application layer show by their names in log texts,
// a value without a name by its number.
TEST(AppEnumNames, FormatByName) {
    struct Case {
        std::string Got;
        const char* Expected;
    };
    // The value 5 has no enumerator in ValidResult, so its number is printed instead of an error
    // or an empty text. The last case takes a value from a generated table and sets it inside a
    // longer text, where it shows by name as well.
    const Case cases[] = {
        {FormatComposite("{0}", {App::ValidResult::NotInit}), "NotInit"},
        {FormatComposite("{0}", {App::ValidResult::SuccessWithModify}), "SuccessWithModify"},
        {FormatComposite("{0}", {static_cast<App::ValidResult>(5)}), "5"},
        {FormatComposite("{0}", {App::ConnectServerMode::None}), "None"},
        {FormatComposite("{0}", {App::ConnectServerMode::Server}), "Server"},
        {FormatComposite("{0}", {App::DevMode::NormalGame}), "NormalGame"},
        {FormatComposite("{0}", {App::DevMode::UITest}), "UITest"},
        {FormatComposite("Complete View Ads: {0}", {K::App::RewardAdsPlatform::E::Google}),
         "Complete View Ads: Google"},
    };
    // The case needs no label, since a failure prints both texts.
    for (const Case& c : cases) EXPECT_EQ(c.Got, c.Expected);
}

}  // namespace
