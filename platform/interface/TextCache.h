#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/interface/TextLayout.h"

namespace Platform {

// Layouts by (font, size, style, spacing, markup flag, wrap width, text), so a
// label that shows the same text frame after frame is laid out and rendered
// once. A lookup of a known text allocates nothing. When the cache grows past
// its capacity it drops the layouts nobody else holds that have not been asked
// for lately.
class TextCache {
public:
    explicit TextCache(size_t capacity = 512) : _capacity(capacity), _nextSweep(capacity) {}

    std::shared_ptr<const TextLayout> Get(const TextSettings& settings, std::string_view text);

    size_t Count() const { return _entries.size(); }
    void Clear() { _entries.clear(); }

    static TextCache& Shared();

private:
    struct Key {
        const Font* FontPtr = nullptr;
        int Size = 0;
        int Style = 0;
        float LineSpacing = 0;
        bool RichText = false;
        float WrapWidth = -1;  // -1: no wrapping
        std::string_view Text;
    };
    struct StoredKey {
        Key Fields;
        std::string Text;
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(const Key& k) const;
        size_t operator()(const StoredKey& k) const;
    };
    struct Equal {
        using is_transparent = void;
        static const Key& Of(const Key& k) { return k; }
        static Key Of(const StoredKey& k) {
            Key v = k.Fields;
            v.Text = k.Text;
            return v;
        }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return Same(Of(a), Of(b));
        }
        static bool Same(const Key& a, const Key& b);
    };
    struct Entry {
        std::shared_ptr<const TextLayout> Layout;
        uint64_t LastUse = 0;
    };

    static Key MakeKey(const TextSettings& settings, std::string_view text);
    void Sweep();

    size_t _capacity;
    size_t _nextSweep;
    uint64_t _clock = 0;
    std::unordered_map<StoredKey, Entry, Hash, Equal> _entries;
};

}  // namespace Platform
