/*
 * Finds or creates the scene object that serves as parent for new components, and remembers it
 * until Reset.
 */
#include "app/interface/InnerApp.h"

#include "platform/interface/GameObject.h"
#include "platform/interface/Ref.h"

namespace Kiro::SS::Inner {

namespace {
Platform::Ref<Platform::GameObject>& StoredRoot() {
    static Platform::Ref<Platform::GameObject> s_behaviorRoot;
    return s_behaviorRoot;
}
}  // namespace

Platform::GameObject* App::BehaviorRoot() {
    Platform::Ref<Platform::GameObject>& stored = StoredRoot();
    // An empty reference leads to a search by name first, so a root already in the scene is reused
    // and not doubled.
    if (!stored) {
        Platform::GameObject* root = Platform::GameObject::Find(BehaviorRootName);
        if (root == nullptr) root = Platform::GameObject::Create(BehaviorRootName);
        stored = root;
    }
    return stored.Get();
}

void App::Reset() {
    StoredRoot().Reset();
}

}  // namespace Kiro::SS::Inner
