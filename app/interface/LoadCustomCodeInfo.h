#pragma once

#include <string>
#include <utility>

#include "app/interface/ILoadCustomCode.h"
#include "base/interface/DateTime.h"

namespace Kiro::App {

// A record of one component registered with the dynamic-code hook: the
// component, the source file of its hand-written half and that file's last
// write time. Nothing in this game makes one.
class LoadCustomCodeInfo {
public:
    LoadCustomCodeInfo(ILoadCustomCode* loadCustomCode, std::string sourcePath)
        : LoadCustomCode(loadCustomCode), SourcePath(std::move(sourcePath)) {}

    ILoadCustomCode* LoadCustomCode;
    std::string SourcePath;
    // Left at its default by the constructor.
    KiroSystem::DateTime LastWriteTime;
};

}  // namespace Kiro::App
