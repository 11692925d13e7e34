/*
 * Checks which language the texts take when a scene is started directly, without the game's usual
 * first scenes. Make builds an engine on the fixture's folder and device, then
 * LoadTextsForDirectStart fills the static LocalizationManager from the saved Settings, or by the
 * device's language if there are none. That table outlives the engine, so a test must reset it
 * before it can load another language.
 */
#include "core/CoreWorld.h"
#include "core/SettingsInfo.h"
#include "scenes/DirectStartTexts.h"

namespace {
// The engine as the game makes it for "--scene NAME": scenes registered, none loaded yet.
class DirectStart : public CoreWorld {
protected:
    void Make() {
        EngineConfig config;
        config.saveDir = dir.string();
        engine = std::make_unique<Engine>(config);
        engine->SetDevice(device);
        RegisterGameScenes(*engine);
    }
};
}  // namespace

TEST_F(DirectStart, TextsComeInTheSavedLanguageOrElseTheDevicesOne) {
    struct Case {
        const char* what;
        // 0 is Russian and 1 is English; nullopt means that no Settings file is written at all.
        std::optional<int> savedLanguage;
        SystemLanguage device;
        const char* lost;  // the text of id_dange_lost expected
    } cases[] = {
        {"saved Russian on an English device", 0, SystemLanguage::English, "Рейд провален"},
        {"saved English on a Russian device", 1, SystemLanguage::Russian, "Raid lost"},
        {"first start on a Russian device", std::nullopt, SystemLanguage::Russian, "Рейд провален"},
        {"first start on another device", std::nullopt, SystemLanguage::Other, "Raid lost"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine.reset();
        LocalizationManager::Reset();
        // The cases share one folder, and a file left by the second would decide the language of
        // the third.
        std::filesystem::remove(dir / "Settings");
        if (c.savedLanguage) {
            SettingsInfo s;
            s.language = *c.savedLanguage;
            WriteSave("Settings", s);
        }
        device->language = c.device;
        Make();
        // A key without a text comes back as itself, which proves the table is still empty before
        // the load.
        ASSERT_EQ(LocalizationManager::GetText("id_dange_lost"), "id_dange_lost");
        LoadTextsForDirectStart(*engine);
        EXPECT_EQ(LocalizationManager::GetText("id_dange_lost"), c.lost);
        // Reading the settings neither leaves an object behind nor writes a file.
        EXPECT_EQ(engine->Find("SettingsReader"), nullptr);
        // The one file is the Settings this test wrote itself.
        EXPECT_EQ(Files().size(), c.savedLanguage ? 1u : 0u);
    }
}

TEST_F(DirectStart, ATableAlreadyLoadedStaysAndTheBattleSceneShowsTexts) {
    SettingsInfo s;
    // Russian is saved but English is set by hand below, so English texts afterwards prove that
    // the load left the table alone.
    s.language = 0;
    WriteSave("Settings", s);
    Make();
    LocalizationManager::SetLang(LocalizationManager::Language::Eng);
    LoadTextsForDirectStart(*engine);
    EXPECT_EQ(LocalizationManager::currLang(), LocalizationManager::Language::Eng);
    EXPECT_EQ(LocalizationManager::GetText("id_dange_lost"), "Raid lost");

    // A battle started on its own, as "--scene battle_rim" does it.
    LocalizationManager::Reset();
    // After the reset the same call does take the saved Russian, and loading the scene must not
    // replace it.
    LoadTextsForDirectStart(*engine);
    ASSERT_TRUE(engine->scenes.LoadSceneNow("battle_rim"));
    EXPECT_EQ(LocalizationManager::GetText("id_dange_lost"), "Рейд провален");
}
