#include "platform/ui/InputField.h"

#include "platform/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

std::string InputField::Filter(const std::string& current, const std::string& typed, int limit) {
    std::u32string have = TextLayout::DecodeUtf8(current);
    std::string out = current;
    // Malformed UTF-8 arrives here as U+FFFD and stays so: the field shows, and its owner saves,
    // the same well-formed text.
    for (char32_t c : TextLayout::DecodeUtf8(typed)) {
        if (c < 0x20 || c == 0x7f || (c >= 0x80 && c < 0xa0)) continue;
        if (limit > 0 && static_cast<int>(have.size()) >= limit) break;
        have += c;
        out += TextLayout::EncodeUtf8(std::u32string(1, c));
    }
    return out;
}

void InputField::Awake() {
    Selectable::Awake();
    UpdateLabel();
}

void InputField::Set(const std::string& t, bool notify) {
    std::string v = Filter("", TextLayout::EncodeUtf8(TextLayout::DecodeUtf8(t)), characterLimit);
    if (v == text_) {
        UpdateLabel();
        return;
    }
    text_ = v;
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent.Get()) t->text = t->richText ? RichText::Escape(text_) : text_;
    if (Graphic* p = placeholder.Get()) p->gameObject()->SetActive(text_.empty());
}

void InputField::Type(const std::string& utf8) {
    std::string v = Filter(TextLayout::EncodeUtf8(TextLayout::DecodeUtf8(text_)), utf8, characterLimit);
    if (v != text_) Set(v, true);
}

void InputField::Backspace() {
    std::u32string cps = TextLayout::DecodeUtf8(text_);
    if (cps.empty()) return;
    cps.pop_back();
    Set(TextLayout::EncodeUtf8(cps), true);
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    focused_ = true;
    if (EventSystem* es = engine().eventSystem.get(); es && es->currentSelectedGameObject() != gameObject())
        es->SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}
void InputField::OnSelect() {
    if (IsInteractable()) focused_ = true;
}
void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::Update() {
    if (!focused_) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    // Every key and every piece of text of the frame, in order: four Backspaces within one frame
    // delete four characters, and text typed after a Backspace lands after the deletion.
    const std::vector<Input::TextEvent> events = engine().input->textEvents();
    for (const Input::TextEvent& ev : events) {
        if (!focused_) break;
        if (ev.kind == Input::TextEvent::Kind::Text) Type(ev.value);
        else if (ev.value == "Backspace") Backspace();
        else if (ev.value == "Return" || ev.value == "Enter" || ev.value == "Keypad Enter") Submit();
    }
}

void InputField::Submit() {
    onSubmit.Invoke(text_);
    // The submit handler may have closed the field's screen or moved the focus itself.
    if (keepFocusOnSubmit || !focused_) return;
    DeactivateInputField();
    if (EventSystem* es = engine().eventSystem.get(); es && es->currentSelectedGameObject() == gameObject())
        es->SetSelectedGameObject(nullptr);
}
