/*
 * Turns languages, puzzle popup events and difficulties into display text from the language
 * tables. Languages are matched by a switch, while the other two find their row by the name of the
 * enum value. Values not recognised give an empty string.
 */
#include "game/interface/ViewExtention.h"

#include "app/generated/LangTables.h"

namespace Kiro::View {

std::string ViewExtention::LangName(K::KiroSystem::Localization lang) {
    using K::App::LangNoun;
    // The codes differ from the row names, such as KR for Korean and TW for ChineseTraditional, so
    // each pair is written out.
    switch (lang) {
        case K::KiroSystem::Localization::US:
            return LangNoun_Extention::Localization(LangNoun::E::English);
        case K::KiroSystem::Localization::KR:
            return LangNoun_Extention::Localization(LangNoun::E::Korean);
        case K::KiroSystem::Localization::JP:
            return LangNoun_Extention::Localization(LangNoun::E::Japanese);
        case K::KiroSystem::Localization::TW:
            return LangNoun_Extention::Localization(LangNoun::E::ChineseTraditional);
        default:
            return {};
    }
}

std::string ViewExtention::LangName(K::View::PuzzlePopupEvent::E eventId) {
    if (!PuzzlePopupEvent_Extention::IsValid(eventId)) return {};
    // A kind without a message of its name (ResultPuzzle, the kept-free position) finds None, whose text is
    // empty.
    const K::App::LangPopupMessage::E row =
        K::App::LangPopupMessage::GetByName(PuzzlePopupEvent_Extention::ToString(eventId));
    return LangPopupMessage_Extention::Localization(row);
}

std::string ViewExtention::LangName(K::App::PuzzleDifficulty::E diff) {
    if (!PuzzleDifficulty_Extention::IsValid(diff)) return {};
    // The difficulty's name is also the key of its noun row, so renaming either side alone breaks
    // the match.
    const K::App::LangNoun::E row = K::App::LangNoun::GetByName(PuzzleDifficulty_Extention::ToString(diff));
    return LangNoun_Extention::Localization(row);
}

}  // namespace Kiro::View
