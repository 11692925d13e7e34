/*
 * Maps the locale variables of the environment to a supported language by prefix, with English
 * when none is set.
 */
#include "platform/Device.h"

#include <cstdlib>
#include <string_view>

SystemLanguage LanguageFromEnvironment() {
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        // An empty variable counts as unset. The first filled one decides alone: LANGUAGE=de gives
        // Other even if LANG is ru_RU.
        if (!v || !*v) continue;
        std::string_view s(v);
        if (s == "C" || s == "POSIX" || s.rfind("C.", 0) == 0) return SystemLanguage::English;
        if (s.rfind("ru", 0) == 0) return SystemLanguage::Russian;
        if (s.rfind("en", 0) == 0) return SystemLanguage::English;
        if (s.rfind("be", 0) == 0) return SystemLanguage::Belarusian;
        if (s.rfind("uk", 0) == 0) return SystemLanguage::Ukrainian;
        return SystemLanguage::Other;
    }
    return SystemLanguage::English;
}
