#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>

#include "platform/interface/AnimationClip.h"
#include "platform/interface/AudioClipResource.h"
#include "platform/interface/FontResource.h"
#include "platform/interface/Material.h"
#include "platform/interface/Resource.h"
#include "platform/interface/SpriteResource.h"
#include "platform/interface/Template.h"
#include "platform/interface/TextureResource.h"

namespace Kiro::R {

// The classes the readers of the catalogue's kinds make, each naming its kind
// (StaticKind). The class a loader hands out is the one of its kind in this
// list, else the plain resource; adding a class here types every loader of
// its kind.
using CatalogueClasses = std::tuple<Platform::Template, Platform::AudioClipResource, Platform::FontResource,
                                    Platform::SpriteResource, Platform::TextureResource, Platform::Material,
                                    Platform::AnimationClip>;

template <Platform::ResourceKind Kind, class Classes = CatalogueClasses>
struct CatalogueResource {
    using Type = Platform::Resource;
};
template <Platform::ResourceKind Kind, class First, class... Rest>
struct CatalogueResource<Kind, std::tuple<First, Rest...>> {
    using Type = std::conditional_t<First::StaticKind == Kind, First,
                                    typename CatalogueResource<Kind, std::tuple<Rest...>>::Type>;
};

template <Platform::ResourceKind Kind>
using CatalogueResult = std::shared_ptr<typename CatalogueResource<Kind>::Type>;

// What the generated loaders of the catalogue tables share: a row's path from
// its table's path format, and the load through the process's resource loader
// on the row's first request, kept in the table's cache for the rest of the
// process whatever it gave. Main thread only.
class CatalogueLoader {
public:
    CatalogueLoader() = delete;

    // The name a value is loaded by: the row's name (names holds them by value;
    // an empty entry is a position without a name), "None" for -1, and the
    // decimal digits of any other value. It is not the table's ToString, which
    // knows the rows only.
    static std::string RowName(std::span<const std::string_view> names, int32_t value);
    // The format with {0} standing for the name.
    static std::string RowPath(std::string_view format, std::string_view name);
    // The resource of that kind at the value's path; null when none is packaged there.
    static std::shared_ptr<Platform::Resource> Load(Platform::ResourceKind kind, std::string_view format,
                                                    std::span<const std::string_view> names, int32_t value);

    // The cached result of e, loading it first when e was never asked for. The
    // cache is made at the first load and an entry is never replaced, so a row
    // that loaded nothing stays without resource and is never loaded again.
    template <Platform::ResourceKind Kind, class E>
    static CatalogueResult<Kind> Get(std::unique_ptr<std::unordered_map<E, CatalogueResult<Kind>>>& cache,
                                     E e, std::string_view format, std::span<const std::string_view> names) {
        if (!cache) cache = std::make_unique<std::unordered_map<E, CatalogueResult<Kind>>>();
        if (auto hit = cache->find(e); hit != cache->end()) return hit->second;
        std::shared_ptr<Platform::Resource> loaded = Load(Kind, format, names, static_cast<int32_t>(e));
        using T = typename CatalogueResource<Kind>::Type;
        CatalogueResult<Kind> typed;
        if constexpr (std::is_same_v<T, Platform::Resource>)
            typed = std::move(loaded);
        else
            typed = std::dynamic_pointer_cast<T>(std::move(loaded));  // a reader's stray class is nothing
        return cache->emplace(e, std::move(typed)).first->second;
    }
};

}  // namespace Kiro::R
