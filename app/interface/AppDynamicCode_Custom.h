#pragma once

#include <string>

#include "app/interface/AppDynamicCode.h"
#include "app/interface/CustomHalf.h"

namespace Kiro::App {

// The hand-written half of the dynamic-code hook ("Kiro.App.AppDynamicCode_Custom"
// in "AppCustom"). It keeps no records: registering changes nothing.
class AppDynamicCode_Custom final
    : public CustomHalf<AppDynamicCode, IAppDynamicCode_Custom, IAppDynamicCodeInner_Custom> {
public:
    void RegisteDynamicCompileCode_FromBehaviorAutoGen(ILoadCustomCode* component) override;
    std::string SourcePathCustom() const override;
};

}  // namespace Kiro::App
