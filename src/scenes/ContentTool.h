#pragma once
// The content commands of the game binary: --validate-content reads and checks every content
// file, printing one line per problem and exiting 1 when there is any; --list-content prints the
// catalog, one JSON object per line with its kind and id (and typeCurrency for currencies).
#include <iosfwd>

class ContentTool {
public:
    static int Validate(std::ostream& out, std::ostream& err);
    static int List(std::ostream& out, std::ostream& err);
};
