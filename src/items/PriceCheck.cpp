/*
 * Walks the upgrade currencies of every module in the catalogue and reports the entries that would
 * put one currency into a price twice. It only adds errors to the report and changes no module.
 */
#include "items/PriceCheck.h"

#include <set>
#include <string>

#include "items/ContentCatalog.h"
#include "items/ContentReport.h"
#include "items/Currency.h"
#include "items/Module.h"

namespace {
using TC = Currency::TypeCurrencies;

std::string FileOf(const std::string& id) {
    return "Items/Modules/" + id + ".json";
}
}  // namespace

void PriceCheck::Check(const ContentCatalog& catalog, ContentReport& report) {
    for (const auto& h : catalog.modules) {
        if (!h) continue;
        const Module& m = *h;
        const std::string file = FileOf(m.moduleInfo.id);
        // Begins empty for each module: two modules may share a special currency, but one module
        // may not list it twice.
        std::set<std::string> seen;
        for (size_t i = 0; i < m.currenciesUpdate.size(); ++i) {
            const Currency* c = m.currenciesUpdate[i].Get();
            // Empty handles are passed over without closing the gap, so the index in the error
            // still matches the entry's position in the list.
            if (!c) continue;
            const std::string field = "currenciesUpdate[" + std::to_string(i) + "]";
            if (c->typeCurrency == TC::Common)
                report.Error(file, field,
                             "expected a special currency, not the base currency \"" + c->currencyInfo.id +
                                 "\" that every upgrade price already holds");
            else if (!seen.insert(c->currencyInfo.id).second)
                report.Error(file, field,
                             "expected each special currency once, \"" + c->currencyInfo.id + "\" is listed already");
        }
    }
}
