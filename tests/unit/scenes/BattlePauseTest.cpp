// Leaving a battle through its pause screen: the home scene is entered the way it expects, with
// time running, one finger and the menu's music.
#include <gtest/gtest.h>

#include <algorithm>

#include "../core/CoreWorld.h"
#include "battle_ui/BlockPause.h"
#include "core/ManagerScenes.h"
#include "core/MusicManager.h"
#include "core/Player.h"
#include "dungeon/Manager.h"
#include "platform/Input.h"
#include "platform/ui/Button.h"

namespace {
class BattlePause : public CoreWorld {
protected:
    bool PlaysFrom(const std::vector<AudioClipPtr>& list) {
        MusicManager* music = MusicManager::instance;
        if (!music || !music->audioPlayer) return false;
        return std::find(list.begin(), list.end(), music->audioPlayer->clip) != list.end();
    }
    // Steps real frames (time may stand still) until the condition holds or `frames` have run.
    template <class F>
    bool StepUntil(F done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) engine->Step();
        return done();
    }
};
}  // namespace

TEST_F(BattlePause, LeavingThroughThePauseScreenGoesHomeWithTimeOneFingerAndMenuMusic) {
    Player named;
    named.namePlayer = "Ace";
    WriteSave("Player", named);
    Boot();
    ASSERT_TRUE(StepUntil([&] { return SceneIndex() == 1; }, 600));
    Manager::instance->managerScenes->LoadScene("battle_rim");
    ASSERT_TRUE(StepUntil([&] { return engine->Find("BattleInterface/Pause") != nullptr; }, 600));
    MusicManager* music = MusicManager::instance;
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(PlaysFrom(music->battleMusic));
    EXPECT_TRUE(engine->input->multiTouchEnabled());

    // A thumb rests on the stick all the way home.
    engine->input->BeginTouch(4, {200, 200});
    engine->Step();
    engine->Find("BattleInterface/Pause/PauseButton")->GetComponent<Button>()->Press();
    EXPECT_EQ(engine->time.timeScale, 0);
    engine->Step();
    engine->Find("BattleInterface/Pause/Screen/Panel/ButtonExit")->GetComponent<Button>()->Press();
    EXPECT_EQ(engine->time.timeScale, 1);
    EXPECT_FALSE(engine->input->multiTouchEnabled());
    EXPECT_TRUE(PlaysFrom(music->menuMusic));
    ASSERT_TRUE(StepUntil([&] { return SceneIndex() == 1; }, 600));
    EXPECT_EQ(engine->time.timeScale, 1);
    EXPECT_FALSE(engine->input->multiTouchEnabled());
    EXPECT_TRUE(PlaysFrom(music->menuMusic));
    // The one finger home counts is the next one, not the thumb left on the glass.
    engine->input->BeginTouch(0, {640, 360});
    EXPECT_NE(engine->input->FindTouch(0), nullptr);
    EXPECT_EQ(engine->input->FindTouch(4), nullptr);
}
