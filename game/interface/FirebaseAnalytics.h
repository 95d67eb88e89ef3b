#pragma once

#include <cstdint>
#include <string_view>

#include "app/interface/Creator.h"
#include "app/interface/PassiveHalf.h"
#include "app/interface/SplitComponent.h"
#include "app/interface/SplitContracts.h"
#include "base/interface/AssemblyRegistry.h"
#include "gamecore/generated/GameCoreTables.h"

namespace Kiro::Game {

class FirebaseAnalytics;

// The abstract base of the analytics manager's hand-written half: the events, by name, with at most one
// parameter.
class IFirebaseAnalytics_Custom : public KiroSystem::Object {
public:
    virtual void Event(std::string_view name) = 0;
    virtual void Event(std::string_view name, std::string_view parameterName, int64_t parameterValue) = 0;
    virtual void Event(std::string_view name, std::string_view parameterName, int32_t parameterValue) = 0;
    virtual void Event(std::string_view name, std::string_view parameterName,
                       std::string_view parameterValue) = 0;
    virtual void Event(std::string_view name, std::string_view parameterName, double parameterValue) = 0;
};

class IFirebaseAnalyticsInner_Custom : public App::IInnerCustom<FirebaseAnalytics> {
public:
    // Starts the service: its readiness check, then the set-up when it is available.
    virtual void Kiro_Start() = 0;
};

class IFirebaseAnalyticsPassive : public App::IPassiveHalf<FirebaseAnalytics, IFirebaseAnalytics_Custom> {};

// The analytics manager (held in SS::Game::Analytics; scene object "FirebaseAnalytics"): starts the outside
// analytics service (Platform::Analytics()) when it initialises, gives it the player's identifier kept under
// the preference "FireBaseUserId", and passes the game's events on by name, the names of the rows of
// K::GameCore::MiniGameStatistics. Events sent before the service is ready, or when it never is, reach it
// all the same.
class FirebaseAnalytics final
    : public App::SplitComponent<FirebaseAnalytics, IFirebaseAnalytics_Custom, IFirebaseAnalyticsInner_Custom,
                                 IFirebaseAnalyticsPassive> {
public:
    static constexpr App::SplitClass Split{"Kiro.Game.FirebaseAnalytics", App::Layers::Game};

    void InitKiroBehavior() override {
        Kiro_Start();
        SetCanUpdate(true);
    }

    void Event(std::string_view name) { Forward().Event(name); }
    void Event(std::string_view name, std::string_view parameterName, int64_t parameterValue) {
        Forward().Event(name, parameterName, parameterValue);
    }
    void Event(std::string_view name, std::string_view parameterName, int32_t parameterValue) {
        Forward().Event(name, parameterName, parameterValue);
    }
    void Event(std::string_view name, std::string_view parameterName, std::string_view parameterValue) {
        Forward().Event(name, parameterName, parameterValue);
    }
    void Event(std::string_view name, std::string_view parameterName, double parameterValue) {
        Forward().Event(name, parameterName, parameterValue);
    }

    void Kiro_Start() { ForwardInner().Kiro_Start(); }
};

// Sends the event named after a row of the game's statistics through SS::Game::Analytics, without
// parameters; nothing while there is no analytics manager.
void SendStatistic(K::GameCore::MiniGameStatistics::E statistic);

using FirebaseAnalytics_Passive = App::PassiveHalf<FirebaseAnalytics>;
using FirebaseAnalyticsCreator = App::Creator<FirebaseAnalytics>;

}  // namespace Kiro::Game
