#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/interface/SplitClass.h"
#include "app/interface/ValidMode.h"
#include "app/interface/ValidResult.h"
#include "base/interface/AssemblyRegistry.h"
#include "base/interface/JsonContract.h"

namespace Kiro::GameCore {

class ChildClass;

// The bases a hand-written half of the child record would have; it has none.
class IChildClass_Custom : public KiroSystem::Object {};
class IChildClassInner_Custom {
public:
    virtual ~IChildClassInner_Custom() = default;
};

// The generated half of the child record.
class IChildClassPassive {
public:
    virtual ~IChildClassPassive() = default;
    virtual void GameDataInit(ChildClass* record) = 0;
    virtual App::ValidResult Validity(ChildClass* record, App::ValidMode mode) = 0;
    virtual bool IsInit() const = 0;
    virtual std::unique_ptr<ChildClass> Clone(ChildClass* record) = 0;
};

// The child record of the generated user record: a number and a text, no
// defaults of its own. Read and written as JSON through its generated half.
class ChildClass final : public KiroSystem::Object, public KiroSystem::IJsonSource {
public:
    static constexpr App::SplitClass Split{"Kiro.GameCore.ChildClass", App::Layers::GameCore};

    // Its generated half set up (which only marks it so).
    ChildClass();
    explicit ChildClass(KiroSystem::DontUseExtern) {}
    ~ChildClass() override;
    ChildClass(const ChildClass&) = delete;
    ChildClass& operator=(const ChildClass&) = delete;

    int32_t IntValue() const { return _intValue; }
    const std::optional<std::string>& StringValue() const { return _stringValue; }
    void SetIntValue(int32_t value) { _intValue = value; }
    void SetStringValue(std::optional<std::string> value) { _stringValue = std::move(value); }
    int32_t& _Inner_IntValue() { return _intValue; }
    std::optional<std::string>& _Inner_StringValue() { return _stringValue; }

    KiroSystem::IJsonValue* Json() override;
    // A child made without defaults, holding both values.
    std::unique_ptr<ChildClass> Clone();
    // NotInit until its generated half was set up, else Success.
    App::ValidResult Validity(App::ValidMode mode);

    // "Kiro.GameCore.ChildClass_Passive" of "GameCorePassive", made on first use.
    KiroSystem::Object* PassiveRaw();

private:
    IChildClassPassive& Passive();

    int32_t _intValue = 0;
    std::optional<std::string> _stringValue;
    std::unique_ptr<KiroSystem::Object> _passiveRaw;
};

}  // namespace Kiro::GameCore
