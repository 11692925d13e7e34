/*
 * Loads the timed chests from their content files. LoadAll reads each file through Fields, applies
 * Check and the unique id rule, and returns the chests that raised no issue, sorted for display.
 */
#include "items/ChestContent.h"

#include <algorithm>
#include <set>

#include "items/ContentFields.h"
#include "items/ContentKind.h"
#include "items/ContentReader.h"
#include "items/ContentReport.h"
#include "platform/Resources.h"

void ChestContent::Fields(FieldVisitor& v) {
    ContentFields::Required(v, {"id", "countHourToRemoveCost", "reward", "image"});
    v.Int("id", id, 1, SaveLimits::kMaxId);
    v.Bool("isAD", isAD);
    ContentFields::Id(v, "currency", currency, "currency");
    v.Int("gain", gain, 0, SaveLimits::kMaxCount);
    v.Int("countHourToRemoveCost", countHourToRemoveCost, 1, 24 * 366);
    v.Int("countMaxOpen", countMaxOpen, 0, 1000);
    ContentFields::Id(v, "reward", reward, "drop table");
    v.Int("order", order, 0, 1000);
    v.String("image", image);
}

void ChestContent::Check(const ChestContent& chest, const std::string& file, ContentReport& report) {
    if (chest.isAD && chest.countMaxOpen <= 0)
        report.Error(file, "countMaxOpen", "expected the openings a video chest allows per period, above 0");
    if (!chest.isAD && (chest.currency.empty() || chest.gain <= 0))
        report.Error(file, "gain", "expected the price currency and a price step above 0");
}

std::vector<ChestContent> ChestContent::LoadAll(const Resources& resources, ContentReport& report) {
    std::vector<ChestContent> out;
    std::set<int> ids;
    for (const std::string& name : ContentKinds::FileIds(resources, kFolder)) {
        const std::string file = ContentKinds::FileName(kFolder, name);
        std::optional<std::string> body = resources.LoadText(std::string(kFolder) + "/" + name);
        if (!body) continue;
        // Check reports faults without returning a result, so comparing the issue count before and
        // after tells whether this chest is usable.
        const size_t before = report.Issues().size();
        ChestContent chest;
        ContentReader reader(report);
        if (!reader.Read(file, *body, MakeRecordRef(chest))) continue;
        Check(chest, file, report);
        // The id is claimed even if Check has just found a fault, so a later chest with the same
        // id is reported too. Files come sorted by name, so the first name keeps the id.
        if (!ids.insert(chest.id).second) report.Error(file, "id", "expected an id no other chest has");
        if (report.Issues().size() != before) continue;
        chest.name = name;
        out.push_back(std::move(chest));
    }
    // The stable sort leaves chests of equal order in file name order, which keeps the result the
    // same on every run.
    std::stable_sort(out.begin(), out.end(),
                     [](const ChestContent& a, const ChestContent& b) { return a.order < b.order; });
    return out;
}
