#pragma once

#include <cstdint>
#include <vector>

#include "app/interface/CommunityHashToIndex.h"
#include "app/interface/ICommunityEvent.h"
#include "base/interface/AssemblyRegistry.h"
#include "view/interface/ViewCommunityEvents.h"

namespace Kiro::View::Inner::Community {

// The post methods of the view events: each fills a pooled event of the next
// frame with its arguments.
class ICommunityImpl {
public:
    virtual ~ICommunityImpl() = default;
    virtual void MainMenuEvent(int32_t menuSelect) = 0;
    virtual void GameMainEvent(int32_t value) = 0;
    virtual void GameMainViewEvent(int32_t value) = 0;
    virtual void GameStartEvent(int32_t value) = 0;
    virtual void GameEndEvent(int32_t value) = 0;
    virtual void GameResultEvent(int32_t score, const std::vector<int32_t>& comboCounts, int32_t failedCount,
                                 bool canViewAds, float playTime) = 0;
    virtual void OpenOption(int32_t value) = 0;
    virtual void ActionOption(int32_t eventId, int32_t value) = 0;
    virtual void RefreshOption(int32_t value) = 0;
    virtual void OpenCommonPopup(K::View::PuzzlePopupEvent::E eventId, int32_t value) = 0;
    virtual void ActionCommonPopup(K::View::PuzzlePopupEvent::E eventId, bool value) = 0;
    virtual void ChangeLanguage(int32_t value) = 0;
    virtual void CloseViewGroup(K::View::ViewGroup::E viewGroupKind) = 0;
};

// The bus code of the view events in the "ViewPassive" assembly, created by its
// class name "Kiro.View.Inner.Community.CommunityImpl" and reached as
// SS::Community::View::Add(). Each dispatcher hands a delivered event to its
// type's handlers in registration order.
class CommunityImpl final : public KiroSystem::Object, public ICommunityImpl {
public:
    static constexpr const char* FullName = "Kiro.View.Inner.Community.CommunityImpl";

    void MainMenuEvent(int32_t menuSelect) override;
    void GameMainEvent(int32_t value) override;
    void GameMainViewEvent(int32_t value) override;
    void GameStartEvent(int32_t value) override;
    void GameEndEvent(int32_t value) override;
    void GameResultEvent(int32_t score, const std::vector<int32_t>& comboCounts, int32_t failedCount,
                         bool canViewAds, float playTime) override;
    void OpenOption(int32_t value) override;
    void ActionOption(int32_t eventId, int32_t value) override;
    void RefreshOption(int32_t value) override;
    void OpenCommonPopup(K::View::PuzzlePopupEvent::E eventId, int32_t value) override;
    void ActionCommonPopup(K::View::PuzzlePopupEvent::E eventId, bool value) override;
    void ChangeLanguage(int32_t value) override;
    void CloseViewGroup(K::View::ViewGroup::E viewGroupKind) override;

    static void CallMainMenuEvent(App::ICommunityEvent& e);
    static void CallGameMainEvent(App::ICommunityEvent& e);
    static void CallGameMainViewEvent(App::ICommunityEvent& e);
    static void CallGameStartEvent(App::ICommunityEvent& e);
    static void CallGameEndEvent(App::ICommunityEvent& e);
    static void CallGameResultEvent(App::ICommunityEvent& e);
    static void CallOpenOption(App::ICommunityEvent& e);
    static void CallActionOption(App::ICommunityEvent& e);
    static void CallRefreshOption(App::ICommunityEvent& e);
    static void CallOpenCommonPopup(App::ICommunityEvent& e);
    static void CallActionCommonPopup(App::ICommunityEvent& e);
    static void CallChangeLanguage(App::ICommunityEvent& e);
    static void CallCloseViewGroup(App::ICommunityEvent& e);
};

// The hash-to-slot table of the "ViewPassive" assembly ("Kiro.View.Inner.Community.HashToIndex"):
// the same slots as the application's. Nothing makes one; the bus uses the application's.
class HashToIndex final : public KiroSystem::Object, public App::Inner::Community::IHashToIndex {
public:
    static constexpr const char* FullName = "Kiro.View.Inner.Community.HashToIndex";

    int32_t Get(int32_t hash) const override { return App::Inner::Community::HashToIndex::Lookup(hash); }
};

// Adds the bus code (CommunityImpl and HashToIndex) to "ViewPassive", once.
void RegisterCommunityClasses(KiroSystem::AssemblyRegistry& registry);

}  // namespace Kiro::View::Inner::Community

namespace Kiro::View {
void ResetProcessState();
}

namespace Kiro::SS::Community {

// The poster of the view events, made on first use by its class name from
// "ViewPassive" and kept for the process; a first use that fails (the assembly
// or the class is missing) is tried again at the next use.
//
//     SS::Community::View::Add().CloseViewGroup(K::View::ViewGroup::E::GameTutorial);
class View {
public:
    View() = delete;

    // NullReferenceException when the object made by name is no ICommunityImpl.
    static ::Kiro::View::Inner::Community::ICommunityImpl& Add();

private:
    friend void ::Kiro::View::ResetProcessState();
    // Forgets the poster.
    static void Reset();
};

}  // namespace Kiro::SS::Community
