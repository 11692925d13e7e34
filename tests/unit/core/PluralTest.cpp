// Counts in texts: which word form a number takes in each language, and the texts of the real
// tables read with a count.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Plural.h"

using Language = LocalizationManager::Language;

// Russian goes by the last digits: 1 takes the first form except in 11, 2 to 4 take the second
// except in 12 to 14, and the rest take the third, so 101 gives 0 but 111 gives 2. English gives 0
// for 1 and 2 for other counts, skipping index 1. The sign does not matter: -3 takes the form of
// 3.
TEST(Plural, EachCountTakesItsLanguagesForm) {
    struct Case {
        long long count;
        int rus, eng;  // 0 one, 1 few, 2 many
    };
    const Case cases[] = {
        {0, 2, 2},  {1, 0, 0},  {2, 1, 2},   {4, 1, 2},   {5, 2, 2},   {11, 2, 2},   {12, 2, 2}, {14, 2, 2}, {21, 0, 2},
        {22, 1, 2}, {25, 2, 2}, {101, 0, 2}, {111, 2, 2}, {112, 2, 2}, {1001, 0, 2}, {-1, 0, 0}, {-3, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(Plural::FormOf(c.count, Language::Rus), c.rus);
        EXPECT_EQ(Plural::FormOf(c.count, Language::Eng), c.eng);
    }
}

// The form number picks from the words listed after the colon, and a number past the end falls
// back to the last word. That is why an English text can list two words: a count of 2 gives form
// 2, the list ends at index 1, and "levels" is used.
TEST(Plural, FillPutsTheCountAndTheAgreeingWords) {
    struct Case {
        const char* pattern;
        long long count;
        Language language;
        const char* want;
    };
    const Case cases[] = {
        {"Gain {0} pilot {0:level|levels}", 1, Language::Eng, "Gain 1 pilot level"},
        {"Gain {0} pilot {0:level|levels}", 2, Language::Eng, "Gain 2 pilot levels"},
        {"Gain {0} pilot {0:level|levels}", 0, Language::Eng, "Gain 0 pilot levels"},
        {"{0} {0:звезда|звезды|звёзд}", 1, Language::Rus, "1 звезда"},
        {"{0} {0:звезда|звезды|звёзд}", 3, Language::Rus, "3 звезды"},
        {"{0} {0:звезда|звезды|звёзд}", 11, Language::Rus, "11 звёзд"},
        {"{0} {0:звезда|звезды|звёзд}", 22, Language::Rus, "22 звезды"},
        // A word with one form for every count, and a text that lists too few forms.
        {"{0} {0:раз}", 3, Language::Rus, "3 раз"},
        {"{0} {0:рейд|рейда}", 7, Language::Rus, "7 рейда"},
        // Neither an unclosed tag nor other braces are touched.
        {"{1} and {0:x", 2, Language::Eng, "{1} and {0:x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(Plural::Fill(c.pattern, c.count, c.language), c.want);
    }
}

namespace {
// Returns the raw text of one id, tags still in place for Plural::Fill, or an empty string when
// the id or the file is not found. Binary mode keeps the \r\n that ends a row, which the last
// search relies on.
std::string TableText(const char* lang, const std::string& id) {
    std::ifstream in(std::filesystem::path(NW_SOURCE_ASSETS) / "Text" / (std::string(lang) + ".txt"), std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    // The line break before and the tab after make the whole id match, so a longer id with the
    // same beginning is passed over. A row on the very first line of the file would not be found.
    const std::string s = all.str(), key = "\n" + id + "\t";
    const size_t at = s.find(key);
    if (at == std::string::npos) return {};
    const size_t from = at + key.size();
    return s.substr(from, s.find("\r\n", from) - from);
}
}  // namespace

// One text may hold several counted words: in the Russian raid text both the participle and the
// noun change with the number.
TEST(Plural, TheTablesCountTextsReadRightInBothLanguages) {
    struct Case {
        const char* id;
        long long count;
        const char* eng;
        const char* rus;
    };
    const Case cases[] = {
        {"id_home_run_progress", 1, "Raid in progress: 1 star completed", "Идёт рейд: пройдена 1 звезда"},
        {"id_home_run_progress", 3, "Raid in progress: 3 stars completed", "Идёт рейд: пройдены 3 звезды"},
        {"id_home_run_progress", 0, "Raid in progress: 0 stars completed", "Идёт рейд: пройдено 0 звёзд"},
        {"id_story_03_rising_star_description", 2, "Gain 2 pilot levels", "Получите 2 уровня пилота"},
        {"id_daily_raid_1_description", 1, "Finish 1 raid by beating the boss", "Завершите 1 рейд победой над боссом"},
        {"id_weekly_upgrade_10_description", 10, "Upgrade modules 10 times", "Улучшите модули 10 раз"},
        {"id_daily_upgrade_2_description", 2, "Upgrade modules 2 times", "Улучшите модули 2 раза"},
        {"id_daily_kill_25_description", 25, "Destroy 25 enemy ships", "Уничтожьте 25 вражеских кораблей"},
        {"id_daily_missions_2_description", 2, "Complete 2 other missions", "Выполните 2 других задания"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Plural::Fill(TableText("Eng", c.id), c.count, Language::Eng), c.eng);
        EXPECT_EQ(Plural::Fill(TableText("Rus", c.id), c.count, Language::Rus), c.rus);
    }
}
