#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/interface/App.h"
#include "app/interface/AppBehavior.h"
#include "app/interface/AppCommunity.h"
#include "app/interface/AppDynamicCode.h"
#include "app/interface/AppInit.h"
#include "app/interface/AppKiroMgr.h"
#include "app/interface/AppProcess.h"
#include "app/interface/CommunityApp.h"
#include "app/interface/CommunityDelegate.h"
#include "app/interface/KiroBehaviour.h"
#include "app/interface/KiroCoroutine.h"
#include "app/tests/AppFixture.h"
#include "base/interface/EnumSystem.h"
#include "platform/interface/FrameClock.h"
#include "platform/interface/PreferenceStore.h"

namespace Kiro::Testing {

// What the listeners saw, "<frame> <label>.<what>", in order.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

inline void Note(const std::string& what) {
    Journal().push_back(std::to_string(Platform::Frame().FrameCount()) + " " + what);
}

// A framework component that notes its callbacks and runs what a case sets for
// them, to act from inside a frame. It may update as soon as it initialises.
class Listener : public App::KiroBehaviour {
public:
    std::string Label = "L";
    std::function<void(Listener&)> OnInit, OnUpdate, OnLate, OnFixed, OnEnd;
    std::function<void(Listener&, App::Community::ShowBannerAds&)> OnBanner;
    int Inits = 0;

    void InitKiroBehavior() override {
        ++Inits;
        Note(Label + ".Init");
        SetCanUpdate(true);
        if (OnInit) OnInit(*this);
    }
    void Tick() { Run("update", OnUpdate); }
    void LateTick() { Run("late", OnLate); }
    void FixedTick() { Run("fixed", OnFixed); }
    void EndTick() { Run("end", OnEnd); }
    void OnShowBannerAds(App::Community::ShowBannerAds& e) {
        Note(Label + ".banner " + std::to_string(e.Value));
        if (OnBanner) {
            auto action = OnBanner;
            action(*this, e);
        }
    }
    void OtherBannerHandler(App::Community::ShowBannerAds& e) {
        Note(Label + ".other " + std::to_string(e.Value));
    }
    void OnTestComm(App::Community::TestComm& e) { Note(Label + ".test " + (e.Flag ? "true" : "false")); }
    App::CommunityDelegate TestCommRegistration() {
        return App::CommunityDelegate::Of<App::Community::TestComm, &Listener::OnTestComm>(this);
    }

    App::Action TickAction() { return App::Action::Of<&Listener::Tick>(this); }
    App::CommunityHandler BannerHandler() {
        return App::MakeCommunityHandler<App::Community::ShowBannerAds, &Listener::OnShowBannerAds>(this);
    }
    App::CommunityDelegate BannerRegistration() {
        return App::CommunityDelegate::Of<App::Community::ShowBannerAds, &Listener::OnShowBannerAds>(this);
    }

private:
    void Run(const char* what, const std::function<void(Listener&)>& action) {
        Note(Label + "." + what);
        if (action) {
            auto copy = action;  // the action may replace itself
            copy(*this);
        }
    }
};

// The app layer started by its real start-up in a fresh scene, with an
// in-memory preference store and a system language fixed by the case.
class AppRuntimeTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Journal().clear();
        Platform::SetPreferences(&Prefs);
        SS::Inner::Init::AppInit::SetSystemLanguageSource([this] { return SystemLanguage; });
    }
    void TearDown() override {
        AppTest::TearDown();
        Journal().clear();
    }

    void StartApp() { SS::Inner::Init::AppInit::Init(); }
    // Starts the app layer and runs frames until the services have initialised.
    void StartAppAndSettle() {
        StartApp();
        Step(2);
    }

    Listener* MakeListener(const std::string& label) {
        Listener* l = Platform::GameObject::Create(label)->AddComponent<Listener>();
        l->Label = label;
        return l;
    }

    std::vector<std::string> TakeJournal() {
        std::vector<std::string> taken;
        taken.swap(Journal());
        return taken;
    }

    static App::AppBehavior& Registry() { return *SS::App::Behavior; }
    static App::AppCommunity& Bus() { return *SS::App::Community; }
    static App::AppProcess& Process() { return *SS::App::Process; }
    static App::AppKiroMgr& Mgr() { return *SS::App::Mgr; }
    static int64_t FrameNow() { return Platform::Frame().FrameCount(); }

    SS::Inner::Init::SystemLanguage SystemLanguage = SS::Inner::Init::SystemLanguage::Unknown;
    Platform::MemoryPreferenceStore Prefs;
};

}  // namespace Kiro::Testing
