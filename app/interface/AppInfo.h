#pragma once

#include <string>

#include "app/interface/ConnectServerMode.h"
#include "base/interface/Localization.h"
#include "base/interface/SystemEnums.h"
#include "base/interface/Version.h"

namespace Kiro::App {

// Facts about the application, fixed at construction: its version, platform and
// server mode, its package identifier and the store, developer and contact links.
class AppInfo {
public:
    AppInfo();

    KiroSystem::Version Version;
    // The contact link: a mail link with a fixed subject line.
    std::string MailToURL;
    // The application's page in the store: the store's details address followed by PackageName.
    std::string DownloadURL;
    // The makers' developer page in the store.
    std::string DeveloperURL;
    // The package identifier, in reverse-domain form.
    std::string PackageName;

    // Never set, so US; nothing reads it.
    K::KiroSystem::Localization DefaultLocalization = K::KiroSystem::Localization::US;

    bool IsPlaying() const { return true; }
    bool IsEditor() const { return _isEditor; }
    K::KiroSystem::Platform Platform() const { return _platform; }
    App::ConnectServerMode ConnectServerMode() const { return _connectServerMode; }
    // "Velmoran" followed by the main version and the three-digit sub-version.
    std::string CallServerName() const;

private:
    bool _isEditor = false;
    K::KiroSystem::Platform _platform = K::KiroSystem::Platform::Android;
    App::ConnectServerMode _connectServerMode = App::ConnectServerMode::Server;
};

}  // namespace Kiro::App
