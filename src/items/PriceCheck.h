#pragma once
// Prices that the store's affordability check cannot judge. The check compares each entry of a
// price with the whole balance on its own, so a price holding one currency twice (a module whose
// special currencies hold the base currency or repeat one) passes with too little and leaves the
// balance below zero. Such content is refused.
struct ContentCatalog;
class ContentReport;

namespace PriceCheck {
void Check(const ContentCatalog& catalog, ContentReport& report);
}  // namespace PriceCheck
