#pragma once
// The problems found while reading or checking content: each names the file, the field (a path
// such as "reward.dropCurrencyList[1].chance") and what was expected there.
#include <string>
#include <vector>

class ContentReport {
public:
    struct Issue {
        std::string file;
        std::string field;
        std::string message;
    };

    void Error(std::string file, std::string field, std::string message);
    // Problems that follow from one already reported (a list that lost a definition whose file
    // could not be read) are not reported again: later errors at `field` of `file`, or inside it,
    // are dropped.
    void Suppress(std::string file, std::string field);
    const std::vector<Issue>& Issues() const { return issues_; }
    bool Ok() const { return issues_.empty(); }
    // One line per issue: "file: field: message" (the field part is left out when empty).
    std::string Text() const;
    bool Contains(const std::string& fragment) const;
    // Whether a problem was already reported at that file and field.
    bool Has(const std::string& file, const std::string& field) const;

private:
    std::vector<Issue> issues_;
    std::vector<std::pair<std::string, std::string>> suppressed_;
};
