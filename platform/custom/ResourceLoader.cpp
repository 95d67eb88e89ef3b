/*
 * Finds a resource by path and kind under one root folder, reads it with the reader installed for
 * that kind and caches the result. Readers, caches and the flags for missing readers are arrays
 * indexed by the kind's value. Load asks the cache first, then checks path and reader, then tries
 * the kind's extensions in order. Failures return null and are not cached, so a file added later
 * is found by the next call.
 */
#include "platform/interface/ResourceLoader.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/interface/JsonResource.h"
#include "platform/interface/PlatformLog.h"
#include "platform/interface/Template.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

// Extensions are appended to the resource path as they stand: "ui/menu" becomes
// "ui/menu.template.json".
constexpr std::string_view kTemplate[] = {".template.json"};
constexpr std::string_view kJson[] = {".json"};
constexpr std::string_view kTexture[] = {".png"};
constexpr std::string_view kSprite[] = {".sprite.json"};
constexpr std::string_view kAudioClip[] = {".wav"};
// Tried in this order; the first existing file for which the reader returns a resource wins.
constexpr std::string_view kFont[] = {".ttf", ".ttc", ".otf"};
constexpr std::string_view kMaterial[] = {".material.json"};
constexpr std::string_view kAnimationClip[] = {".anim.json"};
constexpr std::string_view kAnimatorController[] = {".controller.json"};

nlohmann::ordered_json ReadJsonFile(const fs::path& file) {
    // Malformed JSON throws here, and Load turns that into a log entry and null. The ordered type
    // keeps the keys in file order.
    return nlohmann::ordered_json::parse(ResourceLoader::ReadFileText(file));
}

std::shared_ptr<Resource> ReadJson(const std::string& path, const fs::path& file) {
    return std::make_shared<JsonResource>(path, ReadJsonFile(file));
}

std::shared_ptr<Resource> ReadTemplate(const std::string& path, const fs::path& file) {
    std::string error;
    std::shared_ptr<Template> made = Template::Parse(path, ReadJsonFile(file), error);
    // Template::Parse reports failure by null and a text; throwing lets Load log that text with
    // the path and file.
    if (!made) throw std::runtime_error(error);
    return made;
}

}  // namespace

// Only these two kinds can be read from the start; the others need SetReader first.
ResourceLoader::ResourceLoader() {
    _readers[static_cast<int>(ResourceKind::Json)] = ReadJson;
    _readers[static_cast<int>(ResourceKind::Template)] = ReadTemplate;
}

ResourceLoader& ResourceLoader::Process() {
    static ResourceLoader loader;
    return loader;
}

void ResourceLoader::SetRoot(std::filesystem::path root) {
    _root = std::move(root);
    // Cached resources came from the old root, and the same path may mean another file under the
    // new one.
    ClearCache();
}

void ResourceLoader::SetReader(ResourceKind kind, Reader reader) {
    const int k = static_cast<int>(kind);
    // An out-of-range kind would index past the arrays.
    if (k < 0 || k >= kResourceKindCount) return;
    _readers[k] = std::move(reader);
    // Should the new reader be empty, the next Load that needs it warns again.
    _missingReaderLogged[k] = false;
    _cache[k].clear();
}

void ResourceLoader::ClearCache() {
    for (auto& cache : _cache) cache.clear();
}

// Drops the entries that only the cache still holds, seen by a use count of 1, and returns how
// many went. It makes one pass, so a resource freed by a later drop may stay until the next call.
size_t ResourceLoader::UnloadUnused() {
    size_t dropped = 0;
    for (auto& cache : _cache)
        dropped += std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; });
    return dropped;
}

size_t ResourceLoader::CachedCount() const {
    size_t count = 0;
    for (const auto& cache : _cache) count += cache.size();
    return count;
}

std::span<const std::string_view> ResourceLoader::Extensions(ResourceKind kind) {
    switch (kind) {
        case ResourceKind::Template:
            return kTemplate;
        case ResourceKind::Json:
            return kJson;
        case ResourceKind::Texture:
            return kTexture;
        case ResourceKind::Sprite:
            return kSprite;
        case ResourceKind::AudioClip:
            return kAudioClip;
        case ResourceKind::Font:
            return kFont;
        case ResourceKind::Material:
            return kMaterial;
        case ResourceKind::AnimationClip:
            return kAnimationClip;
        case ResourceKind::AnimatorController:
            return kAnimatorController;
    }
    return {};
}

// Judges the text alone, without touching the disk. "a/b" passes; "a//b" and "a/" fail on an empty
// segment and "../a" on its first one, while "a..b" is an ordinary name.
bool ResourceLoader::IsValidPath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    while (true) {
        const size_t slash = path.find('/', start);
        // The last segment has no slash after it, so npos takes the rest of the path.
        const std::string_view segment =
            path.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

std::shared_ptr<Resource> ResourceLoader::Load(std::string_view path, ResourceKind kind) {
    const int k = static_cast<int>(kind);
    if (k < 0 || k >= kResourceKindCount) return nullptr;
    auto& cache = _cache[k];
    // Only paths that passed IsValidPath are ever stored, so a hit can skip that check.
    if (auto hit = cache.find(path); hit != cache.end()) return hit->second;

    if (!IsValidPath(path)) {
        Log(LogSeverity::Warning,
            "Resource path '" + std::string(path) +
                "' is not a plain relative path inside the resource pack; nothing is loaded");
        return nullptr;
    }
    if (!_readers[k]) {
        // One warning per kind, not one per resource, keeps the log short.
        if (!_missingReaderLogged[k]) {
            _missingReaderLogged[k] = true;
            Log(LogSeverity::Warning, "No reader for " + std::string(EnumName(kind)) +
                                          " resources is installed; '" + std::string(path) +
                                          "' and others of that kind load as nothing");
        }
        return nullptr;
    }
    const std::string key(path);
    for (std::string_view extension : Extensions(kind)) {
        const fs::path file = _root / (key + std::string(extension));
        // With an error code, a folder that cannot be examined counts as having no such file
        // instead of throwing.
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) continue;
        std::shared_ptr<Resource> loaded;
        try {
            loaded = _readers[k](key, file);
        } catch (const std::exception& e) {
            // A file that exists but cannot be read ends the search; later extensions are not
            // tried.
            Log(LogSeverity::Error, "Resource '" + key + "' (" + std::string(EnumName(kind)) +
                                        ") could not be read from '" + file.string() + "': " + e.what());
            return nullptr;
        }
        // A reader that returns null without throwing passes the search on to the next extension.
        if (!loaded) continue;
        // Keeps each kind's cache free of resources of other kinds.
        if (loaded->Kind() != kind) {
            Log(LogSeverity::Error, "Resource '" + key + "': the " + std::string(EnumName(kind)) +
                                        " reader made a resource of another kind; it is dropped");
            return nullptr;
        }
        cache.emplace(key, loaded);
        return loaded;
    }
    return nullptr;
}

std::string ResourceLoader::ReadFileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit on the output stream, not on the input, so it gives an empty
    // string and no error.
    if (in.bad()) throw std::runtime_error("cannot be read");
    return std::move(text).str();
}

}  // namespace Platform
