/*
 * Chooses the game's language. A stored setting wins when it lies in the range of Localization;
 * otherwise the system language is mapped to one. The system language comes from an installed
 * source function or, without one, from the locale environment variables, whose text is split into
 * a language and, for Chinese, a script or region. An unrecognised language ends as US.
 */
#include <cctype>
#include <cstdlib>
#include <string>

#include "app/interface/AppInit.h"
#include "base/interface/Disk.h"

namespace Kiro::SS::Inner::Init {
namespace {

using K::KiroSystem::Localization;

AppInit::SystemLanguageSource& Source() {
    // Built on first use, so it is ready even when called while other statics are being
    // initialised.
    static AppInit::SystemLanguageSource source;
    return source;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // tolower is undefined for negative values other than EOF, so bytes above 127 must pass
    // through unsigned char where char is signed.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

Localization AppInit::GetLocalization() {
    // With nothing stored, the default -1 becomes 4294967295 in the unsigned comparison, which is
    // beyond TW, so the system language decides.
    const int32_t stored = KiroSystem::IO::Disk::GetInt(LocalizationKey, -1);
    // Compared as unsigned, so every negative value fails too.
    if (static_cast<uint32_t>(stored) <= static_cast<uint32_t>(Localization::TW))
        return static_cast<Localization>(stored);
    return LocalizationOf(CurrentSystemLanguage());
}

Localization AppInit::LocalizationOf(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Korean:
            return Localization::KR;
        case SystemLanguage::Japanese:
            return Localization::JP;
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
        case SystemLanguage::ChineseTraditional:
            // The three Chinese variants share one result, so the script or region read from a
            // locale does not change the language chosen here.
            return Localization::TW;
        default:
            return Localization::US;
    }
}

SystemLanguage AppInit::SystemLanguageOfLocale(std::string_view locale) {
    // language[_territory|_Script][.codeset][@modifier]; "-" is accepted for "_".
    const size_t end = locale.find_first_of(".@");
    // For "zh_TW.UTF-8" the name is "zh_tw", the language "zh" and the rest "tw". Without a dot or
    // at sign, end is npos and the whole text is kept.
    const std::string name = Lower(locale.substr(0, end));
    const size_t cut = name.find_first_of("_-");
    const std::string language = name.substr(0, cut);
    const std::string rest = cut == std::string::npos ? std::string() : name.substr(cut + 1);

    if (language == "ko") return SystemLanguage::Korean;
    if (language == "ja") return SystemLanguage::Japanese;
    if (language != "zh") return SystemLanguage::Unknown;
    // Compares whole parts: "zh-Hant-HK" leaves "hant-hk", in which "hant" and "hk" match but
    // "han" does not.
    auto has = [&rest](std::string_view part) {
        for (size_t at = 0; at <= rest.size();) {
            const size_t next = rest.find_first_of("_-", at);
            if (rest.substr(at, next == std::string::npos ? std::string::npos : next - at) == part)
                return true;
            if (next == std::string::npos) break;
            at = next + 1;
        }
        return false;
    };
    if (has("hant") || has("tw") || has("hk") || has("mo")) return SystemLanguage::ChineseTraditional;
    if (has("hans") || has("cn") || has("sg")) return SystemLanguage::ChineseSimplified;
    // Reached by a bare "zh" and by parts found in neither list.
    return SystemLanguage::Chinese;
}

SystemLanguage AppInit::SystemLanguageOfEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset. The first one with text decides even when its
        // language is unknown: LC_ALL=C with LANG=ko_KR gives Unknown.
        if (value && *value) return SystemLanguageOfLocale(value);
    }
    return SystemLanguage::Unknown;
}

SystemLanguage AppInit::CurrentSystemLanguage() {
    const SystemLanguageSource& source = Source();
    return source ? source() : SystemLanguageOfEnvironment();
}

AppInit::SystemLanguageSource AppInit::SetSystemLanguageSource(SystemLanguageSource source) {
    // The old source is returned so that the caller can put it back later; installing an empty one
    // brings back the environment lookup.
    SystemLanguageSource previous = std::move(Source());
    Source() = std::move(source);
    return previous;
}

}  // namespace Kiro::SS::Inner::Init
