/*
 * Keeps typed preferences in a map in memory. The setters and deletes go through Put, Remove and
 * RemoveAll, which report whether anything changed; the public calls drop that answer and return
 * true, since here an unchanged value still counts as success.
 */
#include <bit>

#include "platform/interface/PreferenceStore.h"

namespace Platform {
namespace {

// Empty when the key is absent and also when it holds another type. Nothing is converted: after
// SetInt, GetFloat on that key gives nullopt while HasKey says true.
template <class T>
std::optional<T> Slot(const MemoryPreferenceStore::Entries& entries, std::string_view key) {
    auto found = entries.find(key);
    if (found == entries.end()) return std::nullopt;
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    return std::nullopt;
}

bool SameValue(const PreferenceValue& a, const PreferenceValue& b) {
    if (a.index() != b.index()) return false;
    // Compares bits because == would call 0.0 and -0.0 the same, losing that change, and would
    // call a NaN different from itself, reporting a change each time.
    if (const float* fa = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

}  // namespace

bool MemoryPreferenceStore::HasKey(std::string_view key) const {
    return _entries.find(key) != _entries.end();
}

std::optional<int32_t> MemoryPreferenceStore::GetInt(std::string_view key) const {
    return Slot<int32_t>(_entries, key);
}

std::optional<float> MemoryPreferenceStore::GetFloat(std::string_view key) const {
    return Slot<float>(_entries, key);
}

std::optional<std::string> MemoryPreferenceStore::GetString(std::string_view key) const {
    return Slot<std::string>(_entries, key);
}

bool MemoryPreferenceStore::SetInt(std::string_view key, int32_t value) {
    Put(key, value);
    return true;
}

bool MemoryPreferenceStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
    return true;
}

bool MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
    return true;
}

bool MemoryPreferenceStore::DeleteKey(std::string_view key) {
    Remove(key);
    return true;
}

bool MemoryPreferenceStore::DeleteAll() {
    RemoveAll();
    return true;
}

bool MemoryPreferenceStore::Put(std::string_view key, PreferenceValue value) {
    auto found = _entries.find(key);
    if (found == _entries.end()) {
        _entries.emplace(std::string(key), std::move(value));
        return true;
    }
    // A value of another type counts as different, so setting a float over an int replaces both
    // the value and its type.
    if (SameValue(found->second, value)) return false;
    found->second = std::move(value);
    return true;
}

bool MemoryPreferenceStore::Remove(std::string_view key) {
    auto found = _entries.find(key);
    if (found == _entries.end()) return false;
    _entries.erase(found);
    return true;
}

bool MemoryPreferenceStore::RemoveAll() {
    if (_entries.empty()) return false;
    _entries.clear();
    return true;
}

}  // namespace Platform
