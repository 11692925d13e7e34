#pragma once
// A star on a run's map and its kinds: a battle, an event, a shop, and the cells they sit in.
// A placed star is a copy of one of its layout's templates; its record lives in the layout's list
// of stars (the run's infoStars once the map is built), so the star keeps that record's index.
#include <string>
#include <vector>

#include "core/ShopOfferInfo.h"
#include "core/StarInfo.h"
#include "dungeon/ShipEnemesInBattle.h"
#include "items/Reward.h"
#include "platform/Component.h"
#include "platform/Tween.h"
#include "platform/ui/RectTransform.h"

class StructureDange;

// A cell of a layout: the panel area in which one star may be placed.
class CellInMap : public Component {
    NW_COMPONENT(CellInMap)
public:
    Handle<RectTransform> container;
    bool isOccupied = false;
    // Its index in the layout's containers, set when the layout object is created.
    int id = 0;
    bool WantsUpdate() const override { return false; }
};

class StarInMap : public Component {
    NW_COMPONENT(StarInMap)
public:
    Handle<CellInMap> cell;
    // A template's own record (its id and kind); a placed star reads its record from the layout.
    StarInfo starInfo;
    Handle<RectTransform> rectTransform;
    // The ring around the star that keeps turning.
    Handle<RectTransform> frame;
    // The layout the star belongs to; set when the layout object is created.
    Handle<StructureDange> structure;

    bool WantsUpdate() const override { return false; }

    virtual void Init(int id);
    virtual void ChoiceStar(bool isFinishStar);
    // Bound to the star's button: a tap picks it.
    void Tap() { ChoiceStar(false); }

    // A newly placed star in `cell`: a random spot and width, a fresh open record.
    void InitNewStar(const StarInfo& info, CellInMap& cell);
    // A restored star: the saved spot and size; `index` is its record in the layout's list.
    void InitSaveStar(int index, CellInMap& cell);
    // Marks the record done, frees the cell and removes the star.
    void CompliteStar();

    // The record: the layout's entry once placed, the template's own before.
    StarInfo& Info();
    void BindRecord(int index) { recordIndex_ = index; }
    int RecordIndex() const { return recordIndex_; }

protected:
    void AnimFrame();

private:
    int recordIndex_ = -1;
    TweenHandle frameTween_;
};

class StarInMapBattle : public StarInMap {
    NW_COMPONENT(StarInMapBattle)
public:
    std::vector<ShipEnemesInBattle> enemes;
    // Names of the battle scenes it may load (content names scenes, never build indices).
    std::vector<std::string> idsBattleScene;

    void Init(int id) override;
    void ChoiceStar(bool isFinishStar) override;
    // One of idsBattleScene, drawn uniformly; empty when there is none.
    std::string GetRandomSceneBattle();
};

// One action of an event outcome: a call of one of the event star's outcome operations.
struct EventCall {
    enum class Type { AddHealingHp, AddHealingArmor, SetZeroInternalCurrency, AddItems };
    Type type = Type::AddHealingHp;
    int value = 0;  // the percentage of the two healing calls
    Handle<Talvenor::Reward> reward;
};

struct VariantAnswarEvent {
    std::vector<EventCall> events;
    float chance = 1;
    std::string textRezult;
};

struct AnswarEvent {
    enum class TypeCheakAnswar {
        Empty = 0,
        NoFullPlayerHp = 1,
        NoFullPlayerArmor = 2,
        FullPlayerHp = 3,
        FullPlayerArmor = 4
    };
    std::string text;
    TypeCheakAnswar typeCheakAnswar = TypeCheakAnswar::Empty;
    std::vector<VariantAnswarEvent> variantEvents;
    // A trade paid with all the scrap held: with none there is nothing to pay, so the answer is
    // not offered (on top of its hull or armour check).
    bool paidWithScrap = false;
};

class StarInMapEvent : public StarInMap {
    NW_COMPONENT(StarInMapEvent)
public:
    std::vector<AnswarEvent> answars;
    std::string imageEvent;  // sprite path of the picture
    std::string headEvent;
    std::string descriptionEvent;

    void Init(int id) override;
    void ChoiceStar(bool isFinishStar) override;

    // The outcome operations.
    void AddHealingHp(int valueProc);
    void AddHealingArmor(int valueProc);
    void SetZeroInternalCurrency();
    void AddItems(Talvenor::Reward& reward);
    // Runs one configured call.
    void Run(const EventCall& call);
    // Completes this star on its layout (what every outcome ends with).
    void OpenNextStar();
};

// One offer of the map shop, priced in the run currency.
struct MapShopOffer {
    enum class Type { RepairHull, RepairArmor, Items };
    Type type = Type::RepairHull;
    int value = 0;  // the percentage a repair restores
    int price = 0;
    // Items: the drop table the goods are drawn from when the shop appears.
    Handle<Talvenor::Reward> reward;
};

// The map shop. Its template stands outside the layout's star list (the list's order is the
// saved format of battle and event stars); the layout places it once per run, and it stays open
// for the rest of the run, so the player can come back to it.
class StarInMapShop : public StarInMap {
    NW_COMPONENT(StarInMapShop)
public:
    std::vector<MapShopOffer> offers;
    void ChoiceStar(bool isFinishStar) override;
    // The goods of a new shop: one record per offer, item offers drawn from their tables.
    std::vector<ShopOfferInfo> Stock();
};
