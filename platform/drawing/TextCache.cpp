/*
 * Keeps finished text layouts so that the same text with the same settings is laid out once. Get
 * looks up a key that only views the caller's text, and stores an owning copy on a miss. Time is
 * counted in lookups, and Sweep drops old entries when the map reaches a threshold.
 */
#include "platform/interface/TextCache.h"

#include <functional>

namespace Platform {
namespace {

size_t Mix(size_t seed, size_t value) {
    return seed ^ (value + 0x9E3779B97F4A7C15ULL + (seed << 6) + (seed >> 2));
}

}  // namespace

TextCache::Key TextCache::MakeKey(const TextSettings& settings, std::string_view text) {
    Key key;
    key.FontPtr = settings.TextFont.get();
    key.Size = settings.Size;
    key.Style = static_cast<int>(settings.Style);
    key.LineSpacing = settings.LineSpacing;
    key.RichText = settings.RichText;
    // With wrapping off the width has no effect, so one fixed value lets settings that differ only
    // in WrapWidth share a layout.
    key.WrapWidth = settings.Wrap ? settings.WrapWidth : -1.0f;
    key.Text = text;
    return key;
}

// Every field hashed here is also compared in Same, so equal keys hash alike. A collision costs
// only a comparison.
size_t TextCache::Hash::operator()(const Key& k) const {
    size_t h = std::hash<std::string_view>()(k.Text);
    h = Mix(h, std::hash<const void*>()(k.FontPtr));
    h = Mix(h, std::hash<int>()(k.Size * 4 + k.Style));
    h = Mix(h, std::hash<float>()(k.LineSpacing));
    h = Mix(h, std::hash<float>()(k.WrapWidth));
    return Mix(h, k.RichText ? 1 : 0);
}

// Hashing goes through the same view form, because a lookup by Key finds a StoredKey only if both
// hash to the same value.
size_t TextCache::Hash::operator()(const StoredKey& k) const {
    return (*this)(Equal::Of(k));
}

bool TextCache::Equal::Same(const Key& a, const Key& b) {
    return a.FontPtr == b.FontPtr && a.Size == b.Size && a.Style == b.Style &&
           a.LineSpacing == b.LineSpacing && a.RichText == b.RichText && a.WrapWidth == b.WrapWidth &&
           a.Text == b.Text;
}

std::shared_ptr<const TextLayout> TextCache::Get(const TextSettings& settings, std::string_view text) {
    const Key key = MakeKey(settings, text);
    ++_clock;
    auto found = _entries.find(key);
    if (found != _entries.end()) {
        found->second.LastUse = _clock;
        return found->second.Layout;
    }
    if (_entries.size() >= _nextSweep) Sweep();
    StoredKey stored{key, std::string(text)};
    // The copied view points into the caller's text, which may be gone after this call; the owned
    // string takes its place.
    stored.Fields.Text = {};
    auto layout = std::shared_ptr<const TextLayout>(TextLayout::Build(settings, text));
    _entries.emplace(std::move(stored), Entry{layout, _clock});
    return layout;
}

void TextCache::Sweep() {
    // Keep what someone still holds and what was asked for within the last
    // half capacity of lookups; a steady screen keeps its texts.
    const uint64_t recent = _capacity / 2;
    for (auto it = _entries.begin(); it != _entries.end();) {
        // The cache itself holds one reference, so more than one means that somebody else still
        // uses the layout.
        const bool held = it->second.Layout.use_count() > 1;
        const bool fresh = _clock - it->second.LastUse <= recent;
        it = (held || fresh) ? std::next(it) : _entries.erase(it);
    }
    // The threshold moves with what survived, so a map full of held layouts is not swept on each
    // miss. With capacity 256, 300 survivors give 364, while 10 give 74, raised to 256.
    _nextSweep = _entries.size() + std::max<size_t>(_capacity / 4, 1);
    if (_nextSweep < _capacity) _nextSweep = _capacity;
}

TextCache& TextCache::Shared() {
    static TextCache cache;
    return cache;
}

}  // namespace Platform
