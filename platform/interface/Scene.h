#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/interface/Component.h"
#include "platform/interface/GameObject.h"
#include "platform/interface/Ref.h"

namespace Platform {

class Template;
struct TemplateNode;

// The set of scene objects the runtime drives. It owns its root objects (each
// object owns its children and components), keeps the components in creation
// order for the frame walks, and destroys objects and components.
//
// Destroy is deferred: the target stays usable (and its handles live) until the
// end of the current frame phase, but it gets no more frame calls from the moment
// it is asked. Between frames the request waits for the start of the next frame.
// DestroyImmediate does it at once, for tools and tests.
//
// Every walk runs over a snapshot of weak handles, so components made during a
// walk wait for the next one (and for their Start), and components destroyed
// during it are skipped.
class Scene {
public:
    Scene();
    // Destroys every object at once, OnDestroy included.
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene that GameObject::Create and GameObject::Find use and the frame
    // driver runs: a process-wide scene unless another was installed.
    static Scene& Active();
    // Installs a scene (null: back to the process-wide one); returns the previous.
    static Scene* SetActive(Scene* scene);

    // A new empty object under `parent` (which must be of this scene) or at the root.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    GameObject* Find(std::string_view name) const;
    size_t RootCount() const { return _roots.size(); }
    GameObject* Root(size_t index) const { return index < _roots.size() ? _roots[index].get() : nullptr; }
    // Components attached and not yet destroyed.
    size_t ComponentCount() const;

    // Copies a template under `parent` (or at the root) keeping its local values:
    // the whole tree first, then each component's LoadProperties, then every Awake
    // in tree order, then OnEnable for the active ones. Null when the copy's root
    // was destroyed again by its own Awake.
    GameObject* Instantiate(const Template& source, GameObject* parent = nullptr);
    // The same for the template at `path` of the process's resource loader; null
    // when there is no template there.
    GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);

    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void DestroyImmediate(GameObject* object);
    void DestroyImmediate(Component* component);
    void DestroyAllImmediate();
    // Carries out the deferred destroys now (the frame driver does this after each phase).
    void FlushDestroyed();
    bool HasPendingDestroys() const { return !_pendingDestroy.empty(); }

private:
    friend class Component;
    friend class GameObject;
    friend class FrameDriver;

    using ComponentList = std::vector<Ref<Component>>;

    struct PendingDestroy {
        Ref<GameObject> Object;
        Ref<Component> Part;
    };

    // A scratch list that stays allocated between walks; nested walks get their own.
    class Scratch {
    public:
        explicit Scratch(Scene& scene);
        ~Scratch();
        ComponentList& List() { return *_list; }

    private:
        Scene& _scene;
        ComponentList* _list;
    };

    void RunStart();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void BroadcastApplicationPause(bool paused);

    void Register(Component& component);
    void Awaken(Component& component);
    void SyncEnabled(Component& component);
    void RefreshHierarchy(GameObject& object, ComponentList& changed);
    void ApplyActivation(GameObject& object);
    void PurgeDead();
    void CollectComponents(GameObject& object, ComponentList& out) const;
    void CollectObjects(GameObject& object, std::vector<Ref<GameObject>>& out) const;
    void MarkDestroying(GameObject& object, bool destroying);
    void MarkDestroyingNow(GameObject& object);
    std::unique_ptr<GameObject> Detach(GameObject& object);
    struct MadeComponent;
    GameObject* BuildFromTemplate(const TemplateNode& node, GameObject* parent, const std::string& parentPath,
                                  std::string_view templatePath, std::vector<MadeComponent>& made);
    template <class F>
    void Walk(const char* callback, bool needsStart, F&& call);

    std::vector<std::unique_ptr<GameObject>> _roots;
    ComponentList _components;
    ComponentList _pendingStart;
    ComponentList _startWalk;
    std::deque<ComponentList> _scratchPool;
    size_t _scratchInUse = 0;
    std::vector<PendingDestroy> _pendingDestroy;
    std::vector<PendingDestroy> _destroyWalk;
    bool _componentsDirty = false;
    bool _flushing = false;
};

// The runtime's spelling: the target's own scene does the work. Null is ignored.
void Destroy(GameObject* object);
void Destroy(Component* component);
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);

}  // namespace Platform
