#pragma once

#include <string>
#include <string_view>

#include "tools/interface/TableFeature.h"

namespace Kiro::Tools {

// The typed loader of a resource catalogue table K::R::<Bundle>::<Class>: the
// path format of the table's folder, the loader Get<Kind>(E) of the extension
// class, and its cache, a map from row to what the row loaded (also nothing).
//
// A table asks for it with two settings, the rest follows from the layout of
// the packaged resources:
//   resource-module   = Collection | SpriteEffect | ViewGroup
//   resource-contents = Sounds | Fonts | Materials | Prefabs | Textures | Sprites | AnimationClips
// A folder kind (Sounds, Textures, Sprites, AnimationClips) has one table per
// sub-folder, named after it; a flat kind one table named after the contents
// (Prefabs__SP and Prefabs__VG for the templates of the sprite-effect and
// view-group modules). Settings written to be checked against that rule:
//   resource-path  = the path format, "R/<Bundle>/<Module>/<Contents>_<Module>/[<Folder>/]{0}"
//   resource-cache = the cache's name: <Folder>Dic, or <first row>Dic for a flat kind
// And, to make the extension class with its loader findable by name:
//   interface-assembly = the assembly it is registered in
class LoaderFeature final : public TableFeature {
public:
    explicit LoaderFeature(const TableDefinition& table);

    // Whether a table names any of the settings above.
    static bool Wanted(const TableDefinition& table);
    static bool IsSetting(std::string_view key);

    void FacadeIncludes(std::vector<std::string>& includes) const override;
    void ExtensionDeclarations(CodeText& out) const override;
    void ExtensionDefinitions(CodeText& out) const override;
    void Registrations(std::vector<RegisteredClass>& classes) const override;
    void Check(std::vector<std::string>& errors) const override;

    // What the table's layout gives; empty when its settings do not hold together.
    std::string PathFormat() const;
    std::string CacheName() const;
    std::string LoaderName() const;

    // One kind of contents of one module of the packaged resources.
    struct Layout {
        std::string_view Module;
        std::string_view Contents;  // also the word of the path
        bool Folder;                // one table per sub-folder, named after it
        std::string_view FlatName;  // the table of a flat kind
        std::string_view Loader;    // the loader of the extension class
        std::string_view Kind;      // the platform's resource kind
        std::string_view Result;    // what the loader gives, in words
    };

private:
    const std::string* Setting(const char* key) const;
    std::string Type() const;  // the loader's result type

    const TableDefinition& _table;
    const Layout* _layout = nullptr;
};

}  // namespace Kiro::Tools
