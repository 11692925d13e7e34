// Arbitrary bytes as a content file of each kind: the reader must never crash, and a text it
// refuses must leave at least one line in the report that names the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "items/ActiveModule.h"
#include "items/CargoModule.h"
#include "items/ChestContent.h"
#include "items/ContentIndex.h"
#include "items/ContentReader.h"
#include "items/ContentReport.h"
#include "items/Currency.h"
#include "items/OfferStor.h"
#include "items/PassiveModule.h"
#include "items/PerkItem.h"
#include "items/Reward.h"
#include "items/Ship.h"
#include "items/Weapon.h"
#include "scenes/BattleSceneData.h"
#include "scenes/Fleet.h"

namespace {
constexpr const char* kFile = "Fuzz/input.json";

template <class R>
void ReadAs(std::string_view text) {
    ContentReport report;
    ContentReader reader(report);
    R record{};
    const bool read = reader.Read(kFile, text, MakeRecordRef(record));
    reader.ResolveReferences([](ContentVisitor::Kind, const std::string&) { return nullptr; });
    reader.CheckIds(ContentIndex{});
    if (!read && report.Ok()) std::abort();
    for (const ContentReport::Issue& issue : report.Issues())
        if (issue.file != kFile || issue.message.empty()) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadAs<Weapon>(text);
    ReadAs<ActiveModule>(text);
    ReadAs<PassiveModule>(text);
    ReadAs<CargoModule>(text);
    ReadAs<Ship>(text);
    ReadAs<Currency>(text);
    ReadAs<PerkItem>(text);
    ReadAs<Talvenor::Reward>(text);
    ReadAs<OfferStor>(text);
    ReadAs<ChestContent>(text);
    ReadAs<BattleSceneData>(text);
    ReadAs<FleetData>(text);
    return 0;
}
