// The first-start name entry as a player types into it, and the name as the home screen shows it.
#include "core/CoreWorld.h"
#include "core/Player.h"
#include "dungeon/Manager.h"
#include "home_ui/InputNamePlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

namespace {

class NameEntry : public CoreWorld {
protected:
    // A first start, with the name field focused.
    InputField& Field() {
        Boot();
        RunSeconds(1);
        auto* field = engine->Find("InputNamePlayer/ui/InputName")->GetComponent<InputField>();
        EXPECT_NE(field, nullptr);
        field->ActivateInputField();
        return *field;
    }
    void Restart() {
        engine.reset();
        LocalizationManager::Reset();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TapKey(const std::string& key) {
        engine->input->PressKey(key);
        engine->input->ReleaseKey(key);
    }
    std::string SavedName() { return ReadSave<Player>("Player").value_or(Player()).namePlayer; }
    bool HintShown() { return engine->Find("InputNamePlayer/ui/Hint")->activeInHierarchy(); }
};

// Key presses that land within one frame all count, in the order they came.
TEST_F(NameEntry, EveryKeyAndTextOfAFrameReachesTheFieldInOrder) {
    InputField& field = Field();
    field.SetText("Pilot");
    for (int i = 0; i < 4; ++i) TapKey("Backspace");
    engine->Step();
    EXPECT_EQ(field.text(), "P") << "four Backspaces in one frame delete four characters";

    engine->input->TypeText("a");
    TapKey("Backspace");
    engine->input->TypeText("ce");
    engine->Step();
    EXPECT_EQ(field.text(), "Pce") << "text after a Backspace lands after the deletion";

    // A held key's auto-repeat keeps deleting.
    engine->input->PressKey("Backspace");
    engine->input->RepeatKey("Backspace");
    engine->Step();
    engine->input->ReleaseKey("Backspace");
    engine->Step();
    EXPECT_EQ(field.text(), "P");

    // Typing and Return in one frame saves what was typed before the Return, all of it.
    engine->input->TypeText("A");
    engine->input->TypeText("ce");
    TapKey("Return");
    engine->input->TypeText("zzz");
    engine->Step();
    EXPECT_EQ(SavedName(), "PAce");
}

// Return on a name that cannot be saved keeps the player typing and says why.
TEST_F(NameEntry, ReturnOnAnInvalidNameKeepsTheFocusAndSaysWhy) {
    for (const std::string blank : {"", "   ", "\u00a0\u00a0", "\u200b", "\ufeff", "\u2060 \u200d", "\u3000"}) {
        InputField& field = Field();
        field.SetText(blank);
        EXPECT_FALSE(engine->Find("InputNamePlayer/ui/SaveButton")->GetComponent<Button>()->IsInteractable())
            << "'" << blank << "' counts as empty";
        EXPECT_FALSE(HintShown());
        TapKey("Return");
        engine->Step();
        EXPECT_TRUE(field.isFocused()) << "'" << blank << "'";
        EXPECT_TRUE(HintShown()) << "'" << blank << "'";
        EXPECT_EQ(SavedName(), "");
        EXPECT_EQ(SceneIndex(), 0);
        // Typing on goes into the field without touching it again.
        engine->input->TypeText("Ace");
        engine->Step();
        EXPECT_EQ(field.text(), blank + "Ace");
        EXPECT_FALSE(HintShown()) << "the hint goes once the name can be saved";
        TapKey("Return");
        engine->Step();
        EXPECT_EQ(SavedName(), "Ace") << "'" << blank << "'";
        Restart();
    }
}

// The saved name is the name on screen: invisible characters around it go, malformed UTF-8 is
// replaced as it is typed, and what is left is valid UTF-8.
TEST_F(NameEntry, TheSavedNameIsTheShownNameTrimmed) {
    struct Case {
        std::string typed;
        std::string saved;
    } cases[] = {
        {"  Ace  ", "Ace"},
        {"Nova Wing", "Nova Wing"},
        {"\u00a0\ufeffAce\u200b\u202f", "Ace"},
        {"A\xed\xa0\x80", "A\ufffd\ufffd\ufffd"},            // a lone surrogate, written as UTF-8
        {"\xc0\xafx", "\ufffd\ufffdx"},                      // an overlong '/'
        {"Ma\xf0\x9f\x98", "Ma\ufffd"},                      // a sequence cut short
        {"\xf4\x90\x80\x80Z", "\ufffd\ufffd\ufffd\ufffdZ"},  // past U+10FFFF
        {"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"},          // well-formed text is kept
    };
    for (const Case& c : cases) {
        InputField& field = Field();
        engine->input->TypeText(c.typed);
        engine->Step();
        const Text* label = field.textComponent.Get();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->PlainText(), field.text()) << "shown as typed";
        EXPECT_EQ(InputNamePlayer::CleanName(field.text()), c.saved) << c.typed;
        TapKey("Return");
        engine->Step();
        EXPECT_EQ(SavedName(), c.saved) << c.typed;
        EXPECT_EQ(TextLayout::EncodeUtf8(TextLayout::DecodeUtf8(SavedName())), SavedName()) << "valid UTF-8";
        Restart();
    }
}

// The home screen shows a pilot's name as text: no markup, no placeholders.
TEST_F(NameEntry, HomeShowsTheNameAsText) {
    for (const std::string name : {"<color=red>Ace</color>", "{1}x", "{0}{1}", "<b>Nova"}) {
        Player p;
        p.namePlayer = name;
        WriteSave("Player", p);
        Boot();
        RunSeconds(4);
        ASSERT_EQ(SceneIndex(), 1) << name;
        GameObject* card = engine->Find("Home/TopPanel/PlayerCard/Name");
        ASSERT_NE(card, nullptr);
        const Text* pilot = card->GetComponent<Text>();
        ASSERT_NE(pilot, nullptr);
        EXPECT_EQ(pilot->PlainText(), name);
        EXPECT_EQ(pilot->Runs().size(), 1u) << name << ": one colour throughout";
        Restart();
    }
}

}  // namespace
