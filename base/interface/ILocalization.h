#pragma once

#include <string>

#include "base/interface/Localization.h"

namespace Kiro::KiroSystem {

// One localized text store: the texts of one table, by row number.
// A store holds the texts of one language at a time, so a returned text stays
// valid until the store is next asked for another language: callers that keep
// a text copy it.
class ILocalization {
public:
    virtual ~ILocalization() = default;
    // The text of row enumIndex in the given language.
    virtual const std::string& Localization(int enumIndex, K::KiroSystem::Localization localization) = 0;
    // The text of row enumIndex in the current language (EnumSystem::FocusLocalization).
    virtual const std::string& LocalizationWithoutParam(int enumIndex) = 0;
};

}  // namespace Kiro::KiroSystem
