#pragma once
// A map layout of a dungeon run: cells, star templates, the boss star and the counters that decide
// how many battles and events are placed and when the boss opens. New stars appear in random free
// cells as stars are completed; the layout's list of stars is the run's infoStars once the map is
// built, so every change is saved with the run.
#include <string>
#include <vector>

#include "core/DangeInfo.h"
#include "dungeon/BattleInfo.h"
#include "dungeon/StarInMap.h"
#include "platform/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class GameInfoManager;

class StructureDange : public Component {
    NW_COMPONENT(StructureDange)
public:
    std::string idStructure;
    // Star templates; a star's id is its template's index here (part of the saved format).
    std::vector<Handle<StarInMap>> starsInMapPrefabs;
    // A cell's id is its index here (part of the saved format).
    std::vector<Handle<CellInMap>> containers;
    Handle<StarInMapBattle> finishStar;
    Handle<Button> boss;
    Handle<Image> fillBarBoss;
    Handle<Text> textProgressToBoss;
    Handle<Text> textButtonBoss;
    // The boss button's label while it is locked and once it opens: a locked button reads dimmed.
    Color lockedTextColor{0.5f, 0.53f, 0.66f, 1.0f};
    Color openTextColor = Color::White();
    int countMaxStarsInMap = 10;
    int countBattles = 0;
    int countEvents = 0;
    int countToBoss = 0;
    // The map shop: a template outside starsInMapPrefabs, placed once per run in a free cell as
    // soon as shopAfterStars battle and event stars are completed (0: this layout has no shop).
    Handle<StarInMapShop> shopStar;
    int shopAfterStars = 0;
    // The run whose infoStars the map edits once shared; without one the layout keeps its own list.
    Handle<GameInfoManager> run;

    bool WantsUpdate() const override { return false; }
    // Layout object creation: numbers the templates and cells, remembers the starting countToBoss.
    void Awake() override;

    // A new map: one star, progress and boss button drawn.
    void GenerateDange();
    // Rebuilds a saved map from `dange` (whose star list becomes the layout's) and completes the
    // star of a won battle, told by the battle record or the run's own record of its win. Both
    // wins are applied once and then cleared.
    void SetSaveDange(DangeInfo& dange, BattleInfo* battleInfo);
    void NextStars(StarInMap& starInMapComplite);
    std::vector<StarInfo>& GetInfoStars();
    // From now on the layout's stars are the run's infoStars.
    void ShareStarsWithRun() { shared_ = true; }
    void StartBossBattle();

    // Held while a battle scene is being loaded, so a second pick starts nothing.
    bool TryStartLeaving();

    void OpenStars(int count);
    // Places the shop when it is due and a cell is free, drawing its goods into the run; true
    // when it did (the caller saves the run).
    bool PlaceShop();
    // The placement rule: a layout with a shop, no shop placed yet in this run, and at least
    // `afterStars` completed stars.
    static bool ShopDue(int afterStars, const std::vector<StarInfo>& stars);
    CellInMap* GetContainer();
    std::vector<StarInMap*> GetPrefabs();
    // Of the event templates `events`, those no star of `stars` has used yet; all of them once
    // every one has been used.
    static std::vector<StarInMap*> UnusedEvents(const std::vector<StarInMap*>& events,
                                                const std::vector<StarInfo>& stars);
    void UpdateInfo();
    void CheakFinishBoss();
    // The progress text of a fraction: rounded to a whole percent, no space before "%".
    static std::string ProgressText(float p);
    // The fraction of the way to the boss; a layout without stars to the boss reads as done.
    static float Progress(int maxToBoss, int countToBoss);

private:
    StarInMap* Place(StarInMap& prefab, CellInMap& cell);
    std::vector<StarInfo> own_;
    bool shared_ = false;
    bool leaving_ = false;
    int maxStarCompliteToBoss_ = 0;
};
