/*
 * Fills a count, and the words that agree with it, into a text pattern. Fill gets one form index
 * from FormOf, then copies the pattern from left to right, calling Pick for each word marker. Text
 * feeds it the localized pattern and the current language.
 */
#include "core/Plural.h"

#include <algorithm>
#include <vector>

namespace Plural {
int FormOf(long long count, LocalizationManager::Language language) {
    const long long n = count < 0 ? -count : count;
    if (language == LocalizationManager::Language::Eng) return n == 1 ? 0 : 2;
    const long long ten = n % 10, hundred = n % 100;
    if (ten == 1 && hundred != 11) return 0;
    // The test on the last two digits keeps the teens out: 22 gives form 1, but 12 falls through
    // to 2.
    if (ten >= 2 && ten <= 4 && (hundred < 12 || hundred > 14)) return 1;
    return 2;
}

namespace {
// The word of `forms` ("a|b|c") for the form index: English lists two forms (one, other),
// Russian three (one, few, many).
std::string Pick(const std::string& forms, int form, LocalizationManager::Language language) {
    std::vector<std::string> words(1);
    for (char c : forms) {
        if (c == '|') words.emplace_back();
        else words.back() += c;
    }
    size_t at = static_cast<size_t>(form);
    // Form 2 becomes index 1 here, so "ship|ships" with a count of 5 gives "ships".
    if (language == LocalizationManager::Language::Eng) at = form == 0 ? 0 : 1;
    return words[std::min(at, words.size() - 1)];
}
}  // namespace

std::string Fill(const std::string& pattern, long long count, LocalizationManager::Language language) {
    const int form = FormOf(count, language);
    std::string out;
    size_t i = 0;
    while (i < pattern.size()) {
        if (pattern.compare(i, 3, "{0}") == 0) {
            out += std::to_string(count);
            i += 3;
            continue;
        }
        if (pattern.compare(i, 3, "{0:") == 0) {
            const size_t end = pattern.find('}', i + 3);
            if (end != std::string::npos) {
                out += Pick(pattern.substr(i + 3, end - i - 3), form, language);
                i = end + 1;
                continue;
            }
        }
        // A word marker with no closing brace also ends up here and is copied as plain text.
        out += pattern[i++];
    }
    return out;
}

std::string Text(const std::string& textID, long long count) {
    return Fill(LocalizationManager::GetText(textID), count, LocalizationManager::currLang());
}
}  // namespace Plural
