/*
 * Creates the two bus objects, the poster of events and the table from type hash to slot, by name
 * from the AppPassive assembly and keeps them. The first use of either creates both, and later
 * uses return the same ones until Reset drops them. RegisterCommunityClasses must have filled
 * AppPassive before that first use.
 */
#include "app/interface/CommunityApp.h"

#include <memory>

#include "base/interface/Assembly.h"
#include "base/interface/Exceptions.h"

namespace Kiro::SS::Community {
namespace {

using ::Kiro::App::Inner::Community::CommunityImpl;
using ::Kiro::App::Inner::Community::HashToIndex;
using ::Kiro::App::Inner::Community::ICommunityImpl;
using ::Kiro::App::Inner::Community::IHashToIndex;

// The unique_ptrs own the objects; the raw pointers are views of the same objects through their
// interfaces and are valid only while the owners live.
struct Objects {
    std::unique_ptr<KiroSystem::Object> AddObject;
    std::unique_ptr<KiroSystem::Object> HashToIndexObject;
    ICommunityImpl* Add = nullptr;
    IHashToIndex* HashToIndex = nullptr;
    bool Made = false;
};

Objects& Held() {
    static Objects objects;
    return objects;
}

Objects& Ready() {
    Objects& held = Held();
    if (held.Made) return held;
    KiroSystem::LoadedAssembly& passive = KiroSystem::Assembly::FindAssembly("AppPassive");
    std::unique_ptr<KiroSystem::Object> add = passive.CreateInstance(CommunityImpl::FullName);
    std::unique_ptr<KiroSystem::Object> table = passive.CreateInstance(HashToIndex::FullName);
    // Nothing has been stored yet at this point, so the next call after a failure tries again from
    // the start.
    if (!add || !table) throw ArgumentException("The bus code is missing from the assembly AppPassive.");
    // The cast gives null if the created object lacks the interface; the accessors below turn that
    // null into an exception.
    held.Add = dynamic_cast<ICommunityImpl*>(add.get());
    held.HashToIndex = dynamic_cast<IHashToIndex*>(table.get());
    held.AddObject = std::move(add);
    held.HashToIndexObject = std::move(table);
    held.Made = true;
    return held;
}

}  // namespace

IHashToIndex& App::HashToIndex() {
    IHashToIndex* table = Ready().HashToIndex;
    if (table == nullptr)
        throw NullReferenceException("Object reference not set to an instance of an object.");
    return *table;
}

ICommunityImpl& App::Add() {
    ICommunityImpl* add = Ready().Add;
    if (add == nullptr) throw NullReferenceException("Object reference not set to an instance of an object.");
    return *add;
}

void App::Reset() {
    // Destroys both objects, so a reference from HashToIndex() or Add() must not be kept across a
    // Reset. The next use creates new ones.
    Held() = Objects{};
}

}  // namespace Kiro::SS::Community
