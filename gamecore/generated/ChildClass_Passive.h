#pragma once

#include <memory>
#include <string>

#include "base/interface/AssemblyRegistry.h"
#include "base/interface/Json.h"
#include "base/interface/JsonContract.h"
#include "gamecore/interface/ChildClass.h"

namespace Kiro::GameCore {

// The generated half of the child record ("Kiro.GameCore.ChildClass_Passive" in
// "GameCorePassive"): its JSON object {"_intValue": number, "_stringValue": text}.
class ChildClass_Passive final : public KiroSystem::Object,
                                 public KiroSystem::IJsonValue,
                                 public IChildClassPassive {
public:
    // Empty text for a missing object or one of another class.
    std::string ToJson(KiroSystem::Object* originalRaw, bool isIndent) override;
    // Null for a missing or foreign object; FormatException, with nothing
    // changed, for a text that is no JSON object.
    KiroSystem::Object* FromJson(KiroSystem::Object* raw, const std::string& json) override;

    void GameDataInit(ChildClass* record) override {
        (void)record;
        _isGameDataInit = true;
    }
    App::ValidResult Validity(ChildClass* record, App::ValidMode mode) override {
        (void)record;
        (void)mode;
        return _isGameDataInit ? App::ValidResult::Success : App::ValidResult::NotInit;
    }
    bool IsInit() const override { return _isGameDataInit; }
    std::unique_ptr<ChildClass> Clone(ChildClass* record) override;

    // The same on a tree, for the records that hold children. "_intValue" is
    // taken when it is a number that, rounded, fits 32 bits; "_stringValue"
    // when it is a text; anything else leaves the value as it was.
    static KiroSystem::Json::Token ToToken(const ChildClass& record);
    static void FromToken(ChildClass& record, const KiroSystem::Json::Token& object);

private:
    bool _isGameDataInit = false;
};

}  // namespace Kiro::GameCore
