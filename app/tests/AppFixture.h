#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/interface/App.h"
#include "app/interface/AppAssemblies.h"
#include "app/interface/InnerApp.h"
#include "app/interface/KiroBehaviour.h"
#include "app/interface/ProcessState.h"
#include "base/interface/AssemblyRegistry.h"
#include "base/interface/Dev.h"
#include "base/interface/LogSink.h"
#include "base/interface/ProcessState.h"
#include "platform/interface/ResourceLoader.h"
#include "platform/tests/SceneFixture.h"
#include "platform/tests/TempFolder.h"

namespace Kiro::Testing {

// A fresh scene stepped frame by frame (SceneTest), with the process state of
// the base library and the application runtime reset before and after each
// case as well. The app assemblies are
// registered, the framework log is captured, and the resource loader reads from
// a folder of the case's own, so a case can store component templates.
class AppTest : public PlatformTesting::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        KiroSystem::ResetProcessState();
        App::ResetProcessState();
        App::RegisterAppAssemblies(KiroSystem::AssemblyRegistry::Process());
        Platform::ResourceLoader::Process().SetRoot(Resources.Path());
    }

    // The scene goes while the app layer's holders still stand, then each layer resets, the highest first.
    void TearDown() override {
        Scene.DestroyAllImmediate();
        App::ResetProcessState();
        KiroSystem::ResetProcessState();
        SceneTest::TearDown();
    }

    // Stores a component template at "Behaviors_Resources/<name>".
    void StoreTemplate(const std::string& name, const std::string& json) {
        Resources.Write("Behaviors_Resources/" + name + ".template.json", json);
    }

    std::vector<std::string> DevErrors() const {
        std::vector<std::string> out;
        for (const LogEntry& entry : DevLog.Entries) {
            if (entry.Level == LogLevel::Error) out.push_back(entry.Message);
        }
        return out;
    }

    // The number of objects of that name anywhere in the scene, inactive ones included.
    size_t CountObjects(const std::string& name) const {
        size_t count = 0;
        for (size_t i = 0; i < Scene.RootCount(); ++i) count += CountUnder(*Scene.Root(i), name);
        return count;
    }

    CapturingLogSink DevLog;
    PlatformTesting::TempFolder Resources;

private:
    static size_t CountUnder(const Platform::GameObject& object, const std::string& name) {
        size_t count = object.Name() == name ? 1 : 0;
        for (size_t i = 0; i < object.ChildCount(); ++i) count += CountUnder(*object.Child(i), name);
        return count;
    }

    ScopedLogSink _devSink{DevLog};
};

}  // namespace Kiro::Testing
