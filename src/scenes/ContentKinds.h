#pragma once
// The game's content kinds outside the item catalog, in one list, and the check of all of them
// that --validate-content runs. Adding a kind: declare its record's field table, add one entry
// to All() (docs/content.md).
#include <vector>

#include "items/ContentKind.h"

class Engine;
struct ContentCatalog;

namespace ContentKinds {
std::vector<ContentKind> All();
// Reads every file of every kind in All() and checks every id reference; then the rules between
// the item catalog and the kinds (every catalogue ship has its battle model). Returns every id
// by kind.
ContentIndex CheckGame(Engine& engine, const ContentCatalog& catalog, ContentReport& report);
}  // namespace ContentKinds
