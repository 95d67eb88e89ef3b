/*
 * Reads typed values out of the JSON properties of one template component. The getters share Find
 * for the lookup and Complain for logging a value of the wrong kind, and a bad value never stops
 * the caller: it gets the fallback, a null object or an empty list. A missing key gives the same
 * result without a log line. Object references are paths that Resolve looks up from the root
 * object.
 */
#include "platform/interface/TemplateProperties.h"

#include <limits>
#include <string>

#include "platform/interface/JsonNumbers.h"
#include "platform/interface/PlatformLog.h"

namespace Platform {

// Gives a pointer into _values, not a copy, so it must not be kept beyond a change to them. Values
// that are not an object act as if they had no keys.
const nlohmann::ordered_json* TemplateProperties::Find(std::string_view key) const {
    if (!_values.is_object()) return nullptr;
    const auto it = _values.find(std::string(key));
    return it == _values.end() ? nullptr : &*it;
}

void TemplateProperties::Complain(std::string_view key, std::string_view problem) const {
    std::string line = "Template '";
    line.append(_templatePath).append("': property '").append(key).append("' of ").append(_componentType);
    line.append(" on '").append(_objectPath).append("' ").append(problem);
    Log(LogSeverity::Error, line);
}

// A key whose value is JSON null counts as present.
bool TemplateProperties::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

bool TemplateProperties::GetBool(std::string_view key, bool fallback) const {
    const auto* v = Find(key);
    if (!v) return fallback;
    if (!v->is_boolean()) {
        Complain(key, "is not true or false");
        return fallback;
    }
    return v->get<bool>();
}

int32_t TemplateProperties::GetInt(std::string_view key, int32_t fallback) const {
    const auto* v = Find(key);
    if (!v) return fallback;
    // Anything JsonInt32 gives no number for is logged and replaced by the fallback, not cut down
    // to fit.
    if (const std::optional<int32_t> number = JsonInt32(*v)) return *number;
    Complain(key, "is not a 32-bit whole number");
    return fallback;
}

float TemplateProperties::GetFloat(std::string_view key, float fallback) const {
    const auto* v = Find(key);
    if (!v) return fallback;
    if (!v->is_number()) {
        Complain(key, "is not a number");
        return fallback;
    }
    return v->get<float>();
}

std::string TemplateProperties::GetString(std::string_view key, std::string fallback) const {
    const auto* v = Find(key);
    if (!v) return fallback;
    if (!v->is_string()) {
        Complain(key, "is not a string");
        return fallback;
    }
    return v->get<std::string>();
}

Vector2 TemplateProperties::GetVector2(std::string_view key, Vector2 fallback) const {
    const auto* v = Find(key);
    if (!v) return fallback;
    // The size is tested before the elements are read, since indexing a const JSON array past its
    // end is not allowed.
    if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number()) {
        Complain(key, "is not [x, y]");
        return fallback;
    }
    return {(*v)[0].get<float>(), (*v)[1].get<float>()};
}

Vector3 TemplateProperties::GetVector3(std::string_view key, Vector3 fallback) const {
    const auto* v = Find(key);
    if (!v) return fallback;
    const bool ok = v->is_array() && (v->size() == 2 || v->size() == 3) && (*v)[0].is_number() &&
                    (*v)[1].is_number() && (v->size() == 2 || (*v)[2].is_number());
    if (!ok) {
        Complain(key, "is not [x, y] or [x, y, z]");
        return fallback;
    }
    // A missing third number means z is 0, so [4, 5] gives (4, 5, 0). The fallback's z is not used
    // for it.
    return {(*v)[0].get<float>(), (*v)[1].get<float>(), v->size() == 3 ? (*v)[2].get<float>() : 0.0f};
}

GameObject* TemplateProperties::Resolve(std::string_view path) const {
    GameObject* root = _root.Get();
    if (!root) return nullptr;
    // The empty path stands for the root itself; other paths are searched for from there.
    return path.empty() ? root : root->FindChild(path);
}

GameObject* TemplateProperties::ResolveOrComplain(std::string_view key,
                                                  const nlohmann::ordered_json& value) const {
    if (!value.is_string()) {
        Complain(key, "is not an object path");
        return nullptr;
    }
    const std::string path = value.get<std::string>();
    GameObject* object = Resolve(path);
    // This is also logged when the root object is gone, because Resolve returns null in both
    // cases.
    if (!object) Complain(key, "names no object of the template: '" + path + "'");
    return object;
}

GameObject* TemplateProperties::GetObject(std::string_view key) const {
    const auto* v = Find(key);
    // An explicit null is a valid way to say "no object" and is not logged.
    if (!v || v->is_null()) return nullptr;
    return ResolveOrComplain(key, *v);
}

std::vector<GameObject*> TemplateProperties::GetObjects(std::string_view key) const {
    std::vector<GameObject*> out;
    const auto* v = Find(key);
    if (!v) return out;
    if (!v->is_array()) {
        Complain(key, "is not a list of object paths");
        return out;
    }
    // Null and unresolved entries keep their place as null pointers, so out[i] matches entry i of
    // the list and callers must check each pointer.
    for (const auto& entry : *v) out.push_back(entry.is_null() ? nullptr : ResolveOrComplain(key, entry));
    return out;
}

}  // namespace Platform
