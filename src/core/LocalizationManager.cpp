/*
 * Keeps the current language's table, the subscribed texts and the resource source in one static
 * State. A language change goes through SetLang, which reads the resource, has ParseText rebuild
 * the table, records the language and only then notifies the texts. That order matters because
 * each text answers by calling back into GetText, which reads the new table.
 */
#include "core/LocalizationManager.h"

#include <algorithm>
#include <optional>

#include "core/LocalizationText.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace {
struct State {
    std::unordered_map<std::string, std::string> slovar;
    LocalizationManager::Language currLang = LocalizationManager::Language::Rus;
    // The language-changed notification: the texts that fetch their text again.
    std::vector<Handle<LocalizationText>> updateTextEvent;
    std::optional<Resources> resources;
};

State& S() {
    static State state;
    return state;
}

const Resources& Source() {
    State& s = S();
    // The default root is opened on first need only, so a source given earlier through
    // UseResources is kept.
    if (!s.resources) s.resources.emplace(Resources::DefaultRoot());
    return *s.resources;
}
}  // namespace

const std::map<LocalizationManager::Language, std::string>& LocalizationManager::namesLanguage() {
    static const std::map<Language, std::string> names = {{Language::Rus, "Русский"}, {Language::Eng, "English"}};
    return names;
}

const char* LocalizationManager::ResourceName(Language language) {
    return language == Language::Rus ? "Rus" : "Eng";
}

LocalizationManager::Language LocalizationManager::currLang() {
    return S().currLang;
}

std::string LocalizationManager::GetText(const std::string& textID) {
    const auto& slovar = S().slovar;
    auto it = slovar.find(textID);
    // Returning the id makes a missing entry visible on screen instead of leaving a blank.
    return it == slovar.end() ? textID : it->second;
}

void LocalizationManager::SetLang(Language language) {
    const std::string path = std::string("Text/") + ResourceName(language);
    std::optional<std::string> text = Source().LoadText(path);
    if (!text) Log::Error("LocalizationManager: no text resource '" + path + "'");
    // A failed load still parses an empty string: the table ends up empty, the language still
    // changes, and GetText answers with bare ids.
    ParseText(text ? *text : std::string());
    S().currLang = language;
    // A copy: a text may subscribe or go away while being told.
    std::vector<Handle<LocalizationText>> listeners = S().updateTextEvent;
    // The handle is tested at each turn because an earlier listener's update may have destroyed a
    // later one.
    for (Handle<LocalizationText>& t : listeners)
        if (t) t->UpdateText();
}

void LocalizationManager::LoadLang(int idLanguage) {
    // Any number other than 0 selects English, so an out-of-range value still gives a valid
    // language.
    SetLang(idLanguage == static_cast<int>(Language::Rus) ? Language::Rus : Language::Eng);
}

void LocalizationManager::ChangeLang(Language language) {
    // The state starts as Rus with an empty table, so the first load has to go through SetLang,
    // LoadLang or AutoSelectLang; asking for Rus here would load nothing.
    if (language != S().currLang) SetLang(language);
}

std::string LocalizationManager::GetNameLanguage() {
    // at() throws for a language without an entry, so a new Language value needs a name in
    // namesLanguage too.
    return namesLanguage().at(S().currLang);
}

void LocalizationManager::AutoSelectLang(SystemLanguage deviceLanguage) {
    const bool russian = deviceLanguage == SystemLanguage::Belarusian || deviceLanguage == SystemLanguage::Russian ||
                         deviceLanguage == SystemLanguage::Ukrainian;
    SetLang(russian ? Language::Rus : Language::Eng);
}

void LocalizationManager::AddTextEvent(LocalizationText* text) {
    if (!text) return;
    auto& subs = S().updateTextEvent;
    // Destroyed texts read as absent; drop them while here so the list does not grow.
    subs.erase(std::remove_if(subs.begin(), subs.end(), [](const Handle<LocalizationText>& h) { return !h; }),
               subs.end());
    subs.emplace_back(text);
}

void LocalizationManager::RemoveTextEvent(LocalizationText* text) {
    auto& subs = S().updateTextEvent;
    // Handles of texts already destroyed are dropped in the same pass.
    subs.erase(std::remove_if(subs.begin(), subs.end(),
                              [text](const Handle<LocalizationText>& h) { return !h || h.Get() == text; }),
               subs.end());
}

// Splits in one pass with no quoting or escapes. "a\tb\r\nc" gives "a", "b", "c"; a CR not
// followed by LF stays in the field as an ordinary character.
std::vector<std::string> LocalizationManager::GetFieldArray(std::string_view str) {
    std::vector<std::string> fields;
    std::string current;
    for (size_t i = 0; i < str.size(); ++i) {
        if (str[i] == '\t') {
            fields.push_back(std::move(current));
            current.clear();
        } else if (str[i] == '\r' && i + 1 < str.size() && str[i + 1] == '\n') {
            fields.push_back(std::move(current));
            current.clear();
            // Skips the LF of the pair, which would otherwise begin the next field.
            ++i;
        } else {
            current += str[i];
        }
    }
    // The last field is added even when empty, so empty input gives one empty field and text
    // ending in CR LF gives a trailing one.
    fields.push_back(std::move(current));
    return fields;
}

void LocalizationManager::ParseText(std::string_view text) {
    std::vector<std::string> fields = GetFieldArray(text);
    auto& slovar = S().slovar;
    slovar.clear();
    // For "id\ttext\r\nk1\tHello\r\n" the fields are id, text, k1, Hello and an empty one. The
    // loop stores k1 with Hello at i = 2 and stops at i = 4, where no partner is left. Pairing
    // goes by position alone, so a stray TAB inside a text shifts every pair after it.
    for (size_t i = 2; i + 1 < fields.size(); i += 2) {
        // Ids are unique per file; a repeated one is a content error and the first text stays.
        if (!slovar.emplace(fields[i], fields[i + 1]).second)
            Log::Warning("LocalizationManager: duplicate text id '" + fields[i] + "'");
    }
}

void LocalizationManager::UseResources(const Resources& resources) {
    S().resources.emplace(resources);
}

size_t LocalizationManager::SubscriberCount() {
    size_t n = 0;
    // Destroyed texts can remain in the list until the next add or remove, so only live handles
    // are counted.
    for (auto& h : S().updateTextEvent)
        if (h) ++n;
    return n;
}

size_t LocalizationManager::TableSize() {
    return S().slovar.size();
}

void LocalizationManager::Reset() {
    // This also drops a source set by UseResources; the next load falls back to the default root.
    S() = State{};
}
