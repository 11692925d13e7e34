/*
 * Supplies a currency's displayed amount, its content field list and the text ids derived from its
 * record id.
 */
#include "items/Currency.h"

#include <cstdlib>

#include "items/ContentFields.h"
#include "items/ItemText.h"
#include "platform/GameObject.h"

// `isZero` asks for a plain "0"; without it a zero count reads as free. A count of -50 shows as
// "50".
std::string Currency::GetStringValue(bool isZero) {
    if (currencyInfo.count == 0 && !isZero) return "<color=#00ff00ff>" + ItemText::Get("id_free") + "</color>";
    // A negative amount shows without its sign; widen first so the lowest int has a magnitude.
    return std::to_string(std::llabs(static_cast<long long>(currencyInfo.count)));
}

void Currency::Fields(FieldVisitor& v) {
    ContentFields::Required(v, {"typeCurrency"});
    ContentFields::Enum(v, "typeCurrency", typeCurrency, typeCurrencyNames);
    v.String("iconCurrency", iconCurrency);
    v.String("iconCurrencyOutline", iconCurrencyOutline);
    v.Bool("isUI", isUI);
    v.Bool("isStack", isStack);
}

// The object's name becomes the id, and both text ids are built from it, so it must be set first.
void Currency::InitId() {
    currencyInfo.id = gameObject()->name;
    nameCurrency = ItemText::NameId(currencyInfo.id);
    descriptionCurrency = ItemText::DescriptionId(currencyInfo.id);
}

void Currency::GetId() {
    ItemText::CopyIds(engine(), currencyInfo.id);
}
