#pragma once

namespace Platform {

// One process-wide service slot: the installed service, or the local stand-in made on first use.
template <class Interface, class StandIn>
struct ServiceHolder {
    Interface* Installed = nullptr;
    Interface& Get() {
        if (Installed) return *Installed;
        static StandIn standIn;
        return standIn;
    }
    Interface* Set(Interface* service) {
        Interface* previous = &Get();
        Installed = service;
        return previous;
    }
};

}  // namespace Platform
