// Text tables: the TAB / CR LF format, look-ups, language switches and the texts that follow them.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "LocalizedLabel.h"
#include "core/LocalizationManager.h"
#include "core/LocalizationText.h"
#include "platform/Engine.h"
#include "platform/Resources.h"

namespace fs = std::filesystem;
using Language = LocalizationManager::Language;

namespace {

// Each test gets a temporary resource folder with two small tables. The manager's language, table
// and subscribers are static, so they are reset before and after each test; otherwise one test's
// language or labels would show up in the next.
class Localization : public ::testing::Test {
protected:
    void SetUp() override {
        LocalizationManager::Reset();
        // mkdtemp replaces the X's in place, so the pattern has to be a writable string, and
        // afterwards it holds the path of the folder that was made.
        std::string pattern = (fs::temp_directory_path() / "nw-text-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        fs::create_directories(root / "Text");
        // The first line of a table is a header. The text of id_two has a lone LF inside it, so
        // these tables also show that only CR LF ends an entry.
        Put("Rus", "id\ttext\r\nid_hello\tПривет\r\nid_two\tдве\nстроки\r\n");
        Put("Eng", "id\ttext\r\nid_hello\tHello\r\nid_two\ttwo\nlines\r\n");
        LocalizationManager::UseResources(Resources(root));
    }
    void TearDown() override {
        // The engine goes first, so its labels are destroyed before the manager is reset and the
        // folder removed.
        engine.reset();
        LocalizationManager::Reset();
        fs::remove_all(root);
    }
    // Writes or replaces one language's table. Binary mode keeps CR LF and lone LF exactly as
    // given, and the temporary stream closes at the end of the statement, so the file is complete
    // when the next line loads it.
    void Put(const std::string& lang, const std::string& text) {
        std::ofstream(root / "Text" / (lang + ".txt"), std::ios::binary) << text;
    }
    LocalizationText* Widget(const std::string& id) { return LocalizedLabel(*engine, id); }
    static std::string& Shown(LocalizationText* t) { return ShownText(t); }

    fs::path root;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
};

// Every separator starts a new field even when nothing follows it, so n separators give n + 1
// fields: two lines with two TABs and two CR LFs give five, the last one empty. A CR or LF on its
// own is ordinary text.
TEST_F(Localization, FieldsSplitAtTabAndCrLfOnly) {
    using V = std::vector<std::string>;
    const std::pair<const char*, V> cases[] = {
        {"", V{""}},
        {"a\tb", V{"a", "b"}},
        {"a\tb\r\nc\td\r\n", V{"a", "b", "c", "d", ""}},
        {"a\tline\nbreak", V{"a", "line\nbreak"}},
        {"a\rb\tc", V{"a\rb", "c"}},
        {"\t\r\n", V{"", "", ""}},
    };
    for (const auto& [text, fields] : cases) EXPECT_EQ(LocalizationManager::GetFieldArray(text), fields) << text;
}

// The cases share the static table, so each ParseText must also drop the entries of the case
// before it. The size check catches entries that should have been ignored, which looking up the
// expected ids would not show.
TEST_F(Localization, TablesFromTheEdgeCasesOfTheFormat) {
    struct Case {
        const char* what;
        const char* text;
        std::map<std::string, std::string> expected;
    };
    const Case cases[] = {
        {"header only", "id\ttext", {}},
        {"header and final CR LF", "id\ttext\r\n", {}},
        {"no final CR LF", "id\ttext\r\na\tA\r\nb\tB", {{"a", "A"}, {"b", "B"}}},
        {"final CR LF", "id\ttext\r\na\tA\r\nb\tB\r\n", {{"a", "A"}, {"b", "B"}}},
        {"lone LF stays in the text", "id\ttext\r\na\tone\ntwo\r\n", {{"a", "one\ntwo"}}},
        {"an id without a text is ignored", "id\ttext\r\na\tA\r\nb", {{"a", "A"}}},
        {"a repeated id keeps its first text", "id\ttext\r\na\tA\r\na\tB\r\n", {{"a", "A"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LocalizationManager::ParseText(c.text);
        EXPECT_EQ(LocalizationManager::TableSize(), c.expected.size());
        for (const auto& [id, text] : c.expected) EXPECT_EQ(LocalizationManager::GetText(id), text);
    }
    // A table with only a header leaves no entries from the last case, so any id counts as
    // missing.
    LocalizationManager::ParseText("id\ttext");
    EXPECT_EQ(LocalizationManager::GetText("id_anything"), "id_anything") << "a missing id shows itself";
}

TEST_F(Localization, SetLangLoadsTheLanguagesResourceAndNames) {
    LocalizationManager::LoadLang(0);
    EXPECT_EQ(LocalizationManager::currLang(), Language::Rus);
    EXPECT_EQ(LocalizationManager::GetText("id_hello"), "Привет");
    EXPECT_EQ(LocalizationManager::GetText("id_two"), "две\nстроки");
    EXPECT_EQ(LocalizationManager::GetNameLanguage(), "Русский");
    LocalizationManager::LoadLang(1);
    EXPECT_EQ(LocalizationManager::GetText("id_hello"), "Hello");
    EXPECT_EQ(LocalizationManager::GetNameLanguage(), "English");
    EXPECT_EQ(LocalizationManager::GetText("id_missing"), "id_missing");
    EXPECT_EQ(LocalizationManager::namesLanguage().size(), 2u);
}

TEST_F(Localization, LivingTextsFollowALanguageSwitchAndDestroyedOnesAreForgotten) {
    LocalizationManager::SetLang(Language::Rus);
    LocalizationText* kept = Widget("id_hello");
    LocalizationText* gone = Widget("id_two");
    EXPECT_EQ(Shown(kept), "Привет");
    EXPECT_EQ(Shown(gone), "две\nстроки");
    EXPECT_EQ(LocalizationManager::SubscriberCount(), 2u);

    // The count is read after a full frame, when the destroyed label must have unsubscribed. If it
    // were still listed, the language switch below would reach a destroyed object.
    engine->Destroy(gone->gameObject());
    engine->Step();
    EXPECT_EQ(LocalizationManager::SubscriberCount(), 1u);

    LocalizationManager::ChangeLang(Language::Eng);
    EXPECT_EQ(Shown(kept), "Hello");
}

TEST_F(Localization, ChangeLangToTheCurrentLanguageNeitherReloadsNorNotifies) {
    LocalizationManager::SetLang(Language::Eng);
    LocalizationText* label = Widget("id_hello");
    // Two markers tell the effects apart: a notification would overwrite the text set here by
    // hand, and a reload would bring in the table rewritten on disk.
    label->gameObject()->GetComponent<Text>()->text = "untouched";
    Put("Eng", "id\ttext\r\nid_hello\tChanged on disk\r\n");
    LocalizationManager::ChangeLang(Language::Eng);
    EXPECT_EQ(Shown(label), "untouched");
    EXPECT_EQ(LocalizationManager::GetText("id_hello"), "Hello");
    // SetLang itself always reloads.
    LocalizationManager::SetLang(Language::Eng);
    // The new text on the label shows both steps at once: the table was read again and the label
    // was told.
    EXPECT_EQ(Shown(label), "Changed on disk");
}

TEST_F(Localization, AutoSelectPicksRussianForBelarusianRussianAndUkrainianDevices) {
    const std::pair<SystemLanguage, Language> cases[] = {
        {SystemLanguage::Russian, Language::Rus},   {SystemLanguage::Belarusian, Language::Rus},
        {SystemLanguage::Ukrainian, Language::Rus}, {SystemLanguage::English, Language::Eng},
        {SystemLanguage::Other, Language::Eng},
    };
    // The Russian cases run first, so the first English one also shows that a new choice replaces
    // the language already set.
    for (auto [device, expected] : cases) {
        LocalizationManager::AutoSelectLang(device);
        EXPECT_EQ(LocalizationManager::currLang(), expected);
    }
}

// The shipped tables: every fixed id the game asks for, in both languages, each exactly once.
TEST(TextTables, BothLanguagesHoldEveryFixedIdOnce) {
    const char* fixed[] = {
        "id_exit_game_name",
        "id_exit_game_description",
        "id_free",
        "id_open",
        "id_level",
        "id_garde_short",
        "id_update_item",
        "id_vitality",
        "id_fighting_strength",
        "id_maneuverability",
        "id_current_ship",
        "id_select",
        "id_access_limited",
        "id_level_short",
        "id_shop",
        "id_delete_item_name",
        "id_delete_item_description",
        "id_message_empty_reard_name",
        "id_message_empty_reard_description",
        "id_cooldown",
        "id_dange_complite",
        "id_dange_lost",
        "id_data_collection",
        "id_final_fight",
        "id_save_and_exit_name",
        "id_save_and_exit_description",
        "id_error_inventory_name",
        "id_error_inventory_description",
        "id_error_save_name",
        "id_error_save_description",
        "id_error_active_module_name",
        "id_error_active_module_description",
        "id_button_start_dange",
        "id_available",
        "id_mission_complite",
        "id_mission_get",
        "id_mission_process",
        "id_complite",
        "id_buy",
    };
    Resources assets(Resources::DefaultRoot());
    // Kept for each language beyond the loop, so the two sets can be compared at the end.
    std::set<std::string> idsOf[2];
    for (int lang = 0; lang < 2; ++lang) {
        const char* name = LocalizationManager::ResourceName(static_cast<Language>(lang));
        std::optional<std::string> text = assets.LoadText(std::string("Text/") + name);
        ASSERT_TRUE(text) << name;
        std::vector<std::string> fields = LocalizationManager::GetFieldArray(*text);
        // The header and each entry give two fields, and the final CR LF adds an empty one, so the
        // count is odd: a header and two entries make 7. One missing TAB or a missing final CR LF
        // makes it even.
        EXPECT_EQ(fields.size() % 2, 1u) << name << ": every line is one id, a TAB and one text, ending in CR LF";
        // Starts after the header's two fields and stops before the empty last one: with 7 fields,
        // i takes 2 and 4.
        for (size_t i = 2; i + 1 < fields.size(); i += 2) {
            // Parsing keeps the first text of a repeated id without complaint, so a duplicate has
            // to be caught here in the raw fields.
            EXPECT_TRUE(idsOf[lang].insert(fields[i]).second) << name << ": repeated id " << fields[i];
            EXPECT_FALSE(fields[i + 1].empty()) << name << ": empty text for " << fields[i];
        }
        for (const char* id : fixed) EXPECT_TRUE(idsOf[lang].count(id)) << name << " lacks " << id;
    }
    // Also catches an id outside the fixed list that was added to one language only.
    EXPECT_EQ(idsOf[0], idsOf[1]) << "both languages have the same ids";
}

// The run currency's card names it with the word the map, its trading post and the finish window
// use for it; a card reading "Salvage" beside prices in "scrap" leaves a player with two currencies.
TEST(TextTables, TheRunCurrencyHasOneNameOnItsCardTheMapAndTheFinishWindow) {
    // Lower case for the two alphabets of the tables: ASCII and the Cyrillic capitals (U+0410 to U+042F).
    auto lower = [](const std::string& s) {
        std::string out;
        for (size_t i = 0; i < s.size(); ++i) {
            // Plain char may be signed, and then a byte such as 0xD0 would be negative and never
            // equal the constants below.
            const auto c = static_cast<unsigned char>(s[i]);
            // Zero after the last byte matches neither Cyrillic range, so a string's end needs no
            // case of its own.
            const auto next = i + 1 < s.size() ? static_cast<unsigned char>(s[i + 1]) : 0;
            if (c >= 'A' && c <= 'Z') {
                out += static_cast<char>(c + 32);
            } else if (c == 0xD0 && next >= 0x90 && next <= 0x9F) {
                // The first 16 capitals keep their lead byte: А is D0 90 and а is D0 B0.
                out += static_cast<char>(0xD0);
                out += static_cast<char>(next + 0x20);
                ++i;
            } else if (c == 0xD0 && next >= 0xA0 && next <= 0xAF) {
                // From Р on, the small letters lie under the next lead byte: Р is D0 A0 and р is
                // D1 80, so the second byte goes down by 0x20.
                out += static_cast<char>(0xD1);
                out += static_cast<char>(next - 0x20);
                ++i;
            } else {
                // Other bytes are copied one at a time, so small letters and other UTF-8 sequences
                // come through whole.
                out += static_cast<char>(c);
            }
        }
        return out;
    };
    const char* usedWith[] = {"id_map_shop_price", "id_map_shop_no_money", "id_finish_scrap", "id_finish_convert"};
    Resources assets(Resources::DefaultRoot());
    for (int lang = 0; lang < 2; ++lang) {
        const char* name = LocalizationManager::ResourceName(static_cast<Language>(lang));
        std::optional<std::string> text = assets.LoadText(std::string("Text/") + name);
        ASSERT_TRUE(text) << name;
        std::map<std::string, std::string> table;
        std::vector<std::string> fields = LocalizationManager::GetFieldArray(*text);
        for (size_t i = 2; i + 1 < fields.size(); i += 2) table[fields[i]] = fields[i + 1];
        // A missing id reads as an empty string here. The check below must stop on it, because an
        // empty name is found in every text and the comparisons would all pass.
        const std::string currency = lower(table["id_cur_scrap_name"]);
        ASSERT_FALSE(currency.empty()) << name;
        // The name may stand anywhere in the text, beside a number or other words. A missing id
        // gives an empty text, which cannot contain the name, so it fails too.
        for (const char* id : usedWith)
            EXPECT_NE(lower(table[id]).find(currency), std::string::npos)
                << name << ": " << id << " \"" << table[id] << "\" does not name the currency \"" << currency << "\"";
    }
}

}  // namespace
