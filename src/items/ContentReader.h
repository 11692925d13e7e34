#pragma once
// Reads content data files (JSON objects) into templates through their field lists, strictly:
// an unknown key, a value of the wrong type or out of range, or a malformed file is reported with
// the file, the field path and what was expected. References are collected while reading and
// resolved once every file is in, so definitions may refer to each other in any order.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
    // caller (such as a module's "class"). False when the text is not a JSON object.
    bool Read(const std::string& file, std::string_view text, RecordRef record,
              const std::vector<std::string>& skipKeys = {});
    // The string under a top-level key of a JSON object, or empty when absent or not a string.
    static std::string TopLevelString(std::string_view text, const char* key);
    // Hands every collected reference its definition; ids the resolver does not know are reported
    // as dangling. References are cleared afterwards.
    void ResolveReferences(const Resolver& resolve);

private:
    class Visitor;
    ContentReport& report_;
    std::unique_ptr<Visitor> visitor_;
};
