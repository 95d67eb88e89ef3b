#pragma once

#include <cstdint>

#include "app/interface/CommunityCatalogue.h"
#include "app/interface/CommunityHashToIndex.h"
#include "app/interface/CommunityImpl.h"
#include "app/interface/ProcessState.h"

namespace Kiro::SS::Community {

// The bus's entry for the generated code and the registrants. Both objects are
// made on first use by their class names from "AppPassive" and live for the
// process; a first use that fails (the assembly or a class is missing) is tried
// again at the next use.
//
//     SS::Community::App::Add().ShowBannerAds(1);
class App {
public:
    App() = delete;

    static constexpr int32_t CommunityLength = ::Kiro::App::CommunityCatalogue::CommunityLength;

    // The type-name hash to slot table. NullReferenceException when the object
    // made by name is no IHashToIndex.
    static ::Kiro::App::Inner::Community::IHashToIndex& HashToIndex();
    // The post methods of the app events. NullReferenceException when the object
    // made by name is no ICommunityImpl.
    static ::Kiro::App::Inner::Community::ICommunityImpl& Add();

private:
    friend void ::Kiro::App::ResetProcessState();
    // Forgets both objects.
    static void Reset();
};

}  // namespace Kiro::SS::Community
