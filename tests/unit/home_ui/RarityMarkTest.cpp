// The colour-blind-safe rarity marks: a different shape for every rarity, shown only while the
// player has them on, and following a change of the setting on cells already on screen.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "home_ui/RarityMark.h"
#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiOptions.h"

TEST(RarityMark, EveryRarityHasItsOwnShape) {
    std::set<std::string> shapes;
    for (int r = 0; r <= static_cast<int>(RarityItem::Absolute); ++r)
        shapes.insert(RarityMark::Shape(static_cast<RarityItem>(r)));
    EXPECT_EQ(shapes.size(), 6u);
}

TEST(RarityMark, TheMarkFollowsTheSettingAndTheItemShown) {
    Engine engine;
    engine.input->SetScreenSize({800, 600});
    RectTransform* canvas = RectTransform::Create(engine, "Canvas", static_cast<Transform*>(nullptr));
    canvas->gameObject()->AddComponent<Canvas>();
    RectTransform* item = RectTransform::Create(engine, "Item", canvas);
    item->sizeDelta = {130, 130};
    RectTransform* cell = RectTransform::Create(engine, "Outline", item);
    cell->sizeDelta = {120, 120};
    Image* outline = cell->gameObject()->AddComponent<Image>();
    // Items without an outline sprite (the outline hidden) still show their shape.
    cell->gameObject()->SetActive(false);

    // An outline that never showed a rarity gets no mark at all.
    EXPECT_EQ(RarityMark::Show(outline, std::nullopt), nullptr);
    EXPECT_EQ(item->transform()->Find("RarityMark"), nullptr);

    RarityMark* mark = RarityMark::Show(outline, RarityItem::Legendary);
    ASSERT_NE(mark, nullptr);
    ASSERT_TRUE(mark->badge);
    EXPECT_FALSE(mark->badge->activeSelf()) << "off by default: colours only";

    engine.Service<UiOptions>().rarityShapes = true;
    engine.Step();
    EXPECT_TRUE(mark->badge->activeSelf());
    EXPECT_EQ(mark->shape->text, RarityMark::Shape(RarityItem::Legendary));
    // Inside the outline's bottom left corner.
    const UiRect badge = mark->badge->GetComponent<RectTransform>()->ScreenRect();
    cell->gameObject()->SetActive(true);
    const UiRect frame = cell->ScreenRect();
    cell->gameObject()->SetActive(false);
    EXPECT_GE(badge.x, frame.x);
    EXPECT_LT(badge.width, frame.width / 2);
    EXPECT_LT(badge.x + badge.width, frame.x + frame.width / 2);
    EXPECT_LT(badge.y + badge.height, frame.y + frame.height / 2);
    EXPECT_GE(badge.y, frame.y);

    // The same cell showing another item changes its shape; the mark is reused, not doubled.
    EXPECT_EQ(RarityMark::Show(outline, RarityItem::Rare), mark);
    EXPECT_EQ(mark->shape->text, RarityMark::Shape(RarityItem::Rare));
    int badges = 0;
    for (Transform* t : item->transform()->Children()) badges += t->gameObject()->name == "RarityMark";
    EXPECT_EQ(badges, 1);

    // An item without an outline hides it even while the shapes are on.
    RarityMark::Show(outline, std::nullopt);
    engine.Step();
    EXPECT_FALSE(mark->badge->activeSelf());

    RarityMark::Show(outline, RarityItem::Common);
    engine.Service<UiOptions>().rarityShapes = false;
    engine.Step();
    EXPECT_FALSE(mark->badge->activeSelf());
}
