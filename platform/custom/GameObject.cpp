/*
 * Keeps a scene's objects in a tree and attaches components to them. An object with a parent sits
 * in the parent's _children, one without in the scene's _roots, and the unique_ptr in that list
 * owns it; _parent is just the way back up. Creation, detaching, destruction marks, activation and
 * component start-up are handed to the scene, so the methods here mainly check the request, edit
 * the lists and then tell the scene.
 */
#include "platform/interface/GameObject.h"

#include <algorithm>

#include "platform/interface/ComponentRegistry.h"
#include "platform/interface/PlatformLog.h"
#include "platform/interface/Scene.h"

namespace Platform {

GameObject::GameObject(Scene& scene, std::string name)
    : _scene(&scene), _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    // A child is created in its parent's scene, even when another scene is active.
    Scene& scene = parent ? parent->OwnerScene() : Scene::Active();
    return scene.CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name) {
    return Scene::Active().Find(name);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // The refusals come before anything is changed, so a rejected move leaves both lists and the
    // pose as they were.
    if (_destroyingNow) {
        Log(LogSeverity::Error, "SetParent: '" + HierarchyPath() + "' is being destroyed and cannot move");
        return;
    }
    if (parent && parent->_scene != _scene) {
        Log(LogSeverity::Error, "SetParent: '" + parent->HierarchyPath() +
                                    "' belongs to another scene than '" + HierarchyPath() + "'");
        return;
    }
    // IsDescendantOf starts at the parent and so is false for the object itself; the separate test
    // catches an object made its own parent.
    if (parent && (parent == this || parent->IsDescendantOf(*this))) {
        Log(LogSeverity::Error, "SetParent: '" + parent->HierarchyPath() + "' lies inside '" +
                                    HierarchyPath() + "'; a cycle is refused");
        return;
    }
    struct World {
        Vector3 Position;
        Quaternion Rotation;
        Vector3 Scale;
    };
    // Read while the old parent is still in place, because the same getters would answer relative
    // to the new parent afterwards.
    const World world{_transform.Position(), _transform.Rotation(), _transform.LossyScale()};

    std::unique_ptr<GameObject> self = _scene->Detach(*this);
    _parent = parent;
    (parent ? parent->_children : _scene->_roots).push_back(std::move(self));

    if (worldPositionStays) {
        _transform.SetRotation(world.Rotation);
        // A zero scale above cannot be divided out; that axis keeps its local scale.
        const Vector3 above = parent ? parent->_transform.LossyScale() : Vector3::One();
        const Vector3 local = _transform.LocalScale();
        // Divides out the scale above: world scale 6 under a parent of scale 2 gives local scale
        // 3.
        _transform.SetLocalScale({above.X != 0 ? world.Scale.X / above.X : local.X,
                                  above.Y != 0 ? world.Scale.Y / above.Y : local.Y,
                                  above.Z != 0 ? world.Scale.Z / above.Z : local.Z});
        _transform.SetPosition(world.Position);
    }
    // Worked out afresh for the new place: true if this object was queued itself or the new parent
    // is marked.
    _scene->MarkDestroying(*this, _destroyQueued || (parent && parent->_destroying));
    _scene->ApplyActivation(*this);
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* current = this;
    while (current) {
        const size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        // Empty segments fail the lookup, so "", "/a", "a/" and "a//b" all give null.
        if (segment.empty()) return nullptr;
        const GameObject* next = nullptr;
        for (const auto& child : current->_children) {
            // The first child of that name is taken, with no going back: if two are called "a" and
            // just the second holds "b", "a/b" is not found.
            if (child->_name == segment) {
                next = child.get();
                break;
            }
        }
        if (slash == std::string_view::npos) return const_cast<GameObject*>(next);
        current = next;
        path.remove_prefix(slash + 1);
    }
    return nullptr;
}

size_t GameObject::SiblingIndex() const {
    const auto& siblings = _parent ? _parent->_children : _scene->_roots;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return i;
    }
    return 0;
}

void GameObject::SetSiblingIndex(size_t index) {
    auto& siblings = _parent ? _parent->_children : _scene->_roots;
    const size_t from = SiblingIndex();
    // Too large an index means last place. The subtraction relies on this object being in the
    // list, so size() is at least 1.
    const size_t to = std::min(index, siblings.size() - 1);
    if (from < to) {
        // Shifts the objects in between and keeps their order: moving A from 0 to 2 turns A B C D
        // into B C A D.
        std::rotate(siblings.begin() + from, siblings.begin() + from + 1, siblings.begin() + to + 1);
    } else if (to < from) {
        std::rotate(siblings.begin() + to, siblings.begin() + from, siblings.begin() + from + 1);
    }
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* o = _parent; o; o = o->_parent) {
        if (o == &ancestor) return true;
    }
    return false;
}

std::string GameObject::HierarchyPath() const {
    std::string path = _name;
    for (const GameObject* o = _parent; o; o = o->_parent) path = o->_name + "/" + path;
    return path;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    _scene->ApplyActivation(*this);
}

Component* GameObject::AddComponent(std::string_view typeName) {
    std::unique_ptr<Component> made = ComponentRegistry::Process().Create(typeName);
    if (!made) {
        Log(LogSeverity::Error, "AddComponent: no component type '" + std::string(typeName) +
                                    "' is registered (object '" + HierarchyPath() + "')");
        return nullptr;
    }
    return AttachAndAwake(std::move(made));
}

Component* GameObject::AttachAndAwake(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->_owner = this;
    _components.push_back(std::move(component));
    _scene->Register(*raw);
    // Awaken may end with the component destroyed, so from here on it is checked through the Ref
    // before raw is used again.
    Ref<Component> added(raw);
    _scene->Awaken(*raw);
    if (added) _scene->SyncEnabled(*raw);
    return added.Get();
}

}  // namespace Platform
