/*
 * Finds, loads and checks content files by folder and id. CheckAll goes over the folders twice,
 * first to collect ids and then to call each kind's reader, which reports its faults to the shared
 * report.
 */
#include "items/ContentKind.h"

#include <algorithm>

#include "items/ContentCatalog.h"
#include "platform/Engine.h"
#include "platform/Resources.h"

namespace ContentKinds {

std::vector<std::string> FileIds(const Resources& resources, const std::string& folder) {
    std::vector<std::string> ids;
    for (const std::string& path : resources.List(folder)) {
        std::string name = path.substr(path.find_last_of('/') + 1);
        // The size test skips a file called just ".json", whose id would be empty; "abc.json"
        // gives "abc".
        if (name.size() > 5 && name.ends_with(".json")) ids.push_back(name.substr(0, name.size() - 5));
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::string FileName(const std::string& folder, const std::string& id) {
    return folder + "/" + id + ".json";
}

std::optional<std::string> LoadFile(ContentKindContext& ctx, const std::string& folder, const std::string& id) {
    std::optional<std::string> text = ctx.engine.resources.LoadText(folder + "/" + id);
    if (!text) ctx.report.Error(FileName(folder, id), "", "expected the file, it is missing");
    return text;
}

void CheckAll(Engine& engine, const ContentCatalog& catalog, const std::vector<ContentKind>& kinds,
              const std::vector<std::pair<std::string, std::string>>& known, ContentReport& report,
              ContentIndex* filled) {
    // Works on a copy, so the catalog's own index stays unchanged. Ids are added from file names
    // alone, so even a file that later fails to read counts as known.
    ContentIndex index = catalog.index;
    for (const auto& [space, id] : known) index.Add(space, id);
    for (const ContentKind& kind : kinds)
        for (const std::string& id : FileIds(engine.resources, kind.folder)) index.Add(kind.name, id);
    ContentKindContext ctx{engine, catalog, index, report};
    for (const ContentKind& kind : kinds)
        for (const std::string& id : FileIds(engine.resources, kind.folder)) kind.read(ctx, id);
    if (filled) *filled = index;
}

}  // namespace ContentKinds
