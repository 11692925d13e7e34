#pragma once
// A one-line text field the player types into. A press on it selects it; while selected it takes
// the characters typed each frame (control characters dropped), Backspace deletes the last
// character, Return or Enter submits (and ends editing unless keepFocusOnSubmit), and a press
// elsewhere ends it too. Keys and text are taken in the order they came, however many in a frame. What the player
// typed is shown as typed: it is escaped before it reaches the text widget, so it is never read
// as markup. characterLimit counts characters (0: no limit).
#include <string>

#include "platform/Object.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

class Text;

class InputField : public Selectable, public IPointerClickHandler {
    NW_COMPONENT(InputField)
public:
    Handle<Text> textComponent;
    Handle<Graphic> placeholder;  // shown while the field is empty
    int characterLimit = 0;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    // Return or Enter; editing goes on after it when keepFocusOnSubmit (an owner that refuses the
    // text keeps the player typing).
    UiEvent<const std::string&> onSubmit;
    bool keepFocusOnSubmit = false;

    bool WantsUpdate() const override { return true; }
    void Awake() override;
    void Update() override;

    const std::string& text() const { return text_; }
    void SetText(const std::string& t) { Set(t, true); }
    void SetTextWithoutNotify(const std::string& t) { Set(t, false); }
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    // Typing as the player would: each character goes through the same filter and limit.
    void Type(const std::string& utf8);
    void Backspace();
    void Submit();

    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;

    // The field's rule for what may be typed: printable characters, within the limit.
    static std::string Filter(const std::string& current, const std::string& typed, int characterLimit);

private:
    void Set(const std::string& t, bool notify);
    void UpdateLabel();
    std::string text_;
    bool focused_ = false;
};
