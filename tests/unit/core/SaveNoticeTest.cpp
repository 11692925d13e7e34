// The player is shown, on the screen they see, that the save folder cannot be used, and the file
// that could not be read is not written over.
#include "CoreWorld.h"
#include "SaveFaults.h"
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

}  // namespace
