#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/interface/Component.h"
#include "platform/interface/FrameClock.h"
#include "platform/interface/FrameDriver.h"
#include "platform/interface/GameObject.h"
#include "platform/interface/Input.h"
#include "platform/interface/PlatformLog.h"
#include "platform/interface/ProcessState.h"
#include "platform/interface/Scene.h"

namespace PlatformTesting {

// What the components and hooks of one test were told, in order ("A.Update").
inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

inline std::vector<std::string> TakeCalls() {
    std::vector<std::string> taken;
    taken.swap(Calls());
    return taken;
}

// A component that writes "<label>.<Callback>" for every call it receives and
// then runs the action a test set for that callback, to act from inside a frame.
class Recorder : public Platform::Component {
public:
    std::string Label;
    std::map<std::string, std::function<void(Recorder&)>, std::less<>> Do;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(std::string_view callback) {
        Calls().push_back((Label.empty() ? Name() : Label) + "." + std::string(callback));
        auto it = Do.find(callback);
        if (it == Do.end() || !it->second) return;
        // A copy: the action may remove itself (or this component) while it runs.
        std::function<void(Recorder&)> action = it->second;
        action(*this);
    }
};

struct LogLine {
    Platform::LogSeverity Severity;
    std::string Message;
};

// The platform's process state reset before and after each case, a fresh scene
// installed as the active one and the platform log captured. Frames run at 60
// per second with one fixed step each.
class SceneTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        Platform::ResetProcessState();
        Platform::Scene::SetActive(&Scene);
        _previousWriter =
            Platform::SetLogWriter([this](Platform::LogSeverity severity, std::string_view message) {
                Logs.push_back({severity, std::string(message)});
            });
        Platform::Frame().SetFixedDeltaTime(kFrame);
        Calls().clear();
    }

    void TearDown() override {
        Scene.DestroyAllImmediate();
        Platform::ResetProcessState();
        Platform::SetLogWriter(std::move(_previousWriter));
        Calls().clear();
    }

    void Step(int frames = 1, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) Platform::FrameDriver::Process().RunFrame(dt);
    }

    // A new root object with a Recorder named after it.
    Recorder* Make(const std::string& name, Platform::GameObject* parent = nullptr) {
        return Platform::GameObject::Create(name, parent)->AddComponent<Recorder>();
    }

    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const LogLine& line : Logs) {
            if (line.Severity == Platform::LogSeverity::Error) out.push_back(line.Message);
        }
        return out;
    }

    Platform::Scene Scene;
    std::vector<LogLine> Logs;

private:
    Platform::Scene* _previousScene = nullptr;
    Platform::LogWriter _previousWriter;
};

}  // namespace PlatformTesting
