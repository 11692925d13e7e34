/*
 * Turns markup into coloured runs in two passes. Tokenize splits the string into literals and
 * colour tags and marks the tags that have a partner; Parse then walks the tokens with a stack of
 * colours that only marked tags push or pop. Plain joins the runs of Parse, so it agrees with what
 * is displayed. Escape depends on Tokenize copying noparse content without looking for tags in it.
 */
#include "platform/ui/RichText.h"

#include <optional>

namespace {
struct Token {
    enum class Kind { Literal, Open, Close } kind = Kind::Literal;
    std::string text;  // literal text, or the tag as written (shown when it has no partner)
    Color color;       // for Open
    bool matched = false;
};

const std::string kNoParseOpen = "<noparse>";
const std::string kNoParseClose = "</noparse>";

// Reads a colour tag starting at `at` ('<'); sets `end` past '>'.
std::optional<Token> ReadTag(const std::string& s, size_t at, size_t& end) {
    size_t close = s.find('>', at);
    if (close == std::string::npos) return std::nullopt;
    std::string inner = s.substr(at + 1, close - at - 1);
    Token t;
    t.text = s.substr(at, close - at + 1);
    // This is set even if the tag is rejected below, so the caller may use it only when a token is
    // returned.
    end = close + 1;
    if (inner == "/color") {
        t.kind = Token::Kind::Close;
        return t;
    }
    const std::string prefix = "color=";
    if (inner.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    std::string value = inner.substr(prefix.size());
    // The length check keeps a single quote character from counting as both the opening and the
    // closing quote.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    auto c = Color::Parse(value);
    if (!c) return std::nullopt;
    t.kind = Token::Kind::Open;
    t.color = *c;
    return t;
}

std::vector<Token> Tokenize(const std::string& s) {
    std::vector<Token> out;
    auto literal = [&](const std::string& text) {
        if (text.empty()) return;
        if (!out.empty() && out.back().kind == Token::Kind::Literal) out.back().text += text;
        else out.push_back({Token::Kind::Literal, text, {}, false});
    };
    size_t i = 0;
    while (i < s.size()) {
        size_t lt = s.find('<', i);
        if (lt == std::string::npos) {
            literal(s.substr(i));
            break;
        }
        literal(s.substr(i, lt - i));
        // This comes before ReadTag so that colour tags inside the block stay text. An opener
        // without its closing tag falls through, is rejected by ReadTag and ends up as literal
        // characters.
        if (s.compare(lt, kNoParseOpen.size(), kNoParseOpen) == 0) {
            size_t endTag = s.find(kNoParseClose, lt + kNoParseOpen.size());
            if (endTag != std::string::npos) {
                literal(s.substr(lt + kNoParseOpen.size(), endTag - lt - kNoParseOpen.size()));
                i = endTag + kNoParseClose.size();
                continue;
            }
        }
        size_t end = 0;
        if (auto tag = ReadTag(s, lt, end)) {
            out.push_back(*tag);
            i = end;
        } else {
            // Only the bracket is consumed, so a real tag that starts later inside the rejected
            // text is still found.
            literal("<");
            i = lt + 1;
        }
    }
    // Pair the colour tags; whatever stays unpaired is shown as text.
    std::vector<size_t> open;
    // A closing tag takes the latest opening one still waiting. For open A, open B, close, B is
    // paired while A stays unmatched and is shown as written.
    for (size_t k = 0; k < out.size(); ++k) {
        if (out[k].kind == Token::Kind::Open) {
            open.push_back(k);
        } else if (out[k].kind == Token::Kind::Close && !open.empty()) {
            out[open.back()].matched = true;
            out[k].matched = true;
            open.pop_back();
        }
    }
    return out;
}
}  // namespace

std::vector<RichRun> RichText::Parse(const std::string& markup, const Color& base) {
    std::vector<RichRun> runs;
    std::vector<Color> stack{base};
    auto emit = [&](const std::string& text) {
        if (text.empty()) return;
        if (!runs.empty() && runs.back().color == stack.back()) runs.back().text += text;
        else runs.push_back({text, stack.back()});
    };
    for (const Token& t : Tokenize(markup)) {
        if (t.kind == Token::Kind::Literal || !t.matched) emit(t.text);
        else if (t.kind == Token::Kind::Open) stack.push_back(t.color);
        else stack.pop_back();
    }
    return runs;
}

std::string RichText::Plain(const std::string& markup) {
    std::string out;
    for (const RichRun& r : Parse(markup, Color::White())) out += r.text;
    return out;
}

std::string RichText::Escape(const std::string& plain) {
    std::string out;
    out.reserve(plain.size());
    for (char c : plain) {
        // Each bracket gets its own block, so a closing noparse tag typed by the player is broken
        // up too and cannot end a block early.
        if (c == '<') out += "<noparse><</noparse>";
        else out += c;
    }
    return out;
}
