/*
 * Passes game events to the Platform::Analytics service and sets that service up. Kiro_Start asks
 * whether the service is ready; the answer goes to OnDependencyStatus, which either runs
 * InitializeFirebase or logs an error. Initialisation gives the service a user id that is made
 * once and then kept on disk. The Event overloads forward straight to the service and don't look
 * at dependencyStatus.
 */
#include "game/interface/FirebaseAnalytics_Custom.h"

#include <random>
#include <source_location>

#include "base/interface/Dev.h"
#include "base/interface/Disk.h"
#include "base/interface/Random.h"
#include "base/interface/System.h"
#include "game/interface/HalfRef.h"
#include "platform/interface/RandomSource.h"

namespace Kiro::Game {

void FirebaseAnalytics_Custom::Event(std::string_view name) {
    Platform::Analytics().LogEvent(name);
}

void FirebaseAnalytics_Custom::Event(std::string_view name, std::string_view parameterName,
                                     int64_t parameterValue) {
    Platform::Analytics().LogEvent(name, {std::string(parameterName), parameterValue});
}

void FirebaseAnalytics_Custom::Event(std::string_view name, std::string_view parameterName,
                                     int32_t parameterValue) {
    // Widened so that both integer overloads hand the service an int64_t.
    Platform::Analytics().LogEvent(name, {std::string(parameterName), int64_t{parameterValue}});
}

void FirebaseAnalytics_Custom::Event(std::string_view name, std::string_view parameterName,
                                     std::string_view parameterValue) {
    Platform::Analytics().LogEvent(name, {std::string(parameterName), std::string(parameterValue)});
}

void FirebaseAnalytics_Custom::Event(std::string_view name, std::string_view parameterName,
                                     double parameterValue) {
    Platform::Analytics().LogEvent(name, {std::string(parameterName), parameterValue});
}

void FirebaseAnalytics_Custom::Kiro_Start() {
    // The answer comes later; by then the manager may be gone.
    HalfRef<FirebaseAnalytics, FirebaseAnalytics_Custom> self(_behavior);
    Platform::Analytics().CheckReadiness([self](Platform::AnalyticsStatus status) {
        if (FirebaseAnalytics_Custom* half = self.Get()) half->OnDependencyStatus(status);
    });
}

void FirebaseAnalytics_Custom::OnDependencyStatus(Platform::AnalyticsStatus status) {
    // The status is stored for failures as well, so it shows the last answer either way.
    dependencyStatus = status;
    if (status == Platform::AnalyticsStatus::Available) {
        InitializeFirebase();
    } else {
        Dev::LogError("^^^ Could not resolve all Firebase dependencies: " +
                      std::string(Platform::AnalyticsStatusName(status)));
    }
}

void FirebaseAnalytics_Custom::InitializeFirebase() {
    Dev::Log("^^^ init Complete");
    Platform::IAnalytics& service = Platform::Analytics();
    service.SetCollectionEnabled(true);
    service.SetUserProperty(Platform::kSignUpMethodProperty, "Google");
    std::string userId = KiroSystem::IO::Disk::GetString(UserIdKey, "");
    // An id is made only when none is stored. Saving it lets later starts report the same user;
    // without that, each start would look like a new one.
    if (userId.empty()) {
        userId = MakeUserId();
        KiroSystem::IO::Disk::SetString(UserIdKey, userId);
    }
    service.SetUserId(userId);
    service.SetSessionTimeoutSeconds(SessionTimeoutSeconds);
}

// With a process seed set, the id comes from the shared random source, so a seeded run can repeat
// it. Otherwise it comes from a separate generator, and the shared one isn't used as the source.
std::string FirebaseAnalytics_Custom::MakeUserId() {
    if (Platform::ProcessSeedIsSet()) return SS::System::Random().RandomString(UserIdLength);
    std::random_device entropy;
    // Two 32-bit draws form one 64-bit seed: 1 and 2 as high and low halves give
    // 0x0000000100000002. The cast must come before the shift, because shifting a 32-bit value by
    // 32 is undefined.
    const uint64_t seed = (static_cast<uint64_t>(entropy()) << 32) | entropy();
    Platform::RandomSource generator(seed);
    return SS::System::Random().RandomString(UserIdLength, generator);
}

std::string FirebaseAnalytics_Custom::SourcePathCustom() const {
    return std::source_location::current().file_name();
}

void FirebaseAnalytics_Custom::DescribeMembers(KiroSystem::TypeInfo& type) {
    CustomHalf::DescribeMembers(type);
    type.AddMember(KiroSystem::Members::Field("dependencyStatus", &FirebaseAnalytics_Custom::dependencyStatus,
                                              KiroSystem::MemberAccess::Private));
}

}  // namespace Kiro::Game
