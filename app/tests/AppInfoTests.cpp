/*
 * Checks the fixed facts of a default-built AppInfo, and the form of its links rather than their
 * full text.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/interface/AppConfig.h"
#include "app/interface/AppInfo.h"

namespace Kiro::Testing {
namespace {

TEST(AppInfoTest, FactsAreFixedAtConstruction) {
    const App::AppInfo info;
    EXPECT_EQ(info.CallServerName(), "Velmoran0000");
    EXPECT_TRUE(info.IsPlaying());
    EXPECT_FALSE(info.IsEditor());
    EXPECT_EQ(info.Platform(), K::KiroSystem::Platform::Android);
    EXPECT_EQ(info.ConnectServerMode(), App::ConnectServerMode::Server);
    EXPECT_EQ(info.Version, KiroSystem::Version(0, 0, 0));
    EXPECT_EQ(info.DefaultLocalization, K::KiroSystem::Localization::US);
}

TEST(AppInfoTest, LinksHaveTheirForms) {
    const App::AppInfo info;
    // rfind with position 0 can match at the very start and nowhere else, so a result of 0 means
    // the text begins with the prefix.
    EXPECT_EQ(info.MailToURL.rfind("mailto:", 0), 0u);
    EXPECT_NE(info.MailToURL.find("?subject="), std::string::npos);
    // The store page ends with the package identifier, which is in reverse-domain form.
    ASSERT_GE(info.DownloadURL.size(), info.PackageName.size());
    // The size check before this ends the test when the link is too short. Otherwise the unsigned
    // subtraction would wrap and substr would throw.
    EXPECT_EQ(info.DownloadURL.substr(info.DownloadURL.size() - info.PackageName.size()), info.PackageName);
    EXPECT_EQ(info.PackageName.rfind("com.", 0), 0u);
    EXPECT_EQ(info.DeveloperURL.rfind("https://", 0), 0u);
    EXPECT_EQ(info.DownloadURL.rfind("https://", 0), 0u);
}

}  // namespace
}  // namespace Kiro::Testing
