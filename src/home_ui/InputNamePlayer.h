#pragma once
// The name-entry panel of a first start: a field and a save button that is usable only while the
// field holds a visible character. Return in the field saves too; Return on a name that cannot be
// saved keeps the field in focus and says why, as a tap on the dimmed save button does. The saved name is the typed one
// without the invisible characters around it.
#include <string>

#include "platform/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

class InputNamePlayer : public Component {
    NW_COMPONENT(InputNamePlayer)
public:
    Handle<GameObject> ui;
    Handle<InputField> inputName;
    Handle<Button> saveButton;
    // Shown after Return or a tap on Save with a name that cannot be saved; hidden again once it can.
    Handle<Text> hint;

    void Awake() override { CheakEmptyName(); }
    bool WantsUpdate() const override { return false; }

    // Bound to changes of the field.
    void CheakEmptyName();
    // Bound to Return in the field.
    void Submit();
    // Bound to a tap on the save button while it is dimmed.
    void ExplainEmptyName();
    // Bound to the save button: stores the name (writing the Player file), hides the panel and
    // loads the home scene.
    void SaveNamePlayer();

    // The name without the white space and invisible characters (no-break and zero-width spaces,
    // byte-order marks, direction marks) at either end.
    static std::string CleanName(const std::string& name);
    // Nothing but such characters: a name the player could not see.
    static bool IsEmptyName(const std::string& name) { return CleanName(name).empty(); }

private:
    bool saved_ = false;
};
