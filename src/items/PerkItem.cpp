/*
 * Loads a perk definition from content, where the stat it modifies is required, and derives its id
 * and both text ids from the name of its game object.
 */
#include "items/PerkItem.h"

#include "items/ContentFields.h"
#include "items/ItemText.h"
#include "platform/GameObject.h"

void PerkItem::Fields(FieldVisitor& v) {
    ContentFields::Required(v, {"perkModCount"});
    v.Record("perkModCount", perkModCount);
    v.Bool("isUnique", isUnique);
    ContentFields::Enum(v, "addPerk", addPerk, perkNames);
    v.Float("chance", chance, 0.0f, 1000.0f);
}

void PerkItem::InitId() {
    perkInfo.id = gameObject()->name;
    namePerk = ItemText::NameId(perkInfo.id);
    descriptionPerk = ItemText::DescriptionId(perkInfo.id);
}

void PerkItem::GetId() {
    ItemText::CopyIds(engine(), perkInfo.id);
}
