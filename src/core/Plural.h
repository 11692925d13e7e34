#pragma once
// Texts with a count in them. A text writes "{0}" where the count goes and "{0:one|few|many}"
// where a word must agree with it: English takes the first form for 1 and the second otherwise;
// Russian takes one for 1, 21, 31..., few for 2-4, 22-24..., many for the rest (5-20, 11-14, 0).
// A text that lists fewer forms than its language has falls back on its last one.
#include <string>

#include "core/LocalizationManager.h"

namespace Plural {
// 0 one, 1 few (Russian only), 2 many; English answers 0 or 2.
int FormOf(long long count, LocalizationManager::Language language);
// `pattern` with the count and the agreeing words filled in.
std::string Fill(const std::string& pattern, long long count, LocalizationManager::Language language);
// The same for the text of `textID` in the current language.
std::string Text(const std::string& textID, long long count);
}  // namespace Plural
