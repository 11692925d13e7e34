// Every item the game can hand a player has a picture: an icon name that no sprite answers to
// draws a white square in the item cells, the reward cards and the item window.
#include <gtest/gtest.h>

#include <set>

#include "home_ui/CurrencyUI.h"
#include "items/Box.h"
#include "items/ContentLoader.h"
#include "items/Currency.h"
#include "items/Module.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/gen/SpriteGenerator.h"

TEST(ItemIcon, EveryShippedItemNamesADrawnSprite) {
    std::set<std::string> drawn;
    for (const SpriteGenerator::Sprite& s : SpriteGenerator::Sprites()) drawn.insert(s.name);
    Engine engine;
    Resources resources(NW_SOURCE_ASSETS);
    ContentReport report;
    ContentCatalog catalog = ContentLoader::Load(engine, resources, report);
    ASSERT_TRUE(report.Ok()) << report.Text();
    ASSERT_FALSE(catalog.modules.empty());
    auto expectDrawn = [&](const IItem& item) {
        const std::string icon = ItemIconPath(item);
        EXPECT_TRUE(drawn.count(icon)) << item.GetItemInfo().id << ": icon '" << icon << "' is not drawn";
    };
    for (const auto& m : catalog.modules) expectDrawn(*m);
    for (const auto& c : catalog.currencies) expectDrawn(*c);
    for (const auto& b : catalog.boxes) expectDrawn(*b);
}
