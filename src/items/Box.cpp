/*
 * Supplies a box's content fields, text and ids; the object's name serves as the id from which
 * both text ids are derived.
 */
#include "items/Box.h"

#include "items/ContentFields.h"
#include "items/ItemText.h"
#include "items/Reward.h"
#include "platform/GameObject.h"

Box::Box(const Box&) = default;

std::string Box::GetStringValue(bool) {
    return ItemText::Get(nameBox);
}

void Box::Fields(FieldVisitor& v) {
    ContentFields::Required(v, {"rarityBox", "reward"});
    ContentFields::Enum(v, "rarityBox", rarityBox, kRarityItemNames);
    v.String("iconBox", iconBox);
    v.String("iconBoxOutline", iconBoxOutline);
    v.Bool("isStack", isStack);
    // The table is read in place, so `reward` must already point to its component; otherwise the
    // field is skipped.
    if (Talvenor::Reward* r = reward.Get()) v.Record("reward", *r);
}

void Box::InitId() {
    boxInfo.id = gameObject()->name;
    nameBox = ItemText::NameId(boxInfo.id);
    descriptionBox = ItemText::DescriptionId(boxInfo.id);
}

void Box::GetId() {
    ItemText::CopyIds(engine(), boxInfo.id);
}
