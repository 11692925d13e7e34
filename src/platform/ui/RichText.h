#pragma once
// Rich-text markup of texts: `<color=#rrggbbaa>...</color>` and `<color=name>...</color>` colour a
// run, `<noparse>...</noparse>` keeps its content literal. A tag that has no partner (a closing tag
// without an opening one, or an opening tag never closed) is shown as it is written, as is anything
// that merely looks like a tag. Text a player typed goes through Escape so it never becomes markup.
#include <string>
#include <vector>

#include "platform/ui/Color.h"

struct RichRun {
    std::string text;
    Color color;
    bool operator==(const RichRun& o) const { return text == o.text && color == o.color; }
};

class RichText {
public:
    // The visible runs, adjacent runs of one colour merged; text outside tags has `base`.
    static std::vector<RichRun> Parse(const std::string& markup, const Color& base);
    // The visible characters without any markup.
    static std::string Plain(const std::string& markup);
    // Markup that shows `plain` exactly as typed.
    static std::string Escape(const std::string& plain);
};
