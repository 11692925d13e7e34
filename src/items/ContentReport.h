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
    const std::vector<Issue>& Issues() const { return issues_; }
    bool Ok() const { return issues_.empty(); }
    // One line per issue: "file: field: message" (the field part is left out when empty).
    std::string Text() const;
    bool Contains(const std::string& fragment) const;
    // Whether a problem was already reported at that file and field.
    bool Has(const std::string& file, const std::string& field) const;

private:
    std::vector<Issue> issues_;
};
