#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/interface/Component.h"
#include "platform/interface/LiveObject.h"
#include "platform/interface/RectTransform.h"
#include "platform/interface/Ref.h"

namespace Platform {

class Scene;

// A named scene object: a place in the hierarchy (children in a stable order),
// a rectangle transform, an own active flag and components. Objects are made and
// destroyed through their scene; the pointers handed out stay valid until the
// object is destroyed, so anything kept longer is kept as a `Ref<GameObject>`.
class GameObject final : public LiveObject {
public:
    ~GameObject() override;

    // A new empty object under `parent`, or at the root of the active scene.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // The first object of the active scene with that exact name that is active in
    // the hierarchy, searching depth first in sibling order; null when there is none.
    static GameObject* Find(std::string_view name);

    Scene& OwnerScene() const { return *_scene; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    RectTransform& Transform() { return _transform; }
    const RectTransform& Transform() const { return _transform; }

    // Hierarchy.
    GameObject* Parent() const { return _parent; }
    // Moves the object to the end of `parent`'s children (null: to the scene's root).
    // Keeping the world position keeps world position, rotation and scale; otherwise
    // the local values are kept. Refused (and logged) when it would make a cycle or
    // cross scenes.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    size_t ChildCount() const { return _children.size(); }
    GameObject* Child(size_t index) const {
        return index < _children.size() ? _children[index].get() : nullptr;
    }
    // A descendant by name or by path of names ("Panel/Ok"), inactive ones included.
    GameObject* FindChild(std::string_view path) const;
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<size_t>(-1)); }
    // Strictly below `ancestor` (an object is not its own descendant).
    bool IsDescendantOf(const GameObject& ancestor) const;
    // "Root/Panel/Ok": for messages.
    std::string HierarchyPath() const;

    // Activation. Active in the hierarchy = own flag and every parent's.
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    // Destroy was asked for this object or one above it.
    bool IsDestroying() const { return _destroying; }

    // Components. AddComponent runs the new component's Awake (and OnEnable when the
    // object is active) before it returns; it returns null only when that Awake
    // destroyed the component again.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    // Made by type name through the component registry; null (and an error logged)
    // when no component of that name is registered.
    Component* AddComponent(std::string_view typeName);

    template <class T>
    T* GetComponent() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    // This object's first T, else its children's, depth first; only on objects
    // active in the hierarchy unless `includeInactive`.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    size_t ComponentCount() const { return _components.size(); }
    Component* ComponentAt(size_t index) const {
        return index < _components.size() ? _components[index].get() : nullptr;
    }

private:
    friend class Scene;
    friend class RectTransform;

    GameObject(Scene& scene, std::string name);
    Component* AttachAndAwake(std::unique_ptr<Component> component);
    bool Live(const Component& c) const;

    Scene* _scene;
    std::string _name;
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    RectTransform _transform;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyQueued = false;
    // Destroy was asked for this object or an ancestor (cached down the tree).
    bool _destroying = false;
    bool _destroyingNow = false;
    bool _destroyNotified = false;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T> needs T derived from Component");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    Ref<Component> added(AttachAndAwake(std::move(owned)));
    return static_cast<T*>(added.Get());
}

inline bool GameObject::Live(const Component& c) const {
    return !c._destroyed;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : _components) {
        if (!Live(*c)) continue;
        if (T* typed = dynamic_cast<T*>(c.get())) return typed;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : _components) {
        if (!Live(*c)) continue;
        if (T* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : _children) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    GetComponents<T>(out);
    for (const auto& child : _children) child->GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->_parent) {
        if (T* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace Platform
