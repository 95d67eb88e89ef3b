#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "app/interface/InnerApp.h"
#include "platform/interface/GameObject.h"
#include "platform/interface/ResourceLoader.h"
#include "platform/interface/Scene.h"
#include "platform/interface/Template.h"

namespace Kiro::App {

namespace CreatorDetail {
// "Behaviors_Resources/<name>".
std::string TemplatePath(std::string_view name);
void ReportMissingComponent(const Platform::GameObject& object, std::string_view className);
}  // namespace CreatorDetail

// The find-or-make-and-place rule of a framework component X, with N its short
// class name ("AppBehavior"). One creator per component:
//     using AppBehaviorCreator = Creator<AppBehavior>;
template <class X>
class Creator {
public:
    Creator() = delete;

    // 1. An active scene object named N: its X, left where it is. When it has
    //    none, that is logged (naming the object and the class) and the result
    //    is null: nothing is made. Callers must test the result.
    // 2. Otherwise the stored template "Behaviors_Resources/N" is copied into the
    //    scene and the copy named N; 3. when there is no template, or the copy has
    //    no X (it stays where it was made), a new object N with an X is made.
    // 4. The object made is placed under the behaviour root.
    // The component's creation step runs while it is made, inside this call; a
    // failure of it propagates from here (the object made stays in the scene).
    [[nodiscard]] static X* GetOrCreate() {
        const std::string name(X::Split.ShortName());
        if (Platform::GameObject* found = Platform::GameObject::Find(name)) {
            X* existing = found->GetComponent<X>();
            if (existing == nullptr) CreatorDetail::ReportMissingComponent(*found, X::Split.FullName);
            return existing;
        }

        X* made = nullptr;
        const std::shared_ptr<Platform::Template> stored =
            Platform::ResourceLoader::Process().Load<Platform::Template>(CreatorDetail::TemplatePath(name));
        if (stored) {
            if (Platform::GameObject* copy = Platform::Scene::Active().Instantiate(*stored)) {
                copy->SetName(name);
                made = copy->GetComponent<X>();
            }
        }
        if (made == nullptr) made = Platform::GameObject::Create(name)->AddComponent<X>();
        if (made == nullptr) return nullptr;  // its own creation destroyed it again
        if (std::exception_ptr failure = made->TakeCreationFailure()) std::rethrow_exception(failure);

        made->Owner().SetParent(SS::Inner::App::BehaviorRoot());
        return made;
    }
};

}  // namespace Kiro::App
