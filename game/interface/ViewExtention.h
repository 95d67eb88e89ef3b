#pragma once

#include <string>

#include "app/generated/AppTables.h"
#include "base/interface/Localization.h"
#include "view/generated/ViewTables.h"

namespace Kiro::View {

// Localized names the screens share, each in the current language. A value the name's table does not hold
// gives the empty text; none of them throws.
class ViewExtention {
public:
    ViewExtention() = delete;

    // The name of a language (US, KR, JP, TW), as the options screen lists it.
    static std::string LangName(K::KiroSystem::Localization lang);
    // The message of a common popup's kind: the popup-message row of the kind's name.
    static std::string LangName(K::View::PuzzlePopupEvent::E eventId);
    // The name of a difficulty: the noun of the difficulty's name.
    static std::string LangName(K::App::PuzzleDifficulty::E diff);
};

}  // namespace Kiro::View
