/*
 * Gives out views of texts made at run time by keeping one copy of each in a static map guarded by
 * a mutex, so the view outlives the call. InValueOrder separately sorts enum members by value.
 */
#include "base/interface/EnumNames.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace Kiro {

// Node-based maps, so a text once made never moves; only values that were
// actually shown are kept.
std::string_view UnnamedEnumText(int64_t value) {
    static std::mutex s_mutex;
    static std::map<int64_t, std::string> s_texts;
    std::lock_guard lock(s_mutex);
    // An empty text is inserted first and filled under the same lock, so another thread cannot see
    // it unfilled.
    auto [it, added] = s_texts.try_emplace(value);
    if (added) it->second = std::to_string(value);
    return it->second;
}

std::string_view InternedText(std::string text) {
    static std::mutex s_mutex;
    static std::map<std::string, std::string, std::less<>> s_texts;
    std::lock_guard lock(s_mutex);
    auto it = s_texts.find(text);
    if (it == s_texts.end()) it = s_texts.emplace(text, text).first;
    return it->second;
}

std::vector<EnumMember> InValueOrder(std::initializer_list<EnumMember> members) {
    std::vector<EnumMember> sorted(members);
    // Stable, so members sharing a value keep their listed order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const EnumMember& a, const EnumMember& b) { return a.Value < b.Value; });
    return sorted;
}

}  // namespace Kiro
