#pragma once

#include <string>

#include "app/interface/CustomHalf.h"
#include "game/interface/FirebaseAnalytics.h"
#include "platform/interface/Analytics.h"

namespace Kiro::Game {

// The hand-written half of the analytics manager ("Kiro.Game.FirebaseAnalytics_Custom" in "GameCustom").
class FirebaseAnalytics_Custom final
    : public App::CustomHalf<FirebaseAnalytics, IFirebaseAnalytics_Custom, IFirebaseAnalyticsInner_Custom> {
public:
    static constexpr std::string_view UserIdKey = "FireBaseUserId";
    static constexpr int32_t UserIdLength = 20;
    static constexpr int64_t SessionTimeoutSeconds = 30 * 60;

    void Event(std::string_view name) override;
    void Event(std::string_view name, std::string_view parameterName, int64_t parameterValue) override;
    void Event(std::string_view name, std::string_view parameterName, int32_t parameterValue) override;
    void Event(std::string_view name, std::string_view parameterName,
               std::string_view parameterValue) override;
    void Event(std::string_view name, std::string_view parameterName, double parameterValue) override;

    void Kiro_Start() override;
    std::string SourcePathCustom() const override;

    // The status the readiness check reported; unavailable for another reason until it has.
    Platform::AnalyticsStatus DependencyStatus() const { return dependencyStatus; }

    // A new player identifier. When the process seed was set (headless runs, --seed) it comes from the shared
    // generator, so the run repeats; otherwise from a generator of its own seeded by the device's entropy, so
    // that players who start the game equally long after their device started get different identifiers.
    static std::string MakeUserId();

    static void DescribeMembers(KiroSystem::TypeInfo& type);

private:
    void OnDependencyStatus(Platform::AnalyticsStatus status);
    void InitializeFirebase();

    Platform::AnalyticsStatus dependencyStatus = Platform::AnalyticsStatus::UnavailableOther;
};

}  // namespace Kiro::Game
