// The floating damage numbers: the digits, the sizes, the colours, the fade and drift over one
// second of life, and that a hit on the player's ship shows none.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/BattleLinks.h"
#include "battle/DamageReport.h"
#include "battle/HpSystem.h"
#include "battle_ui/DamageNumbers.h"
#include "battle_ui/DamageText.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
// The camera keeps its default pose at the origin, looking along +Z, and the enemy stands 60 units
// straight ahead. Its number therefore belongs at the centre of the 1280 by 720 screen.
struct Numbers : ::testing::Test {
    Engine e;
    DamageNumbers* numbers = nullptr;
    HpSystem* enemy = nullptr;
    void SetUp() override {
        e.input->SetScreenSize({1280, 720});
        GameObject* cam = e.CreateObject("MainCamera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>();
        RectTransform* canvas = RectTransform::Create(e, "Canvas", static_cast<Transform*>(nullptr));
        canvas->gameObject()->AddComponent<Canvas>();
        numbers = DamageNumbers::Build(e, canvas);
        enemy = Ship("Enemy", {0, 0, 60});
    }
    // A hull of 100000 with no shield or armour configured, so the small hits in these tests
    // cannot destroy the ship.
    HpSystem* Ship(const char* name, glm::vec3 at) {
        GameObject* go = e.CreateObject(name);
        go->transform()->SetPosition(at);
        auto* hp = go->AddComponent<HpSystem>();
        HpStats stats;
        stats.hullMax = Param{Param::StatName::Hull, 100000, 0, 0, ""};
        hp->Configure(stats);
        return hp;
    }
    // Runs whole frames until the time has passed. The 1e-9 absorbs rounding in the summed clock,
    // which could otherwise cost one frame too many.
    void RunFor(double seconds) {
        const double end = e.time.time + seconds;
        while (e.time.time + 1e-9 < end) e.Step();
    }
    // Counts the numbers now on the layer, whereas shownCount keeps counting those that have
    // already gone.
    int Alive() { return static_cast<int>(numbers->layer->transform()->ChildCount()); }
};

// What the damage model reports goes to the numbers, as the battle scene wires it.
class ToNumbers : public DamageReport {
public:
    explicit ToNumbers(DamageNumbers& n) : numbers(n) {}
    void ShowDamage(HpSystem& target, float lastDamage, bool isCrit, Weapon::DamageType type) override {
        numbers.Show(target, lastDamage, isCrit, type);
    }
    void AddDamageStatistic(int damage) override { booked += damage; }
    void AddDamageProgress(int) override {}
    void AddDamageTypeProgress(int, Weapon::DamageType) override {}
    DamageNumbers& numbers;
    // Sum of the whole amounts the damage model books, to be compared with the sum kept by the
    // numbers.
    long long booked = 0;
};
}  // namespace

// An exact half goes to the even neighbour: 12.5 shows 12 and 13.5 shows 14, where ordinary
// rounding would show 13 for the first. Not-a-number shows 0 instead of reaching the screen.
TEST(DamageText, DigitsRoundHalvesToEven) {
    struct Case {
        float damage;
        const char* shown;
    };
    for (const Case& c : {Case{12.5f, "12"}, Case{13.5f, "14"}, Case{112.4f, "112"}, Case{0.5f, "0"}, Case{0.51f, "1"},
                          Case{99999.7f, "100000"}, Case{NAN, "0"}})
        EXPECT_EQ(DamageText::Digits(c.damage), c.shown) << c.damage;
}

// The world size is half the distance, a quarter more for a crit, with the fraction cut off: 200
// gives 100 or 125, and 201.9 gives 100, not 101. A NaN distance gives 0.
TEST(DamageText, SizesForAWorldLayerAndForTheOverlay) {
    struct Case {
        float distance;
        bool crit;
        int size;
    };
    // On a world-space layer the size grows with distance to cancel the shrinking.
    for (const Case& c : {Case{200, true, 125}, Case{200, false, 100}, Case{201.9f, false, 100}, Case{3, true, 1},
                          Case{0, false, 0}, Case{NAN, true, 0}})
        EXPECT_EQ(DamageText::WorldFontSize(c.distance, c.crit), c.size) << c.distance << (c.crit ? " crit" : "");
    // On the overlay it stays put, a critical hit a quarter larger, within a readable range.
    EXPECT_EQ(DamageText::OverlayFontSize(30, false), 30);
    // 30 × 1.25 = 37.5, cut to 37.
    EXPECT_EQ(DamageText::OverlayFontSize(30, true), 37);
    // Sizes outside the readable range are pulled to its nearest end, here from 2 up and in the
    // next check from 500 down.
    EXPECT_EQ(DamageText::OverlayFontSize(2, false), DamageText::kMinFontSize);
    EXPECT_EQ(DamageText::OverlayFontSize(500, true), DamageText::kMaxFontSize);
}

TEST_F(Numbers, ANumberTakesItsTypesColourFadesDriftsAndLivesOneSecond) {
    struct Case {
        Weapon::DamageType type;
        bool crit;
    };
    for (const Case& c : {Case{Weapon::DamageType::Kinetick, false}, Case{Weapon::DamageType::Thermo, false},
                          Case{Weapon::DamageType::Electro, true}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Draws from a temporary Random, which peeks at the next value without moving the engine's
        // own generator on. The same peek after Show must match, or showing a number would change
        // the game's later random results.
        const uint32_t gameDraw = Random(e.random).NextU32();
        DamageText* n = numbers->Show(*enemy, 13.5f, c.crit, c.type);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(Random(e.random).NextU32(), gameDraw) << "a number's drift leaves the game's draws alone";
        // The number is destroyed within this loop and leaves n dangling. The handle turns false
        // instead, so the last check goes through it.
        Handle<DamageText> number = n;
        Text* text = n->text.Get();
        EXPECT_EQ(text->text, "14");
        EXPECT_EQ(n->useColor, n->damageColor[static_cast<size_t>(c.type)]);
        // A crit fades towards the crit colour, other hits towards their damage type's colour; the
        // Electro case covers the crit path.
        const Color end = c.crit ? n->critColor : n->useColor;
        EXPECT_EQ(text->fontSize, DamageText::OverlayFontSize(n->overlayFontSize, c.crit));
        // Read before any frame runs, while drift has not yet moved the number off its ship.
        const glm::vec2 start = n->gameObject()->GetComponent<RectTransform>()->ScreenRect().Center();
        EXPECT_NEAR(start.x, 640, 1);
        EXPECT_NEAR(start.y, 360, 1);

        RunFor(0.5);
        EXPECT_NEAR(text->color.a, 0.6f, 0.02f);
        // Alpha is evened out first, since it has its own course and was checked above.
        EXPECT_EQ(text->color.WithAlpha(1), end);
        EXPECT_NEAR(std::abs(n->drift.x), 15, 0.01f) << "sideways by 15, left or right";
        // Now at 0.95 seconds; the last stretch goes to 1.05, so the two checks enclose the one
        // second mark.
        RunFor(0.45);
        ASSERT_TRUE(number) << "still there just before its second is up";
        EXPECT_LT(text->color.a, 0.1f);
        EXPECT_GE(n->drift.y, -10);
        EXPECT_LE(n->drift.y, 9);
        RunFor(0.1);
        EXPECT_FALSE(number) << "gone after one second";
    }
    EXPECT_EQ(Alive(), 0);
}

// The player's ship is tried both through the damage model and by calling Show directly, so the
// refusal has to sit in the numbers themselves and not in the caller.
TEST_F(Numbers, HitsOnThePlayersShipShowNoNumber) {
    HpSystem* player = Ship("PlayerShip", {0, 0, 20});
    player->gameObject()->tag = "Player";
    ToNumbers report(*numbers);
    // A reference to the engine's own slot, so assigning it redirects the reports. The old value
    // is put back below because the report lives on this test's stack.
    DamageReport*& current = BattleLinks::Of(e).damageReport;
    DamageReport* before = current;
    current = &report;
    player->Damage(40, Weapon::DamageType::Kinetick, false);
    EXPECT_EQ(numbers->shownCount(), 0);
    EXPECT_EQ(numbers->Show(*player, 40, false, Weapon::DamageType::Kinetick), nullptr);
    e.Step();
    EXPECT_EQ(Alive(), 0);

    // Every hit on an enemy shows one, and the numbers book what the statistic books.
    enemy->Damage(12.7f, Weapon::DamageType::Kinetick, false);
    enemy->Damage(30.2f, Weapon::DamageType::Electro, true);
    enemy->Damage(8.5f, Weapon::DamageType::Thermo, false);
    current = before;
    e.Step();
    EXPECT_EQ(numbers->shownCount(), 3);
    EXPECT_EQ(Alive(), 3);
    // The hits are fractional while both sums hold whole numbers, so the two sides must round each
    // hit alike; rounding only the total could differ.
    EXPECT_EQ(numbers->bookedSum(), report.booked);
    EXPECT_GT(report.booked, 0);
}

TEST_F(Numbers, AShortColourListOrAMissingTextIsSkippedWithALogLine) {
    // Changes the pattern that new numbers are made from. Type 2 is then past the end of a
    // one-entry list, and the number falls back to white.
    numbers->damageText->damageColor.resize(1);
    LogCapture log;
    DamageText* n = numbers->Show(*enemy, 5, false, Weapon::DamageType::Electro);
    ASSERT_NE(n, nullptr);
    EXPECT_TRUE(log.Contains("no colour for damage type 2"));
    EXPECT_EQ(n->useColor, Color::White());

    numbers->damageText->text.Reset();
    // With no text to drive, Show still hands back an object, but it removes itself by the next
    // frame, hence the handle.
    Handle<DamageText> broken = numbers->Show(*enemy, 5, false, Weapon::DamageType::Kinetick);
    EXPECT_TRUE(log.Contains("no text"));
    e.Step();
    EXPECT_FALSE(broken);
}

// A number whose ship is behind the camera is not drawn, and is drawn again once it is in front.
TEST_F(Numbers, ANumberBehindTheCameraIsHidden) {
    DamageText* n = numbers->Show(*Ship("Behind", {0, 0, -30}), 20, false, Weapon::DamageType::Kinetick);
    e.Step();
    EXPECT_FALSE(n->text->enabled());
    // Only the number's stored position moves; the ship stays behind the camera. The text
    // returning shows that visibility is worked out from that position on each frame.
    n->worldPosition = {0, 0, 30};
    e.Step();
    EXPECT_TRUE(n->text->enabled());
}
