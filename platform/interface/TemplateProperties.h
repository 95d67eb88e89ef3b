#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/interface/GameObject.h"
#include "platform/interface/Ref.h"
#include "platform/interface/Vector2.h"
#include "platform/interface/Vector3.h"

namespace Platform {

// The "properties" of one component in a template, as its LoadProperties sees
// them while the template is being copied. A missing key gives the fallback; a
// value of the wrong type gives the fallback too and logs an error that names the
// template, the object, the component and the key, so a broken template shows
// where it is broken without stopping the copy.
class TemplateProperties {
public:
    TemplateProperties(const nlohmann::ordered_json& values, std::string_view templatePath,
                       std::string_view objectPath, std::string_view componentType, Ref<GameObject> root)
        : _values(values),
          _templatePath(templatePath),
          _objectPath(objectPath),
          _componentType(componentType),
          _root(root) {}

    bool Has(std::string_view key) const;
    bool GetBool(std::string_view key, bool fallback = false) const;
    int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;
    Vector2 GetVector2(std::string_view key, Vector2 fallback = {}) const;
    Vector3 GetVector3(std::string_view key, Vector3 fallback = {}) const;

    // Object references: path strings from the template's root (see Template.h).
    // An absent key gives null quietly; a path that names nothing gives null and an error.
    GameObject* GetObject(std::string_view key) const;
    // The list under `key`, one entry per path; unresolved entries are null, so
    // positions in the list keep their meaning.
    std::vector<GameObject*> GetObjects(std::string_view key) const;
    template <class T>
    T* GetComponent(std::string_view key) const;
    template <class T>
    std::vector<T*> GetComponents(std::string_view key) const;

    // Everything else: the raw JSON object.
    const nlohmann::ordered_json& Json() const { return _values; }
    // Resolves one path from the template's root; null when it names nothing.
    GameObject* Resolve(std::string_view path) const;
    // Logs a problem with the value under `key` the way the getters do, naming
    // the template, the object and the component: for readers of values the
    // getters do not cover (colours, names of enumerations).
    void Report(std::string_view key, std::string_view problem) const { Complain(key, problem); }

private:
    const nlohmann::ordered_json* Find(std::string_view key) const;
    void Complain(std::string_view key, std::string_view problem) const;
    GameObject* ResolveOrComplain(std::string_view key, const nlohmann::ordered_json& value) const;

    const nlohmann::ordered_json& _values;
    std::string_view _templatePath;
    std::string_view _objectPath;
    std::string_view _componentType;
    Ref<GameObject> _root;
};

template <class T>
T* TemplateProperties::GetComponent(std::string_view key) const {
    GameObject* object = GetObject(key);
    if (!object) return nullptr;
    T* component = object->GetComponent<T>();
    if (!component) Complain(key, "names an object without the wanted component");
    return component;
}

template <class T>
std::vector<T*> TemplateProperties::GetComponents(std::string_view key) const {
    std::vector<T*> out;
    for (GameObject* object : GetObjects(key)) {
        T* component = object ? object->GetComponent<T>() : nullptr;
        if (object && !component) Complain(key, "names an object without the wanted component");
        out.push_back(component);
    }
    return out;
}

}  // namespace Platform
