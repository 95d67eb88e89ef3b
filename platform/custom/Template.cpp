/*
 * Turns a JSON document into a tree of TemplateNode values, checking its shape on the way and
 * stopping at the first mistake. Parse hands the document to a Parser, whose Node fills one node,
 * calls itself for the children and leaves transforms and components to helpers. A refusal goes
 * through Fail, which writes the shared error text and returns false, and that false travels up
 * until Parse returns null. Members left out keep the defaults of the node, while unknown members
 * are errors.
 */
#include "platform/interface/Template.h"

#include <string_view>

namespace Platform {
namespace {

using Json = nlohmann::ordered_json;

// Deeper trees than this are refused rather than risk the stack on a damaged file.
constexpr int kMaxDepth = 256;

class Parser {
public:
    Parser(const std::string& path, std::string& error) : _path(path), _error(error) {}

    bool Node(const Json& json, TemplateNode& node, const std::string& where, int depth) {
        // The root has depth 0, so a node at depth 256 is still read and one at 257 is refused
        // before anything in it is looked at.
        if (depth > kMaxDepth) return Fail(where, "the tree is nested too deeply");
        if (!json.is_object()) return Fail(where, "an object must be a JSON object");
        // The name is looked up ahead of the other members, wherever it stands in the object,
        // because the error messages for those members need it.
        const auto name = json.find("name");
        if (name == json.end() || !name->is_string()) return Fail(where, "\"name\" (a string) is required");
        node.Name = name->get<std::string>();
        // Builds the trail shown in errors: a child Panel of Root gives 'Root' > 'Panel'. The root
        // gets an empty where and so starts the trail.
        const std::string here = where.empty() ? "'" + node.Name + "'" : where + " > '" + node.Name + "'";
        for (const auto& [key, value] : json.items()) {
            if (key == "name") continue;
            if (key == "active") {
                if (!value.is_boolean()) return Fail(here, "\"active\" must be true or false");
                node.Active = value.get<bool>();
            } else if (key == "transform") {
                if (!Transform(value, node, here)) return false;
            } else if (key == "components") {
                if (!Components(value, node, here)) return false;
            } else if (key == "children") {
                if (!value.is_array()) return Fail(here, "\"children\" must be an array");
                // The list gets its full size before any child is read, so the reference passed
                // down to each child stays valid during the recursion. Children keep the order of
                // the array.
                node.Children.resize(value.size());
                for (size_t i = 0; i < value.size(); ++i) {
                    if (!Node(value[i], node.Children[i], here, depth + 1)) return false;
                }
            } else {
                // A misspelled member stops the parse here instead of silently leaving a default
                // in place.
                return Fail(here, "unknown member \"" + key + "\"");
            }
        }
        return true;
    }

private:
    // Returns false in every case so that callers can write return Fail(...). With an empty where,
    // as for a root without a name, the " at " part is left out.
    bool Fail(const std::string& where, const std::string& what) {
        _error = "Template '" + _path + "'" + (where.empty() ? "" : " at " + where) + ": " + what;
        return false;
    }

    // Accepts an array of exactly count numbers, whole or fractional, and out must have room for
    // that many. It sets no error, which lets a caller try another length first. On false, out may
    // already hold some of the values.
    static bool Numbers(const Json& value, size_t count, float* out) {
        if (!value.is_array() || value.size() != count) return false;
        for (size_t i = 0; i < count; ++i) {
            if (!value[i].is_number()) return false;
            out[i] = value[i].get<float>();
        }
        return true;
    }

    bool Vector(const Json& value, Vector2& out, const std::string& where, const std::string& key) {
        float v[2];
        if (!Numbers(value, 2, v)) return Fail(where, "\"" + key + "\" must be [x, y]");
        out = {v[0], v[1]};
        return true;
    }

    // Fills only the fields whose keys are present. Unlike Numbers, Vector reports its own error,
    // so its false can be returned as it is.
    bool Transform(const Json& json, TemplateNode& node, const std::string& where) {
        if (!json.is_object()) return Fail(where, "\"transform\" must be an object");
        for (const auto& [key, value] : json.items()) {
            float v[3] = {0, 0, 0};
            if (key == "anchorMin") {
                if (!Vector(value, node.AnchorMin, where, key)) return false;
            } else if (key == "anchorMax") {
                if (!Vector(value, node.AnchorMax, where, key)) return false;
            } else if (key == "pivot") {
                if (!Vector(value, node.Pivot, where, key)) return false;
            } else if (key == "sizeDelta") {
                if (!Vector(value, node.SizeDelta, where, key)) return false;
            } else if (key == "anchoredPosition") {
                if (!Vector(value, node.AnchoredPosition, where, key)) return false;
            } else if (key == "z") {
                if (!value.is_number()) return Fail(where, "\"z\" must be a number");
                node.Z = value.get<float>();
            } else if (key == "scale") {
                // A flat object is usually scaled on x and y only.
                if (Numbers(value, 2, v)) {
                    // Two numbers leave depth unscaled: [2, 3] becomes (2, 3, 1). The wrong length
                    // is refused before v is written, so trying 2 and then 3 does not mix values.
                    node.Scale = {v[0], v[1], 1};
                } else if (Numbers(value, 3, v)) {
                    node.Scale = {v[0], v[1], v[2]};
                } else {
                    return Fail(where, "\"scale\" must be [x, y] or [x, y, z]");
                }
            } else if (key == "rotation") {
                // A flat turn is one angle about z.
                if (value.is_number()) {
                    // A single 90 becomes (0, 0, 90), the same as writing [0, 0, 90].
                    node.Rotation = {0, 0, value.get<float>()};
                } else if (Numbers(value, 3, v)) {
                    node.Rotation = {v[0], v[1], v[2]};
                } else {
                    return Fail(where, "\"rotation\" must be degrees about z or [x, y, z]");
                }
            } else {
                return Fail(where, "unknown transform member \"" + key + "\"");
            }
        }
        return true;
    }

    // Components are appended in array order, and the same type may appear more than once. The
    // contents of "properties" are copied as JSON without a check of the single values.
    bool Components(const Json& json, TemplateNode& node, const std::string& where) {
        if (!json.is_array()) return Fail(where, "\"components\" must be an array");
        for (size_t i = 0; i < json.size(); ++i) {
            const Json& entry = json[i];
            // The index counts from 0, so the first component of Root is reported as 'Root'
            // component 0.
            const std::string here = where + " component " + std::to_string(i);
            if (!entry.is_object()) return Fail(here, "a component must be a JSON object");
            TemplateComponent component;
            bool hasType = false;
            for (const auto& [key, value] : entry.items()) {
                if (key == "type") {
                    if (!value.is_string() || value.get<std::string>().empty()) {
                        return Fail(here, "\"type\" must be a non-empty string");
                    }
                    component.Type = value.get<std::string>();
                    hasType = true;
                } else if (key == "enabled") {
                    if (!value.is_boolean()) return Fail(here, "\"enabled\" must be true or false");
                    component.Enabled = value.get<bool>();
                } else if (key == "properties") {
                    if (!value.is_object()) return Fail(here, "\"properties\" must be an object");
                    component.Properties = value;
                } else {
                    return Fail(here, "unknown component member \"" + key + "\"");
                }
            }
            // Members may come in any order, so a missing type is known only after the whole entry
            // has been read.
            if (!hasType) return Fail(here, "\"type\" is required");
            node.Components.push_back(std::move(component));
        }
        return true;
    }

    // Both members refer to the arguments of Parse, so a Parser must not outlive that call.
    const std::string& _path;
    std::string& _error;
};

}  // namespace

// The tree is built in a local root, so a refused document leaves no half-filled template behind.
// On success error is emptied, even if it held older text. The path is moved into the template
// only after the parser, which refers to it, has finished.
std::shared_ptr<Template> Template::Parse(std::string path, const nlohmann::ordered_json& document,
                                          std::string& error) {
    TemplateNode root;
    Parser parser(path, error);
    if (!parser.Node(document, root, std::string(), 0)) return nullptr;
    error.clear();
    return std::make_shared<Template>(std::move(path), std::move(root));
}

}  // namespace Platform
