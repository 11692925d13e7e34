/*
 * Builds an item reference from the item's component; null stays absent.
 */
#include "items/ItemRef.h"

#include "items/IItem.h"

ItemRef::ItemRef(IItem* item) {
    if (!item) return;
    component_ = Handle<Component>(item->ItemComponent());
    item_ = item;
}
