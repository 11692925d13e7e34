// The mode-selection screen in the running game: the order of the checks before a start, and the
// starts that must never happen (a locked mode, a closed difficulty, a second press).
#include "core/CoreWorld.h"
#include "core/ManagerScenes.h"
#include "core/Player.h"
#include "dungeon/GameInfoManager.h"
#include "dungeon/Manager.h"
#include "home_ui/ButtonNavigationComplexity.h"
#include "home_ui/PlayGame.h"
#include "items/ItemDatabase.h"
#include "items/PlayerManager.h"
#include "modes/ModePlayManager.h"
#include "platform/ui/Text.h"

namespace {
class PlayGameWorld : public CoreWorld {
protected:
    void Home() {
        // A first start named as the name panel does it, so the profile is the game's own.
        Boot();
        RunSeconds(1);
        m = Manager::instance;
        m->playerManager->SetNamePlayer("Ace");
        m->managerScenes->LoadScene(1);
        RunSeconds(4);
        ASSERT_EQ(SceneIndex(), 1);
        play = engine->Find("Home/PlayGame")->GetComponent<PlayGame>();
        ASSERT_NE(play, nullptr);
    }
    std::string MessageHead() {
        GameObject* ui = engine->Find("ModalWindows/WindowMessage/Ui");
        if (!ui || !ui->activeInHierarchy()) return {};
        return engine->Find("ModalWindows/WindowMessage/Ui/Panel/Head")->GetComponent<Text>()->text;
    }
    ShipInfo& HangarShip() { return *m->playerManager->GetInfoShip(m->playerManager->player->idShipHangar); }

    PlayGame* play = nullptr;
    Manager* m = nullptr;
};

// The checks run in a fixed order and stop at the first that applies.
TEST_F(PlayGameWorld, NewGameChecksInOrder) {
    struct Case {
        const char* what;
        bool overflow, runInProgress, dange, activeModule;
        const char* message;  // empty: the game starts at once
    } cases[] = {
        {"a full storage comes first, even with a run in progress", true, true, true, false, "Storage full"},
        {"a run in progress, dungeon chosen", false, true, true, true, "A raid is in progress"},
        {"a run in progress, campaign chosen: the battle starts", false, true, false, true, ""},
        {"no active module", false, false, true, false, "No active modules"},
        {"everything in order", false, false, true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine.reset();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directory(dir);
        Home();
        m->modePlayManager->OpenNewModes({{"dange_frontier", {}, ModePlayInfo::ModeStage::OpenEazy}});
        if (c.overflow)
            for (int i = 0; i <= m->playerManager->player->countCellsHome; ++i)
                m->playerManager->player->items.push_back(m->itemDatabase->GetStadartInfoModule());
        if (c.runInProgress) m->gameInfoManager->CreateNewDange("frontier_route", 0, {});
        if (c.activeModule) HangarShip().activeModules = {m->itemDatabase->GetStadartInfoModule()};
        else HangarShip().activeModules.clear();
        const std::string runLayout = m->gameInfoManager->dangeInfo.idStructure;
        play->OpenPlayGameMenu(c.dange ? 1 : 0);
        play->NewGame();
        engine->Step();
        EXPECT_EQ(MessageHead(), c.message);
        EXPECT_EQ(play->starting(), std::string(c.message).empty());
        // Only a dungeon start replaces the run; the campaign battle leaves it as it was.
        if (c.runInProgress) {
            EXPECT_EQ(m->gameInfoManager->dangeInfo.idStructure, runLayout);
        }
    }
}

TEST_F(PlayGameWorld, LockedModesClosedDifficultiesAndSecondPressesStartNothing) {
    Home();
    HangarShip().activeModules = {m->itemDatabase->GetStadartInfoModule()};
    // The dungeon is still locked (Close): its panel is chosen first, but nothing starts.
    play->OpenPlayGameMenu(1);
    ASSERT_NE(play->CurrentMode(), nullptr);
    EXPECT_EQ(play->CurrentMode()->Id(), "dange_frontier");
    play->NewGame();
    engine->Step();
    EXPECT_FALSE(play->starting());
    EXPECT_FALSE(m->gameInfoManager->dangeInfo.isCreating);
    EXPECT_EQ(MessageHead(), "");

    // The campaign's first battle is open at Easy only: Medium cannot be chosen.
    play->OpenPlayGameMenu(0);
    ButtonNavigationComplexity* medium = play->navigationComplexities[1].Get();
    EXPECT_FALSE(medium->isActive);
    play->ChangeNavigation(*medium);
    EXPECT_EQ(play->currentNavigationComplexity(), play->navigationComplexities[0].Get());
    // The chosen difficulty is lit: its back filled, its label orange, its side line shown.
    ButtonNavigationComplexity* easy = play->navigationComplexities[0].Get();
    ASSERT_TRUE(easy->text && easy->rightLine && easy->back);
    RunSeconds(0.5f);
    EXPECT_EQ(easy->text->color, easy->colorOrange);
    EXPECT_TRUE(easy->rightLine->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(easy->back->fillAmount, 1.0f);

    // One start, however often it is pressed.
    play->NewGame();
    ASSERT_TRUE(play->starting());
    ASSERT_TRUE(m->gameInfoManager->battleInfo);
    const ItemRef firstReward =
        m->gameInfoManager->battleInfo->reward.empty() ? ItemRef() : m->gameInfoManager->battleInfo->reward[0];
    play->NewGame();
    play->StartNewGame();
    EXPECT_EQ(m->gameInfoManager->battleInfo->reward.empty() ? ItemRef() : m->gameInfoManager->battleInfo->reward[0],
              firstReward);
    EXPECT_EQ(m->gameInfoManager->battleInfo->idCompany, "c1_01");
}
// Back from a campaign battle, the list is scrolled so that the battle played sits at its top.
TEST_F(PlayGameWorld, SetLastPanelChoosesAndScrollsToTheLastCampaignBattle) {
    Home();
    std::vector<ModePlayOpen> open;
    for (const char* id : {"c1_02", "c1_03", "c1_04", "c1_05", "c1_06", "c1_07", "c1_08"})
        open.push_back({id, {}, ModePlayInfo::ModeStage::OpenEazy});
    m->modePlayManager->OpenNewModes(open);
    m->gameInfoManager->CreateBattleInCompany({}, 0, {}, "c1_08", {});
    play->OpenPlayGameMenu(0);
    play->SetLastPanel();
    ASSERT_NE(play->CurrentMode(), nullptr);
    EXPECT_EQ(play->CurrentMode()->Id(), "c1_08");
    RunSeconds(1);
    auto* panel = engine->Find("Home/PlayGame/Ui/List/Content/Panel_c1_08")->GetComponent<RectTransform>();
    const float top = -panel->anchoredPosition.y - panel->sizeDelta.y * 0.5f;
    EXPECT_GT(top, 0);
    EXPECT_NEAR(play->containerPanels->anchoredPosition.y, top, 1.0f);
    EXPECT_EQ(play->scrollRectMission->movementType, ScrollRect::MovementType::Elastic);

    // The raids' list, opened afterwards, starts at its top: the campaign's offset would leave its
    // one panel out of sight. Going back to the campaign starts at the top as well.
    play->OpenPlayGameMenu(1);
    RunSeconds(0.1f);
    EXPECT_EQ(play->containerPanels->anchoredPosition.y, 0);
    play->OpenPlayGameMenu(0);
    EXPECT_EQ(play->containerPanels->anchoredPosition.y, 0);
}
}  // namespace
