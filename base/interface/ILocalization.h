#pragma once

#include <string>

#include "base/interface/Localization.h"

namespace Kiro::KiroSystem {

// One localized text store: the texts of one table, by row number.
class ILocalization {
public:
    virtual ~ILocalization() = default;
    // The text of row enumIndex in the given language.
    virtual std::string Localization(int enumIndex, K::KiroSystem::Localization localization) = 0;
    // The text of row enumIndex in the current language (EnumSystem::FocusLocalization).
    virtual std::string LocalizationWithoutParam(int enumIndex) = 0;
};

}  // namespace Kiro::KiroSystem
