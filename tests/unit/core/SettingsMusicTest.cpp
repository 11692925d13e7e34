// Settings at start-up and after each change, and the music player of every scene.
#include <algorithm>
#include <filesystem>
#include <set>

#include "CoreWorld.h"
#include "LocalizedLabel.h"
#include "core/LocalizationText.h"
#include "core/MusicManager.h"
#include "core/Player.h"
#include "core/SettingsInfo.h"
#include "core/SettingsManager.h"
#include "dungeon/Manager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/render/RenderWorld.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiOptions.h"

using Language = LocalizationManager::Language;

namespace {

// Boots the game world and checks that settings and music reach the platform. The settings tests
// compare three views of each value: the record held by the settings manager, what audio,
// rendering, texts and interface really use, and the file on disk. The music tests follow the one
// MusicManager through scenes and track changes. Both helpers that return a manager go through a
// static instance, so Boot has to come first. Tests that start the game twice reset the engine and
// the localization in between, since the language is kept in static state.
class Settings : public CoreWorld {
protected:
    SettingsManager& settings() { return *Manager::instance->settingsManager; }
    float MasterVolume() { return AudioSystem::For(*engine).masterVolume(); }
    // Reads the file again on each call, so it shows what is on disk now; it is empty when there
    // is no file.
    std::optional<SettingsInfo> SavedSettings() { return ReadSave<SettingsInfo>("Settings"); }
    LocalizationText* Widget(const std::string& id) { return LocalizedLabel(*engine, id); }
    // Returns a reference, so a test can also overwrite the text on screen.
    static std::string& Shown(LocalizationText* t) { return ShownText(t); }
};

TEST_F(Settings, FirstStartTakesTheDeviceLanguageAndWritesNoSettingsFile) {
    const struct {
        SystemLanguage device;
        int language;
        const char* open;  // the text of "id_open" in that language
    } cases[] = {
        {SystemLanguage::Russian, 0, "Открыть"},
        {SystemLanguage::English, 1, "Open"},
        // Only Russian picks the Russian texts by default.
        {SystemLanguage::Ukrainian, 1, "Open"},
        {SystemLanguage::Belarusian, 1, "Open"},
        {SystemLanguage::Other, 1, "Open"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.device));
        engine.reset();
        // The current language is static and outlives the engine, so without this reset a row
        // could pass on the language left by the one before.
        LocalizationManager::Reset();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directory(dir);
        // Set before Boot, because the default language is chosen during start-up.
        device->language = c.device;
        Boot();
        engine->Step();
        const SettingsInfo& s = settings().settings();
        EXPECT_EQ(s.language, c.language);
        EXPECT_EQ(s.volumeCommonSound, 1.0f);
        EXPECT_EQ(s.quality, 3);
        // The language numbers in the record are the values of the Language enum: 0 is Rus and 1
        // is Eng.
        EXPECT_EQ(static_cast<int>(LocalizationManager::currLang()), c.language);
        EXPECT_EQ(LocalizationManager::GetText("id_open"), c.open);
        EXPECT_EQ(MasterVolume(), 1.0f);
        EXPECT_FALSE(SavedSettings()) << "settings are written only when the player changes them";
    }
}

TEST_F(Settings, SavedSettingsApplyVolumeLanguageAndQuality) {
    // Values that differ from the first-start defaults, such as 0.25 against a volume of 1, so
    // that a setting left unapplied cannot pass by chance.
    SettingsInfo saved;
    saved.volumeCommonSound = 0.25f;
    saved.language = 0;
    saved.quality = 1;
    saved.interfaceScale = 175;
    saved.colorBlind = true;
    WriteSave("Settings", saved);
    device->language = SystemLanguage::English;              // the saved language wins over the device's
    const int qualityBefore = QualitySettings::Count() - 1;  // what the platform starts with
    // Guards the test itself: if the platform already started at this level, the quality check
    // below would prove nothing.
    ASSERT_NE(saved.quality, qualityBefore);
    Boot();
    engine->Step();
    EXPECT_EQ(settings().settings(), saved);
    EXPECT_FLOAT_EQ(MasterVolume(), 0.25f);
    EXPECT_EQ(LocalizationManager::currLang(), Language::Rus);
    EXPECT_EQ(LocalizationManager::GetText("id_buy"), "Купить");
    // A saved "Low" renders at Low from the first frame, not only once the window saves it.
    EXPECT_EQ(RenderWorld::For(*engine).quality.GetQualityLevel(), 1);
    // The interface follows the saved scale and marks from the first screen on.
    EXPECT_FLOAT_EQ(engine->Service<UiOptions>().interfaceScale, 1.75f);
    EXPECT_TRUE(engine->Service<UiOptions>().rarityShapes);
}

TEST_F(Settings, ASavedQualityBeyondThePlatformsLevelsIsClampedWithoutWriting) {
    SettingsInfo saved;
    saved.quality = QualitySettings::Count() + 3;
    WriteSave("Settings", saved);
    // Taken before Boot, so that any write during loading would show as a newer time.
    const auto written = std::filesystem::last_write_time(dir / "Settings");
    Boot();
    engine->Step();
    // The limit applies in memory only: the highest level is Count() - 1, while the file keeps the
    // larger number.
    EXPECT_EQ(settings().settings().quality, QualitySettings::Count() - 1);
    EXPECT_EQ(RenderWorld::For(*engine).quality.GetQualityLevel(), QualitySettings::Count() - 1);
    EXPECT_EQ(std::filesystem::last_write_time(dir / "Settings"), written) << "loading writes nothing";
}

TEST_F(Settings, EverySetterAppliesItsValueAndWritesTheFile) {
    device->language = SystemLanguage::English;
    Boot();
    engine->Step();

    settings().SetCommonVolumSound(0.5f);
    EXPECT_FLOAT_EQ(MasterVolume(), 0.5f);
    ASSERT_TRUE(SavedSettings());
    EXPECT_EQ(SavedSettings()->volumeCommonSound, 0.5f);
    EXPECT_EQ(SavedSettings()->language, 1);

    // Removing the file before each setter means that, if it is there afterwards, this setter
    // wrote it. The values set earlier must return with it, as they come from the record in
    // memory.
    std::filesystem::remove(dir / "Settings");
    settings().SetLanguage(Language::Rus);
    EXPECT_EQ(LocalizationManager::currLang(), Language::Rus);
    ASSERT_TRUE(SavedSettings());
    EXPECT_EQ(SavedSettings()->language, 0);
    EXPECT_EQ(SavedSettings()->volumeCommonSound, 0.5f) << "the whole record is written";

    std::filesystem::remove(dir / "Settings");
    settings().SetQuality(1);
    EXPECT_EQ(RenderWorld::For(*engine).quality.GetQualityLevel(), 1);
    ASSERT_TRUE(SavedSettings());
    EXPECT_EQ(SavedSettings()->quality, 1);
    EXPECT_EQ(SavedSettings()->language, 0);

    std::filesystem::remove(dir / "Settings");
    settings().SetInterfaceScale(150);
    EXPECT_FLOAT_EQ(engine->Service<UiOptions>().interfaceScale, 1.5f);
    ASSERT_TRUE(SavedSettings());
    EXPECT_EQ(SavedSettings()->interfaceScale, 150);
    EXPECT_EQ(SavedSettings()->quality, 1);

    std::filesystem::remove(dir / "Settings");
    settings().SetColorBlind(true);
    EXPECT_TRUE(engine->Service<UiOptions>().rarityShapes);
    ASSERT_TRUE(SavedSettings());
    EXPECT_TRUE(SavedSettings()->colorBlind);
    EXPECT_EQ(SavedSettings()->interfaceScale, 150);
}

// Values are limited first and then saved, so the file never promises more than the platform does:
// a volume of 1.7 is stored as 1.0 and -0.2 as 0.0.
TEST_F(Settings, OutOfRangeValuesAreSavedAsWhatThePlatformApplied) {
    Boot();
    engine->Step();
    settings().SetCommonVolumSound(1.7f);
    EXPECT_EQ(MasterVolume(), 1.0f);
    EXPECT_EQ(SavedSettings()->volumeCommonSound, 1.0f);
    settings().SetCommonVolumSound(-0.2f);
    EXPECT_EQ(MasterVolume(), 0.0f);
    EXPECT_EQ(SavedSettings()->volumeCommonSound, 0.0f);
    settings().SetQuality(QualitySettings::Count() + 5);
    EXPECT_EQ(SavedSettings()->quality, QualitySettings::Count() - 1);
    EXPECT_EQ(RenderWorld::For(*engine).quality.GetQualityLevel(), QualitySettings::Count() - 1);
    // The scale is a percentage held between 100 and 200. Asking for 260 stores 200 and gives the
    // interface a factor of 2.0; 99 is raised to 100.
    for (auto [asked, kept] : {std::pair{40, 100}, {99, 100}, {200, 200}, {260, 200}}) {
        settings().SetInterfaceScale(asked);
        EXPECT_EQ(SavedSettings()->interfaceScale, kept) << asked;
        EXPECT_FLOAT_EQ(engine->Service<UiOptions>().interfaceScale, kept / 100.0f) << asked;
    }
}

TEST_F(Settings, SameLanguageIsSavedWithoutReloadingTheTexts) {
    device->language = SystemLanguage::English;
    Boot();
    engine->Step();
    LocalizationText* label = Widget("id_open");
    ASSERT_EQ(Shown(label), "Open");
    Shown(label) = "touched";  // a reload would put the table's text back

    // English is already in use, so the setter writes the file but leaves the labels alone.
    settings().SetLanguage(Language::Eng);
    EXPECT_EQ(Shown(label), "touched");
    ASSERT_TRUE(SavedSettings());
    EXPECT_EQ(SavedSettings()->language, 1);

    // The counterpart: a real change does reload, which shows that the marked text survived above
    // because nothing was reloaded.
    settings().SetLanguage(Language::Rus);
    EXPECT_EQ(Shown(label), "Открыть");
}

TEST_F(Settings, AfterARestartVolumeAndLanguageAreThoseSaved) {
    device->language = SystemLanguage::Russian;
    Boot();
    engine->Step();
    settings().SetCommonVolumSound(0.3f);
    // Differs from the device language, so the second start can reach English only through the
    // saved file.
    settings().SetLanguage(Language::Eng);
    engine.reset();
    LocalizationManager::Reset();

    Boot();
    engine->Step();
    EXPECT_FLOAT_EQ(MasterVolume(), 0.3f);
    EXPECT_EQ(LocalizationManager::currLang(), Language::Eng);
    EXPECT_EQ(settings().settings().language, 1);
}

// The lists and the player are read from the live MusicManager, so the tests depend on which clips
// it holds and not on their names.
class Music : public CoreWorld {
protected:
    MusicManager& music() { return *MusicManager::instance; }
    static bool In(const std::vector<AudioClipPtr>& list, const AudioClipPtr& clip) {
        return std::find(list.begin(), list.end(), clip) != list.end();
    }
};

TEST_F(Music, MenuMusicStartsWithThePlayerAndKeepsPlayingIntoHome) {
    // A saved pilot name lets the game go on to the home scene by itself.
    Player named;
    named.namePlayer = "Ace";
    WriteSave("Player", named);
    Boot();
    ASSERT_NE(MusicManager::instance, nullptr);
    // Kept to compare identity: a second manager created with the home scene would have another
    // address, or would have restarted the music.
    MusicManager* first = MusicManager::instance;
    ASSERT_TRUE(music().audioPlayer);
    EXPECT_TRUE(music().audioPlayer->isPlaying());
    EXPECT_TRUE(In(music().menuMusic, music().audioPlayer->clip));
    RunSeconds(5);
    ASSERT_EQ(SceneIndex(), 1);
    EXPECT_EQ(MusicManager::instance, first) << "one music player for every scene";
    EXPECT_TRUE(music().audioPlayer->isPlaying());
}

TEST_F(Music, NewTrackComesFromTheAskedListAndStartsFromTheBeginning) {
    Boot();
    engine->Step();
    // With a single clip, a list could not show that tracks vary. The lists must also share no
    // clip, or finding one in the battle list would not prove the switch.
    ASSERT_GE(music().menuMusic.size(), 2u);
    ASSERT_GE(music().battleMusic.size(), 2u);
    for (const AudioClipPtr& clip : music().menuMusic) EXPECT_FALSE(In(music().battleMusic, clip));

    // Lets the first track advance, so that a time of 0 afterwards can only mean a new start.
    RunSeconds(1);
    ASSERT_GT(music().audioPlayer->time(), 0.5f);
    music().PlayNewTrack(false);
    EXPECT_TRUE(In(music().battleMusic, music().audioPlayer->clip));
    EXPECT_TRUE(music().audioPlayer->isPlaying());
    EXPECT_EQ(music().audioPlayer->time(), 0.0f);
    // Exactly one voice: the earlier track stopped.
    int voices = 0;
    // Voices are matched by their source, so other sounds playing at the same moment are not
    // counted.
    for (const AudioSystem::Voice& v : AudioSystem::For(*engine).Voices())
        if (v.source.Get() == music().audioPlayer.Get()) ++voices;
    EXPECT_EQ(voices, 1);

    // Every clip of each list comes up when drawn often enough.
    for (bool isMenu : {true, false}) {
        const std::vector<AudioClipPtr>& list = isMenu ? music().menuMusic : music().battleMusic;
        std::set<const AudioClip*> seen;
        // Enough draws to make a miss very unlikely: with four clips and even, independent draws,
        // one given clip stays out with a chance of 0.75 to the power 64, about 1 in 100 million.
        for (int i = 0; i < 64; ++i) {
            music().PlayNewTrack(isMenu);
            ASSERT_TRUE(In(list, music().audioPlayer->clip));
            seen.insert(music().audioPlayer->clip.get());
        }
        EXPECT_EQ(seen.size(), list.size()) << (isMenu ? "menu" : "battle");
    }
}

TEST_F(Music, StopMusicStopsThePlayerAndAnEmptyListIsReportedNotFatal) {
    Boot();
    engine->Step();
    music().StopMusic();
    EXPECT_FALSE(music().audioPlayer->isPlaying());
    // Empties the list of the running manager. Asking for a battle track then logs the lack and
    // leaves the player silent.
    music().battleMusic.clear();
    LogCapture log;
    music().PlayNewTrack(false);
    EXPECT_FALSE(music().audioPlayer->isPlaying());
    EXPECT_TRUE(log.Contains("no battle music"));
    // The menu list is untouched, so music can start again after the failed request.
    music().PlayNewTrack(true);
    EXPECT_TRUE(music().audioPlayer->isPlaying());
}

}  // namespace
