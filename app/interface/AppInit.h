#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "base/interface/Localization.h"

namespace Kiro::SS::Inner::Init {

// The device's language, by the runtime's numbering of system languages. Only
// the numbers that choose a language of their own are named; every other
// number (and Unknown) means a language the texts do not have.
enum class SystemLanguage : int32_t {
    Unknown = -1,
    Chinese = 6,
    Japanese = 22,
    Korean = 23,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
};

// Brings the application layer up: chooses the language of the run, then
// creates the dynamic-code hook, the configuration, the application facts, the
// process component, the update registry, the event bus and the app manager, in
// that order, and stores each in SS::App. Called once per run, first of the
// game's start-up. Components initialise later, at their first frame, once the
// app manager lets them through.
class AppInit {
public:
    using SystemLanguageSource = std::function<SystemLanguage()>;

    AppInit() = delete;

    static void Init();

    // The preference "Localization" when it holds 0 to 3, else the system language's.
    static K::KiroSystem::Localization GetLocalization();
    // KR for Korean, JP for Japanese, TW for every Chinese, US for everything else.
    static K::KiroSystem::Localization LocalizationOf(SystemLanguage language);

    // The language of a POSIX locale name ("ko_KR.UTF-8", "zh_Hant_TW", "C").
    static SystemLanguage SystemLanguageOfLocale(std::string_view locale);
    // The language of the process's locale: LC_ALL, else LC_MESSAGES, else LANG
    // (the first that is set and not empty).
    static SystemLanguage SystemLanguageOfEnvironment();
    // The language start-up asks for: the installed source's, by default the environment's.
    static SystemLanguage CurrentSystemLanguage();
    // Replaces the source (tests, other platforms); null restores the environment. Returns the previous.
    static SystemLanguageSource SetSystemLanguageSource(SystemLanguageSource source);

    static constexpr std::string_view LocalizationKey = "Localization";
};

}  // namespace Kiro::SS::Inner::Init
