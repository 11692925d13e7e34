#pragma once
// Every text the player sees, looked up by id in the table of the current language. One table is
// loaded at a time, from the text resource "Text/Rus" or "Text/Eng"; on-screen texts subscribe
// and fetch their text again whenever the language changes. Process-wide state, made on first use.
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Device.h"

class LocalizationText;
class Resources;

class LocalizationManager {
public:
    enum class Language { Rus = 0, Eng = 1 };

    // The text of an id in the current language, or the id itself when the table lacks it.
    static std::string GetText(const std::string& textID);
    // Loads the language's table (the old one is cleared first), makes it current and tells
    // every subscribed text.
    static void SetLang(Language language);
    static void LoadLang(int idLanguage);
    // SetLang only when `language` is not the current one.
    static void ChangeLang(Language language);
    static std::string GetNameLanguage();
    static void AutoSelectLang(SystemLanguage deviceLanguage);
    static void AddTextEvent(LocalizationText* text);
    static void RemoveTextEvent(LocalizationText* text);

    // The fields of a text resource: split at every TAB and every CR LF (a lone LF stays).
    static std::vector<std::string> GetFieldArray(std::string_view str);
    // Rebuilds the table from a resource's text: the two header fields are skipped, then fields
    // pair up as id and text; a last field without a partner is ignored.
    static void ParseText(std::string_view text);

    static Language currLang();
    static const std::map<Language, std::string>& namesLanguage();
    // The resource name of a language: its member name.
    static const char* ResourceName(Language language);

    // Where the text resources are read from (the engine's assets by default).
    static void UseResources(const Resources& resources);
    static size_t SubscriberCount();
    static size_t TableSize();
    // Back to the state before first use: no table, no subscribers (fresh test worlds).
    static void Reset();
};
