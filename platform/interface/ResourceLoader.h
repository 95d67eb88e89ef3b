#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/interface/Resource.h"

namespace Platform {

// Loads packaged resources by path and kind from the resource pack folder.
//
// A path is a relative, '/'-separated name without extension,
// "R/MiniGameSounds/Collection/Sounds_Collection/BGM/Main"; the file is the root
// joined with the path plus the kind's extension (Resource.h), the extensions of
// a kind tried in their order. A missing file, a file only of another kind, a
// file its kind's reader refuses, and a path that is not a plain relative path
// (absolute, with "." or ".." segments, empty segments or backslashes, so nothing
// outside the root can be reached) all give null. What loaded is cached per
// (path, kind) until the root changes or the cache is cleared; misses are not
// cached, so a file that appears later is found.
//
// Templates and JSON documents are read here; the other kinds get their readers
// from the layers that can decode them (SetReader). Main thread only.
class ResourceLoader {
public:
    // Reads one file into a resource of the requested kind; null when it cannot.
    // It may throw: the loader logs that and gives null.
    using Reader =
        std::function<std::shared_ptr<Resource>(const std::string& path, const std::filesystem::path& file)>;

    ResourceLoader();
    static ResourceLoader& Process();

    // The folder paths are looked up in. The default is the working directory.
    void SetRoot(std::filesystem::path root);
    const std::filesystem::path& Root() const { return _root; }

    std::shared_ptr<Resource> Load(std::string_view path, ResourceKind kind);
    // For a resource class with a `StaticKind` (Template, JsonResource, ...).
    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Load(path, T::StaticKind));
    }

    void SetReader(ResourceKind kind, Reader reader);
    void ClearCache();
    // Drops every cached resource that nothing outside the cache holds any more
    // (the runtime's unload of unused resources); a later load reads it again.
    // Returns how many were dropped.
    size_t UnloadUnused();
    size_t CachedCount() const;

    static std::span<const std::string_view> Extensions(ResourceKind kind);
    // The whole of a resource file as text, for readers that parse it; throws
    // with a short reason ("cannot be opened", "cannot be read"), which the
    // loader logs with the path.
    static std::string ReadFileText(const std::filesystem::path& file);
    static bool IsValidPath(std::string_view path);

private:
    std::filesystem::path _root;
    std::array<Reader, kResourceKindCount> _readers;
    std::array<std::map<std::string, std::shared_ptr<Resource>, std::less<>>, kResourceKindCount> _cache;
    std::array<bool, kResourceKindCount> _missingReaderLogged{};
};

}  // namespace Platform
