/*
 * Runs a tree of game objects and the callbacks of their components, from creation through the
 * frame walks to destruction. Objects are owned by their parent's child list or by _roots, while
 * _components and _pendingStart hold only Refs, which read as null once a component is gone. A
 * component is registered, awoken, told OnEnable, started by RunStart and then reached by the
 * other walks. Destroy only flags and queues; FlushDestroyed later hands the queue to
 * DestroyImmediate, which tells and frees. Callbacks may re-enter the scene, so the loops that
 * call them run over separate lists, not the owning ones.
 */
#include "platform/interface/Scene.h"

#include <algorithm>
#include <typeinfo>

#include "platform/interface/ComponentRegistry.h"
#include "platform/interface/FrameDriver.h"
#include "platform/interface/GuardedCall.h"
#include "platform/interface/PlatformLog.h"
#include "platform/interface/ResourceLoader.h"
#include "platform/interface/Template.h"
#include "platform/interface/TemplateProperties.h"

namespace Platform {
namespace {

// Null means that no scene is installed, in which case Active falls back to the process scene.
Scene*& InstalledScene() {
    static Scene* installed = nullptr;
    return installed;
}

// Never destroyed: at process exit nothing is told OnDestroy in an order no one chose.
Scene& ProcessScene() {
    static Scene* scene = new Scene();
    return *scene;
}

}  // namespace

// Remembers one component from BuildFromTemplate for the later passes of Instantiate. Made is a
// Ref because another component's callback may destroy it in between. Source points into the
// template, so the template has to outlive the whole call.
struct Scene::MadeComponent {
    Ref<Component> Made;
    const TemplateComponent* Source;
    std::string ObjectPath;
};

// Borrows a list from the pool and grows the pool only when nesting goes deeper than before: with
// two lists in use and two in the pool, a third is added and the count becomes 3. _list points
// into the pool, so growth must not move the elements already there.
Scene::Scratch::Scratch(Scene& scene) : _scene(scene) {
    if (scene._scratchInUse == scene._scratchPool.size()) scene._scratchPool.emplace_back();
    _list = &scene._scratchPool[scene._scratchInUse++];
    _list->clear();
}

// Giving back only lowers the count, so Scratches must end in the reverse order of their making,
// as scoped locals do.
Scene::Scratch::~Scratch() {
    _list->clear();
    --_scene._scratchInUse;
}

Scene::Scene() = default;

Scene::~Scene() {
    DestroyAllImmediate();
    // Without this, Active would go on returning a scene that no longer exists.
    if (InstalledScene() == this) InstalledScene() = nullptr;
}

Scene& Scene::Active() {
    Scene* installed = InstalledScene();
    return installed ? *installed : ProcessScene();
}

// The result is never null: with nothing installed it is the process scene. Handing it back to a
// later call restores the earlier state, and null uninstalls. The scene is not owned by the slot.
Scene* Scene::SetActive(Scene* scene) {
    Scene* previous = &Active();
    InstalledScene() = scene;
    return previous;
}

// Makes an active-by-inheritance object under the parent, or a root when the parent is null. The
// scene keeps ownership and the caller gets a plain pointer. A parent from another scene is
// refused with null, since one tree must not span two scenes.
GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    if (parent && parent->_scene != this) {
        Log(LogSeverity::Error, "CreateObject: the parent '" + parent->HierarchyPath() + "' of '" + name +
                                    "' belongs to another scene");
        return nullptr;
    }
    std::unique_ptr<GameObject> made(new GameObject(*this, std::move(name)));
    GameObject* raw = made.get();
    if (parent) {
        raw->_parent = parent;
        raw->_activeInHierarchy = parent->_activeInHierarchy;
        // A child added to a dying parent is dying from the start, so Walk and RunStart pass over
        // its components.
        raw->_destroying = parent->_destroying;
        parent->_children.push_back(std::move(made));
    } else {
        _roots.push_back(std::move(made));
    }
    return raw;
}

// Searches depth first and returns the first match, a parent before its children and an earlier
// sibling's whole subtree before the next sibling. Inactive objects hide everything below them. An
// object merely queued by Destroy is still found; one already being torn down is not.
GameObject* Scene::Find(std::string_view name) const {
    struct Search {
        static GameObject* In(const std::vector<std::unique_ptr<GameObject>>& objects,
                              std::string_view name) {
            for (const auto& object : objects) {
                if (!object->_activeInHierarchy || object->_destroyingNow) continue;
                if (object->_name == name) return object.get();
                if (GameObject* found = In(object->_children, name)) return found;
            }
            return nullptr;
        }
    };
    return Search::In(_roots, name);
}

size_t Scene::ComponentCount() const {
    size_t count = 0;
    for (const Ref<Component>& ref : _components) {
        const Component* c = ref.Get();
        // Between OnDestroy and the freeing of its memory a component still has a live Ref, so the
        // flag is tested as well.
        if (c && !c->_destroyed) ++count;
    }
    return count;
}

// ---- components: attach, awake, enable ------------------------------------------------------------

void Scene::Register(Component& component) {
    _components.emplace_back(&component);
    // Registration alone starts nothing: RunStart keeps the component waiting here until it is
    // awake, active and enabled.
    _pendingStart.emplace_back(&component);
}

void Scene::Awaken(Component& component) {
    // Set before the callback, so an activation change made inside Awake already counts this
    // component as awake.
    component._awoken = true;
    GuardedCall(typeid(component), "Awake", [&] { component.Awake(); });
}

// Brings what the component was last told in line with its present state. It may be called at any
// time and as often as wanted: if nothing changed since the last notice, it does nothing, so
// OnEnable and OnDisable strictly alternate.
void Scene::SyncEnabled(Component& component) {
    const bool wanted = component._awoken && !component.IsDestroying() && component.IsActiveAndEnabled();
    if (wanted == component._enableNotified) return;
    // Recorded before the callback runs. If OnEnable deactivates its own object, the nested call
    // sees true against a wanted false and sends OnDisable; recorded afterwards, that notice would
    // be lost.
    component._enableNotified = wanted;
    if (wanted) {
        GuardedCall(typeid(component), "OnEnable", [&] { component.OnEnable(); });
    } else {
        GuardedCall(typeid(component), "OnDisable", [&] { component.OnDisable(); });
    }
}

// Recomputes the inherited flag down the tree and only gathers the affected components. No
// callback runs here, so the tree cannot change under the recursion.
void Scene::RefreshHierarchy(GameObject& object, ComponentList& changed) {
    const bool active = object._activeSelf && (!object._parent || object._parent->_activeInHierarchy);
    // An unchanged object ends the descent, because its children depend on nothing above it but
    // this flag. Switching off a parent thus skips a child that was already off by its own
    // _activeSelf, along with all below it.
    if (active == object._activeInHierarchy) return;
    object._activeInHierarchy = active;
    for (const auto& c : object._components) changed.emplace_back(c.get());
    for (const auto& child : object._children) RefreshHierarchy(*child, changed);
}

void Scene::ApplyActivation(GameObject& object) {
    Scratch changed(*this);
    RefreshHierarchy(object, changed.List());
    // Each component is told by its own current state, so a callback that flips
    // activation again cannot make OnEnable and OnDisable run out of turn.
    for (const Ref<Component>& ref : changed.List()) {
        if (Component* c = ref.Get()) SyncEnabled(*c);
    }
}

// ---- the frame walks ------------------------------------------------------------------------------

void Scene::PurgeDead() {
    // Refs go null when their components are freed; the dirty flag spares the scan in frames where
    // nothing was destroyed.
    if (!_componentsDirty) return;
    std::erase_if(_components, [](const Ref<Component>& ref) { return !ref; });
    _componentsDirty = false;
}

// Calls one callback on each eligible component in order of registration. The snapshot keeps
// components made during the walk out of it, and lets a callback start another walk or destroy
// things without disturbing this loop. needsStart holds back components whose Start has not run
// yet.
template <class F>
void Scene::Walk(const char* callback, bool needsStart, F&& call) {
    PurgeDead();
    Scratch snapshot(*this);
    ComponentList& list = snapshot.List();
    list.assign(_components.begin(), _components.end());
    for (const Ref<Component>& ref : list) {
        Component* c = ref.Get();
        if (!c || !c->_awoken || (needsStart && !c->_started)) continue;
        // State is tested right before each call and not when the snapshot is taken, so a
        // component that an earlier callback destroyed or disabled in this same walk is no longer
        // called.
        if (c->_destroyQueued || c->_destroyed || c->_owner->_destroying) continue;
        if (!c->_enabled || !c->_owner->_activeInHierarchy) continue;
        GuardedCall(typeid(*c), callback, [&] { call(*c); });
    }
}

void Scene::RunStart() {
    // Components made during this pass land in _pendingStart and wait for the next frame.
    std::swap(_pendingStart, _startWalk);
    for (const Ref<Component>& ref : _startWalk) {
        Component* c = ref.Get();
        if (!c || c->_started || c->_destroyQueued || c->_destroyed || c->_owner->_destroying) continue;
        if (!c->_awoken || !c->IsActiveAndEnabled()) {
            // Not ready yet, so it is put back for a later pass. A component on an inactive object
            // can wait here for many frames and still gets its Start once.
            _pendingStart.push_back(ref);
            continue;
        }
        // Set before the call, so Start is not run a second time even if it fails or re-enters.
        c->_started = true;
        GuardedCall(typeid(*c), "Start", [&] { c->Start(); });
    }
    _startWalk.clear();
}

void Scene::RunFixedUpdate() {
    Walk("FixedUpdate", true, [](Component& c) { c.FixedUpdate(); });
}

void Scene::RunUpdate() {
    Walk("Update", true, [](Component& c) { c.Update(); });
}

void Scene::RunLateUpdate() {
    Walk("LateUpdate", true, [](Component& c) { c.LateUpdate(); });
}

// Does not require Start: a component that is awake, enabled and active hears of the pause even in
// the frame it was made.
void Scene::BroadcastApplicationPause(bool paused) {
    Walk("OnApplicationPause", false, [paused](Component& c) { c.OnApplicationPause(paused); });
}

// ---- destruction ----------------------------------------------------------------------------------

void Scene::CollectComponents(GameObject& object, ComponentList& out) const {
    for (const auto& c : object._components) out.emplace_back(c.get());
    for (const auto& child : object._children) CollectComponents(*child, out);
}

void Scene::CollectObjects(GameObject& object, std::vector<Ref<GameObject>>& out) const {
    out.emplace_back(&object);
    for (const auto& child : object._children) CollectObjects(*child, out);
}

// Recomputes the dying flag for a subtree. With false it lifts the flag, except where an object is
// already being torn down or a descendant was queued in its own right: if a parent is released
// while its child is queued, the child and all below it stay flagged.
void Scene::MarkDestroying(GameObject& object, bool destroying) {
    object._destroying = destroying || object._destroyingNow;
    for (const auto& child : object._children)
        MarkDestroying(*child, child->_destroyQueued || object._destroying);
}

void Scene::MarkDestroyingNow(GameObject& object) {
    object._destroyingNow = true;
    object._destroying = true;
    for (const auto& child : object._children) MarkDestroyingNow(*child);
}

// Takes the object out of its owner's list and hands ownership to the caller, so the list is
// already consistent when the object is freed. Returns null if the object is not in the list.
std::unique_ptr<GameObject> Scene::Detach(GameObject& object) {
    auto& siblings = object._parent ? object._parent->_children : _roots;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& o) { return o.get() == &object; });
    if (it == siblings.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    return owned;
}

// The object stays allocated until the flush, but the whole subtree is flagged now, so the walks
// skip it at once. Queuing twice has no further effect.
void Scene::Destroy(GameObject* object) {
    if (!object) return;
    if (object->_scene != this) return object->_scene->Destroy(object);
    if (object->_destroyQueued || object->_destroyingNow) return;
    object->_destroyQueued = true;
    MarkDestroying(*object, true);
    // An entry holds either an object or a component, and the other Ref is null; FlushDestroyed
    // tells them apart by that.
    _pendingDestroy.push_back({object, nullptr});
}

void Scene::Destroy(Component* component) {
    if (!component) return;
    Scene& home = component->Owner().OwnerScene();
    if (&home != this) return home.Destroy(component);
    if (component->_destroyQueued || component->_destroyingNow || component->_destroyed) return;
    component->_destroyQueued = true;
    _pendingDestroy.push_back({nullptr, component});
}

// Tells the whole tree first, OnDisable before OnDestroy, and frees it in one step at the end. The
// flags set on each component and object make every notice go out at most once, however many
// passes are needed.
void Scene::DestroyImmediate(GameObject* object) {
    if (!object) return;
    if (object->_scene != this) return object->_scene->DestroyImmediate(object);
    if (object->_destroyingNow) return;
    Ref<GameObject> root(object);
    MarkDestroyingNow(*object);

    // Callbacks may add components or children to the dying tree, or destroy parts
    // of it (or more) themselves: repeat until a pass finds no one left to tell.
    // Nothing is freed before every OnDestroy of the tree has run.
    Scratch components(*this);
    std::vector<Ref<GameObject>> objects;
    for (bool told = true; told && root;) {
        told = false;
        // Gathered anew on each pass to catch what callbacks added. If an OnDestroy adds a child
        // object, the first pass ends with told true, the second finds the newcomer, and a third
        // finds nothing and ends the loop.
        components.List().clear();
        CollectComponents(*root, components.List());
        for (const Ref<Component>& ref : components.List()) {
            Component* c = ref.Get();
            if (!c || !c->_enableNotified) continue;
            c->_enableNotified = false;
            told = true;
            GuardedCall(typeid(*c), "OnDisable", [&] { c->OnDisable(); });
        }
        for (const Ref<Component>& ref : components.List()) {
            Component* c = ref.Get();
            // A component that never got Awake gets no OnDestroy either.
            if (!c || !c->_awoken || c->_destroyed) continue;
            c->_destroyed = true;
            told = true;
            GuardedCall(typeid(*c), "OnDestroy", [&] { c->OnDestroy(); });
            // OnDestroy itself may have led to the component being freed, so the Ref is tested
            // before the reference is used again.
            if (ref) FrameDriver::Process().NotifyComponentDestroyed(*c);
        }
        if (!root) break;
        objects.clear();
        CollectObjects(*root, objects);
        for (const Ref<GameObject>& ref : objects) {
            GameObject* o = ref.Get();
            if (!o || o->_destroyNotified) continue;
            o->_destroyNotified = true;
            told = true;
            FrameDriver::Process().NotifyObjectDestroyed(*o);
        }
    }
    if (!root) return;  // a callback destroyed an ancestor, and the tree went with it
    // Freeing the tree leaves null Refs in _components, which the next walk removes.
    _componentsDirty = true;
    std::unique_ptr<GameObject> owned = Detach(*root);
    owned.reset();
}

void Scene::DestroyImmediate(Component* component) {
    if (!component) return;
    Scene& home = component->Owner().OwnerScene();
    if (&home != this) return home.DestroyImmediate(component);
    if (component->_destroyingNow) return;
    // Stops a second entry when OnDisable or OnDestroy destroys the same component again.
    component->_destroyingNow = true;
    Ref<Component> ref(component);
    if (component->_enableNotified) {
        component->_enableNotified = false;
        GuardedCall(typeid(*component), "OnDisable", [&] { component->OnDisable(); });
    }
    if (ref && component->_awoken && !component->_destroyed) {
        component->_destroyed = true;
        GuardedCall(typeid(*component), "OnDestroy", [&] { component->OnDestroy(); });
        if (ref) FrameDriver::Process().NotifyComponentDestroyed(*component);
    }
    if (!ref) return;
    GameObject& owner = component->Owner();
    // A component of a tree that is being destroyed goes with the tree.
    if (owner._destroyingNow) return;
    auto& list = owner._components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == component; });
    if (it != list.end()) list.erase(it);
    _componentsDirty = true;
}

void Scene::FlushDestroyed() {
    // A flush asked for from inside a flush is the outer one's work.
    if (_flushing) return;
    _flushing = true;
    // Callbacks may queue more while the list is walked. If destroying A queues B, the first round
    // handles A and the second handles B, all within the same flush. Entries whose target has
    // already been freed give null for both Refs and are skipped.
    while (!_pendingDestroy.empty()) {
        std::swap(_pendingDestroy, _destroyWalk);
        for (const PendingDestroy& pending : _destroyWalk) {
            if (GameObject* object = pending.Object.Get()) {
                DestroyImmediate(object);
            } else if (Component* component = pending.Part.Get()) {
                DestroyImmediate(component);
            }
        }
        _destroyWalk.clear();
    }
    _flushing = false;
}

void Scene::DestroyAllImmediate() {
    // OnDestroy may make new roots; give up telling after a while rather than loop for ever.
    for (int pass = 0; pass < 64 && !_roots.empty(); ++pass) {
        std::vector<Ref<GameObject>> roots;
        // Copied as Refs because each destruction removes an entry from _roots and may take other
        // roots with it.
        for (const auto& root : _roots) roots.emplace_back(root.get());
        for (const Ref<GameObject>& root : roots) DestroyImmediate(root.Get());
    }
    if (!_roots.empty()) {
        Log(LogSeverity::Error,
            "DestroyAllImmediate: objects kept appearing during OnDestroy; freed without OnDestroy");
        _roots.clear();
    }
    _pendingDestroy.clear();
    _components.clear();
    _pendingStart.clear();
    _componentsDirty = false;
}

// ---- templates ------------------------------------------------------------------------------------

GameObject* Scene::BuildFromTemplate(const TemplateNode& node, GameObject* parent,
                                     const std::string& parentPath, std::string_view templatePath,
                                     std::vector<MadeComponent>& made) {
    GameObject* object = CreateObject(node.Name, parent);
    const std::string path = parentPath.empty() ? node.Name : parentPath + "/" + node.Name;
    object->_activeSelf = node.Active;
    // CreateObject copied the parent's flag; the node's own switch is now taken into account.
    // Children are built afterwards and read the finished value.
    object->_activeInHierarchy = node.Active && (!parent || parent->_activeInHierarchy);
    RectTransform& t = object->_transform;
    t.SetAnchorMin(node.AnchorMin);
    t.SetAnchorMax(node.AnchorMax);
    t.SetPivot(node.Pivot);
    t.SetSizeDelta(node.SizeDelta);
    t.SetAnchoredPosition(node.AnchoredPosition);
    t.SetLocalZ(node.Z);
    t.SetLocalScale(node.Scale);
    t.SetLocalEulerAngles(node.Rotation);

    for (const TemplateComponent& source : node.Components) {
        std::unique_ptr<Component> component = ComponentRegistry::Process().Create(source.Type);
        if (!component) {
            Log(LogSeverity::Error, "Template '" + std::string(templatePath) + "': no component type '" +
                                        source.Type + "' is registered (object '" + path +
                                        "'); that component is left out");
            continue;
        }
        Component* raw = component.get();
        raw->_owner = object;
        raw->_enabled = source.Enabled;
        object->_components.push_back(std::move(component));
        Register(*raw);
        made.push_back({raw, &source, path});
    }
    for (const TemplateNode& child : node.Children)
        BuildFromTemplate(child, object, path, templatePath, made);
    return object;
}

// Builds everything first, then runs three passes: properties, Awake, enable. In this way each
// Awake finds the whole tree built and loaded, and no OnEnable of this loop comes before the last
// Awake. Awake also runs on inactive objects; OnEnable does not.
GameObject* Scene::Instantiate(const Template& source, GameObject* parent) {
    if (parent && parent->_scene != this) {
        Log(LogSeverity::Error, "Instantiate: the parent '" + parent->HierarchyPath() + "' of template '" +
                                    source.Path() + "' belongs to another scene");
        return nullptr;
    }
    std::vector<MadeComponent> made;
    Ref<GameObject> root(BuildFromTemplate(source.Root(), parent, std::string(), source.Path(), made));

    for (const MadeComponent& m : made) {
        Component* c = m.Made.Get();
        if (!c) continue;
        TemplateProperties properties(m.Source->Properties, source.Path(), m.ObjectPath, m.Source->Type,
                                      root);
        GuardedCall(typeid(*c), "LoadProperties", [&] { c->LoadProperties(properties); });
    }
    for (const MadeComponent& m : made) {
        Component* c = m.Made.Get();
        if (c && !c->_awoken) Awaken(*c);
    }
    for (const MadeComponent& m : made) {
        if (Component* c = m.Made.Get()) SyncEnabled(*c);
    }
    // Null if a callback destroyed the new root on the way.
    return root.Get();
}

GameObject* Scene::Instantiate(std::string_view path, GameObject* parent) {
    // The local shared_ptr keeps the template alive while Instantiate holds pointers into it.
    std::shared_ptr<Template> source = ResourceLoader::Process().Load<Template>(path);
    return source ? Instantiate(*source, parent) : nullptr;
}

// ---- free functions -------------------------------------------------------------------------------

void Destroy(GameObject* object) {
    // The object knows its scene, so this works for objects outside the active scene too; null is
    // ignored.
    if (object) object->OwnerScene().Destroy(object);
}

void Destroy(Component* component) {
    if (component) component->Owner().OwnerScene().Destroy(component);
}

void DestroyImmediate(GameObject* object) {
    if (object) object->OwnerScene().DestroyImmediate(object);
}

void DestroyImmediate(Component* component) {
    if (component) component->Owner().OwnerScene().DestroyImmediate(component);
}

}  // namespace Platform
