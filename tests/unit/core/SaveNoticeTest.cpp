// The player is shown, on the screen they see, that the save folder cannot be used, and the file
// that could not be read is not written over.
#include <functional>

#include "CoreWorld.h"
#include "SaveFaults.h"
#include "core/Player.h"
#include "dungeon/Manager.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace {

class SaveNotice : public CoreWorld {
protected:
    bool NoticeShown() {
        GameObject* ui = engine->Find("SaveProblemNotice/ui");
        return ui && ui->activeInHierarchy();
    }
    std::string NoticeText(const char* part) {
        GameObject* g = engine->Find(std::string("SaveProblemNotice/ui/") + part);
        Text* t = g ? g->GetComponent<Text>() : nullptr;
        return t ? t->text : std::string();
    }
};

TEST_F(SaveNotice, AProfileThatCanNeitherBeReadNorMovedAsideIsShownAndNeverOverwritten) {
    device->language = SystemLanguage::English;
    SaveFaults::MakeSocket(dir / "Player");
    SaveFaults::TakeEveryCorruptName(dir, "Player");
    Boot();
    RunSeconds(1);
    ASSERT_TRUE(NoticeShown());
    EXPECT_EQ(NoticeText("Head"), "Progress cannot be saved");
    EXPECT_NE(NoticeText("Description").find("--save-dir"), std::string::npos);
    EXPECT_EQ(NoticeText("Folder"), dir.string());

    // The pilot can still play: naming them works in memory, the file stays as it was.
    engine->Find("InputNamePlayer/ui/InputName")->GetComponent<InputField>()->SetText("Ace");
    engine->Find("InputNamePlayer/ui/SaveButton")->GetComponent<Button>()->Press();
    RunSeconds(3);
    EXPECT_EQ(std::filesystem::status(dir / "Player").type(), std::filesystem::file_type::socket);
    EXPECT_EQ(Manager::instance->NamePlayer(), "Ace");
    // Still on screen in the home scene until dismissed.
    EXPECT_EQ(SceneIndex(), 1);
    EXPECT_TRUE(NoticeShown());
    engine->Find("SaveProblemNotice/ui/OkButton")->GetComponent<Button>()->Press();
    EXPECT_FALSE(NoticeShown());
}

// A folder that takes no files (read-only, full; here a kernel folder) keeps nothing: the player
// is told at once instead of finding the name entry again after a restart.
TEST_F(SaveNotice, AFolderThatTakesNoFilesIsShown) {
    Boot("/proc/self/fdinfo");
    RunSeconds(1);
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(NoticeText("Folder"), "/proc/self/fdinfo");
}

TEST_F(SaveNotice, AUsableFolderShowsNoNotice) {
    Boot();
    RunSeconds(1);
    ASSERT_NE(engine->Find("SaveProblemNotice"), nullptr);
    EXPECT_FALSE(NoticeShown());
}

// Each kind of trouble with the saves is told in its own words, with the file or folder it is about.
TEST_F(SaveNotice, EachKindOfTroubleIsToldWithWhatItIsAbout) {
    device->language = SystemLanguage::English;
    Player ace;
    ace.namePlayer = "Ace";
    const struct {
        const char* what;
        std::function<std::string(const std::filesystem::path&)> prepare;  // the save folder to boot with
        const char* head;
        std::string line;  // what the line under the description starts with
        int scene;
        std::vector<std::string> files;  // the save folder's files afterwards
    } cases[] = {
        {"a damaged profile",
         [](const std::filesystem::path& d) {
             std::ofstream(d / "Player") << "scrambled";
             return d.string();
         },
         "A save file could not be read",
         (dir / "Player.corrupt-").string(),
         0,
         {}},
        {"saves of a newer version",
         [&ace](const std::filesystem::path& d) {
             std::ofstream(d / "Player", std::ios::binary) << SaveCodec::Encode(RecordJson::ToJson(ace));
             std::ofstream(d / "VersionSave", std::ios::binary) << SaveCodec::Encode("7");
             return d.string();
         },
         "Saves from a newer version",
         dir.string(),
         1,
         {"Player", "VersionSave"}},
        {"a file where the folder should be",
         [](const std::filesystem::path& d) {
             std::ofstream(d / "plain") << "not a folder";
             return (d / "plain").string();
         },
         "Progress cannot be saved",
         (dir / "plain").string(),
         0,
         {"plain"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine.reset();
        LocalizationManager::Reset();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directory(dir);
        Boot(c.prepare(dir));
        RunSeconds(4);
        ASSERT_TRUE(NoticeShown());
        EXPECT_EQ(NoticeText("Head"), c.head);
        EXPECT_EQ(NoticeText("Folder").rfind(c.line, 0), 0u) << NoticeText("Folder");
        EXPECT_EQ(SceneIndex(), c.scene);
        if (!c.files.empty()) {
            EXPECT_EQ(Files(), c.files) << "nothing written, moved or deleted";
        }
    }
}

}  // namespace
