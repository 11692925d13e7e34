#pragma once
// Reads content data files (JSON objects) into templates through their field lists, strictly:
// an unknown key, a value of the wrong type or out of range, or a malformed file is reported with
// the file, the field path and what was expected; a file that is not valid JSON is reported once,
// with the line and column of the fault, and nothing else of it is read. References are collected
// while reading and resolved once every file is in, so definitions may refer to each other in any
// order.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "items/ContentIndex.h"
#include "items/ContentReport.h"
#include "items/ContentVisitor.h"

class ContentReader {
public:
    using Resolver = std::function<Component*(ContentVisitor::Kind kind, const std::string& id)>;

    explicit ContentReader(ContentReport& report);
    ~ContentReader();
    ContentReader(const ContentReader&) = delete;
    ContentReader& operator=(const ContentReader&) = delete;

    // Fills `record` from the JSON object in `text`. Keys in `skipKeys` were consumed by the
    // caller (such as a module's "class"). False (reported) when the text is not a JSON object.
    bool Read(const std::string& file, std::string_view text, RecordRef record,
              const std::vector<std::string>& skipKeys = {});
    // Whether `text` is a JSON object; when it is not, that is reported (with line and column for
    // a syntax error) as Read would.
    bool Parses(const std::string& file, std::string_view text);
    // The string under a top-level key of a JSON object, or empty when absent or not a string.
    static std::string TopLevelString(std::string_view text, const char* key);
    // Hands every collected reference its definition; ids the resolver does not know are reported
    // as dangling, except those `index` (if given) notes as unreadable. References are cleared
    // afterwards.
    void ResolveReferences(const Resolver& resolve, const ContentIndex* index = nullptr);
    // Reports every id reference (ContentFields::Id) that `index` does not know, except those to
    // unreadable files. The references are cleared afterwards.
    void CheckIds(const ContentIndex& index);

private:
    class Visitor;
    ContentReport& report_;
    std::unique_ptr<Visitor> visitor_;
};
