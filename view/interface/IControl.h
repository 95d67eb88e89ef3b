#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/interface/Hash.h"
#include "base/interface/ViewEnums.h"
#include "platform/interface/Component.h"
#include "platform/interface/GameObject.h"
#include "platform/interface/Quaternion.h"
#include "platform/interface/RectTransform.h"
#include "platform/interface/Vector3.h"

namespace Kiro::View::Contol {

// The 32-bit name hash a control is keyed by: made at the first read and kept
// (so renaming the object later changes nothing); a name that hashes to 0 is
// hashed again at every read.
class NameHashKey {
public:
    int32_t Of(std::string_view name) {
        if (_hash == 0) _hash = KiroSystem::Hash::Compute32(0, name);
        return _hash;
    }

private:
    int32_t _hash = 0;
};

// Marks the components whose first state a template editor would set up; it
// has no operations.
class IMakeEditorInitState {
public:
    virtual ~IMakeEditorInitState() = default;
};

// The base of every interface control: the one way the screens' logic reaches
// the platform's widgets. A control looks each widget up once on its own object
// and keeps it, and its setters write only when the value really changes (see
// ChangeTest.h), so per-frame callers mark nothing for a rebuild without need.
//
// Template fields ("properties" of the component): "AnimatorName" (string),
// "IsAnimationIndependent" (bool), "ScrollItemUseDepth" (int); no operation
// reads them.
class IControl : public Platform::Component, public IMakeEditorInitState {
public:
    virtual ViewControl ControlKind() const = 0;
    // The control's own set-up; the screen shells call it directly.
    virtual void Init_Inner() {}
    // Runs Init_Inner (for the scroll list and its rows).
    void Init() { Init_Inner(); }

    // The name hash of the object's name (NameHashKey).
    int32_t HashKey() { return _hashKey.Of(GetName()); }
    // The object's name, read at the first call and kept.
    const std::string& GetName();

    // Moves the object under parent keeping its world placement, when its parent is another one.
    void SetParent(Platform::RectTransform* parent);

    Platform::Vector3 Position() const { return Transform().Position(); }
    void SetPosition(Platform::Vector3 value);
    Platform::Vector3 LocalPosition() const { return Transform().LocalPosition(); }
    void SetLocalPosition(Platform::Vector3 value);
    Platform::Vector3 LocalScale() const { return Transform().LocalScale(); }
    void SetLocalScale(Platform::Vector3 value);
    Platform::Quaternion Rotation() const { return Transform().Rotation(); }
    void SetRotation(Platform::Quaternion value);
    Platform::Quaternion LocalRotation() const { return Transform().LocalRotation(); }
    void SetLocalRotation(Platform::Quaternion value);

    template <class T>
    T* GetOrAddComponent() {
        if (T* found = Owner().GetComponent<T>()) return found;
        return Owner().AddComponent<T>();
    }

    std::string AnimatorName;
    bool IsAnimationIndependent = false;
    int32_t ScrollItemUseDepth = 0;

protected:
    void LoadProperties(const Platform::TemplateProperties& properties) override;

private:
    NameHashKey _hashKey;
    std::optional<std::string> _getName;
};

}  // namespace Kiro::View::Contol
