#pragma once
// A kind of content file outside the item catalog (enemies, battle scenes, map layouts, ...):
// one file per id in one folder, read through a field table. The game's list of kinds is
// ContentKinds::All (scenes/ContentKinds.cpp); --validate-content reads every file of every kind
// listed there and checks the ids each file names against every id of every kind. How to add a
// kind: docs/content.md.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/FieldVisitor.h"
#include "items/ContentCatalog.h"
#include "items/ContentIndex.h"
#include "items/ContentReader.h"
#include "items/ContentReport.h"

class Engine;
class Resources;

// What reading one file of a kind has at hand. `index` holds the ids of every kind (the files
// of all folders, the item catalog's definitions and the names the code knows, such as skies)
// before the first file is read, so kinds may refer to each other in any order.
struct ContentKindContext {
    Engine& engine;
    const ContentCatalog& catalog;
    const ContentIndex& index;
    ContentReport& report;
};

struct ContentKind {
    // The name of the ids its files define ("enemy"): what other files' references name.
    std::string name;
    // Resource folder: the file of id X is "<folder>/X.json".
    std::string folder;
    // Reads the file of `id` as the game reads it, reporting every fault, and checks the ids it
    // names against ctx.index.
    std::function<void(ContentKindContext& ctx, const std::string& id)> read;
};

namespace ContentKinds {
// The ids of the files of a folder (the names without ".json"), sorted.
std::vector<std::string> FileIds(const Resources& resources, const std::string& folder);
// "<folder>/<id>.json", the name used in messages.
std::string FileName(const std::string& folder, const std::string& id);

// Reads the file of `id` into a `Record` through its field table, hands its catalog references
// (ContentFields::Ref) their definitions, checks its id references, and returns it when the file
// had no fault.
template <class Record>
std::optional<Record> ReadRecord(ContentKindContext& ctx, const std::string& folder, const std::string& id);

// A kind that is nothing but its field table; `rules` (optional) adds the checks that span
// fields or files and reports them itself.
template <class Record>
ContentKind RecordKind(std::string name, std::string folder,
                       std::function<void(const Record&, const std::string& file, ContentKindContext&)> rules = {}) {
    std::string at = folder;
    return {std::move(name), std::move(folder), [at, rules](ContentKindContext& ctx, const std::string& id) {
                if (auto r = ReadRecord<Record>(ctx, at, id); r && rules) rules(*r, FileName(at, id), ctx);
            }};
}

// Reads every file of every kind: fills an index with every id (the catalog's, `known` ones
// given by code such as sky names, and each kind's files), then reads each file.
void CheckAll(Engine& engine, const ContentCatalog& catalog, const std::vector<ContentKind>& kinds,
              const std::vector<std::pair<std::string, std::string>>& known, ContentReport& report,
              ContentIndex* filled = nullptr);

// Loads the text of the file; nothing (reported) when it is missing.
std::optional<std::string> LoadFile(ContentKindContext& ctx, const std::string& folder, const std::string& id);

template <class Record>
std::optional<Record> ReadRecord(ContentKindContext& ctx, const std::string& folder, const std::string& id) {
    std::optional<std::string> text = LoadFile(ctx, folder, id);
    if (!text) return std::nullopt;
    const size_t before = ctx.report.Issues().size();
    Record record{};
    ContentReader reader(ctx.report);
    if (!reader.Read(FileName(folder, id), *text, MakeRecordRef(record))) return std::nullopt;
    reader.ResolveReferences(
        [&ctx](ContentVisitor::Kind kind, const std::string& ref) { return ctx.catalog.Find(kind, ref); },
        &ctx.catalog.index);
    reader.CheckIds(ctx.index);
    if (ctx.report.Issues().size() != before) return std::nullopt;
    return record;
}
}  // namespace ContentKinds
