#include <gtest/gtest.h>

#include "scenes/MenuStyle.h"

// Placeholders are replaced in one pass: braces that come in with a value stay as they are.
TEST(MenuStyle, FormatReplacesThePatternsPlaceholdersOnly) {
    struct Case {
        std::string pattern, a, b, want;
    } cases[] = {
        {"Pilot {0} · Level {1}", "Ace", "3", "Pilot Ace · Level 3"},
        {"Pilot {0} · Level {1}", "{1}x", "3", "Pilot {1}x · Level 3"},
        {"Pilot {0} · Level {1}", "{0}{1}", "{0}", "Pilot {0}{1} · Level {0}"},
        {"{1} of {1}, {0}", "a", "b", "b of b, a"},
        {"{2} {0", "a", "b", "{2} {0"},
        {"", "a", "b", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(MenuStyle::Format(c.pattern, c.a, c.b), c.want) << c.pattern << " / " << c.a;
}
