// Items that name no picture of their own fall back to one of their kind: every kind there is
// must lead to a picture the sprite library draws, or a new box, currency or weapon would be a
// blank square in the grid and on the cards.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "home_ui/CurrencyUI.h"
#include "items/Box.h"
#include "items/Currency.h"
#include "items/Weapon.h"
#include "platform/Engine.h"
#include "platform/render/SpriteLibrary.h"

TEST(ItemPictures, EveryKindWithoutAPictureOfItsOwnGetsOneTheLibraryDraws) {
    Engine engine;
    std::set<std::string> boxes;
    for (int r = 0; r <= static_cast<int>(RarityItem::Absolute); ++r) {
        Box* box = engine.CreateTemplate("box")->AddComponent<Box>();
        box->rarityBox = static_cast<RarityItem>(r);
        const std::string icon = ItemIconPath(*box);
        EXPECT_NE(SpriteLibrary::Find(icon), nullptr) << RarityItemName(box->rarityBox) << ": " << icon;
        boxes.insert(icon);
    }
    // The tiers look apart.
    EXPECT_EQ(boxes.size(), static_cast<size_t>(RarityItem::Absolute) + 1);
    for (int t = 0; t < 6; ++t) {
        Currency* c = engine.CreateTemplate("currency")->AddComponent<Currency>();
        c->typeCurrency = static_cast<Currency::TypeCurrencies>(t);
        const std::string icon = ItemIconPath(*c);
        EXPECT_NE(SpriteLibrary::Find(icon), nullptr) << "currency type " << t << ": " << icon;
    }
    for (int d = 0; d < 3; ++d) {
        Weapon* w = engine.CreateTemplate("weapon")->AddComponent<Weapon>();
        w->damageType = static_cast<Weapon::DamageType>(d);
        const std::string icon = ItemIconPath(*w);
        EXPECT_NE(SpriteLibrary::Find(icon), nullptr) << Weapon::damageTypeNames[d] << ": " << icon;
    }
    // A picture of its own wins over its kind's.
    Box* named = engine.CreateTemplate("box")->AddComponent<Box>();
    named->iconBox = "Sprites/Chests/Crystal";
    EXPECT_EQ(ItemIconPath(*named), "Sprites/Chests/Crystal");
}
