#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/interface/Resource.h"
#include "platform/interface/Vector2.h"
#include "platform/interface/Vector3.h"

namespace Platform {

// A stored scene tree that `Scene::Instantiate` copies into the scene.
//
// File format (a "*.template.json" file of the resource pack): one JSON object
// per scene object, the file's top level being the root.
//
//   {
//     "name": "GameTitle__VG",              required, a string
//     "active": true,                       own active flag; default true
//     "transform": {                        every member optional; defaults shown
//       "anchorMin": [0.5, 0.5],            fractions of the parent's rectangle
//       "anchorMax": [0.5, 0.5],
//       "pivot": [0.5, 0.5],                fractions of the object's own rectangle
//       "sizeDelta": [0, 0],
//       "anchoredPosition": [0, 0],
//       "z": 0,                             local z, apart from the layout
//       "scale": [1, 1, 1],                 or [x, y] with z 1
//       "rotation": [0, 0, 0]               Euler degrees (about z, then x, then y),
//     },                                    or one number: degrees about z
//     "components": [                       attached in this order
//       { "type": "UIButtonControl",        a name known to the ComponentRegistry
//         "enabled": true,                  default true
//         "properties": { ... } }           any JSON object, read by the component's
//     ],                                    LoadProperties; default {}
//     "children": [ { ... }, ... ]          in sibling order
//   }
//
// Inside "properties", a value read as an object reference is a path of names
// from the template's root: "" is the root itself, "Panel/Ok" a grandchild. It is
// resolved in the new copy, so a component can point at any object of its tree.
//
// Any other member is an error and the template does not load: a misspelt
// "children" would otherwise drop a whole subtree without a word. A component
// type that no factory knows is not an error of the file: instantiation logs it,
// skips that component and makes the rest.
struct TemplateComponent {
    std::string Type;
    bool Enabled = true;
    nlohmann::ordered_json Properties = nlohmann::ordered_json::object();
};

struct TemplateNode {
    std::string Name;
    bool Active = true;
    Vector2 AnchorMin{0.5f, 0.5f};
    Vector2 AnchorMax{0.5f, 0.5f};
    Vector2 Pivot{0.5f, 0.5f};
    Vector2 SizeDelta{0, 0};
    Vector2 AnchoredPosition{0, 0};
    float Z = 0;
    Vector3 Scale{1, 1, 1};
    Vector3 Rotation{0, 0, 0};
    std::vector<TemplateComponent> Components;
    std::vector<TemplateNode> Children;
};

class Template final : public Resource {
public:
    static constexpr ResourceKind StaticKind = ResourceKind::Template;

    Template(std::string path, TemplateNode root)
        : Resource(StaticKind, std::move(path)), _root(std::move(root)) {}

    // Reads the format above. Null, with `error` saying what and where, when the
    // document does not follow it.
    static std::shared_ptr<Template> Parse(std::string path, const nlohmann::ordered_json& document,
                                           std::string& error);

    const TemplateNode& Root() const { return _root; }

private:
    TemplateNode _root;
};

}  // namespace Platform
