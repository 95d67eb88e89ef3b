#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/interface/LiveObject.h"

namespace Platform {

// Thrown when code reaches through a handle whose object has been destroyed.
// Inside a component callback the frame driver's guard catches and logs it.
class MissingReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowMissingReference();

// A weak handle to a scene object or component. It reads null (and tests false)
// once its target is destroyed; two handles compare equal when they name the same
// live object or are both null, so a destroyed object equals none.
// Trivially copyable: safe to keep in lists that are walked while they change.
template <class T>
class Ref {
    static_assert(std::is_base_of_v<LiveObject, T>, "Ref<T> needs T derived from LiveObject");

public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            _index = target->HandleIndex();
            _generation = target->HandleGeneration();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _index(other.RawIndex()), _generation(other.RawGeneration()) {}

    T* Get() const {
        const Detail::HandleSlot& slot = Detail::HandleSlots()[_index];
        return slot.Generation == _generation ? static_cast<T*>(slot.Target) : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        T* target = Get();
        if (!target) ThrowMissingReference();
        return target;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

    void Reset() { *this = Ref(); }
    // Identity of the handle itself (slot and generation), usable as a map key.
    uint64_t Key() const { return (static_cast<uint64_t>(_index) << 32) | _generation; }

    uint32_t RawIndex() const { return _index; }
    uint32_t RawGeneration() const { return _generation; }

private:
    uint32_t _index = 0;
    uint32_t _generation = 0;
};

// A handle of a more derived type, null when the target is not a To.
template <class To, class From>
Ref<To> RefCast(const Ref<From>& from) {
    return Ref<To>(dynamic_cast<To*>(from.Get()));
}

}  // namespace Platform
