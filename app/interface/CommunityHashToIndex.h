#pragma once

#include <cstdint>

#include "app/interface/CommunityCatalogue.h"
#include "base/interface/AssemblyRegistry.h"

namespace Kiro::App::Inner::Community {

// Maps an event type's name hash to its bus slot; every registration and
// unregistration of every layer goes through it.
class IHashToIndex {
public:
    virtual ~IHashToIndex() = default;
    // The slot 0 to 16 of the hash, -1 for any other value (0 included).
    virtual int32_t Get(int32_t hash) const = 0;
};

// The bus code's hash-to-slot table of the "AppPassive" assembly, created by its
// class name "Kiro.App.Inner.Community.HashToIndex". A pure function of its argument.
class HashToIndex final : public KiroSystem::Object, public IHashToIndex {
public:
    static constexpr const char* FullName = "Kiro.App.Inner.Community.HashToIndex";

    int32_t Get(int32_t hash) const override { return Lookup(hash); }
    static constexpr int32_t Lookup(int32_t hash) { return CommunityCatalogue::SlotOf(hash); }
};

static_assert(HashToIndex::Lookup(173525199) == 6);     // GameMainViewEvent
static_assert(HashToIndex::Lookup(-336266538) == 8);    // GameEndEvent
static_assert(HashToIndex::Lookup(-1582345726) == 13);  // OpenCommonPopup
static_assert(HashToIndex::Lookup(0) == -1);

}  // namespace Kiro::App::Inner::Community
