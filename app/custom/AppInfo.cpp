/*
 * Fills in the fixed contact, store and package data and builds the server name from the version.
 */
#include "app/interface/AppInfo.h"

namespace Kiro::App {

AppInfo::AppInfo()
    : Version(0, 0, 0),
      MailToURL("mailto:brewvale@velmoran.example?subject=%5BBrewvale%5D%20Contact"),
      DeveloperURL("https://store.example/apps/developer?id=Velmoran"),
      PackageName("com.velmoran.brewvale") {
    // Set in the body, where PackageName is certain to be initialised.
    DownloadURL = "https://store.example/apps/details?id=" + PackageName;
}

std::string AppInfo::CallServerName() const {
    return "Velmoran" + Version.DisplayDyTextOnlyMainAndSub(0);
}

}  // namespace Kiro::App
