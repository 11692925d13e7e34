#pragma once
// The content commands of the game binary: --validate-content reads and checks every content
// file, printing one line per problem and exiting 1 when there is any; --list-content prints the
// catalog, one JSON object per line with its kind and id (and typeCurrency for currencies).
#include <functional>
#include <iosfwd>

class Engine;
class ContentReport;
struct ContentCatalog;

class ContentTool {
public:
    // Checks of content kinds above the item layer (map layouts, events), run with the same report.
    using MoreChecks = std::function<void(Engine& engine, const ContentCatalog& catalog, ContentReport& report)>;
    static int Validate(std::ostream& out, std::ostream& err, const MoreChecks& more = {});
    static int List(std::ostream& out, std::ostream& err);
};
