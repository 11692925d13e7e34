#include "platform/ui/InputField.h"

#include "platform/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

namespace {
std::string EncodeUtf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xc0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xe0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        s += static_cast<char>(0x80 | (c & 0x3f));
    } else {
        s += static_cast<char>(0xf0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        s += static_cast<char>(0x80 | (c & 0x3f));
    }
    return s;
}
}  // namespace

std::string InputField::Filter(const std::string& current, const std::string& typed, int limit) {
    std::u32string have = TextLayout::DecodeUtf8(current);
    std::string out = current;
    for (char32_t c : TextLayout::DecodeUtf8(typed)) {
        if (c < 0x20 || c == 0x7f || (c >= 0x80 && c < 0xa0) || c == U'\uFFFD') continue;
        if (limit > 0 && static_cast<int>(have.size()) >= limit) break;
        have += c;
        out += EncodeUtf8(c);
    }
    return out;
}

void InputField::Awake() {
    Selectable::Awake();
    UpdateLabel();
}

void InputField::Set(const std::string& t, bool notify) {
    std::string v = Filter("", t, characterLimit);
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
    std::string v = Filter(text_, utf8, characterLimit);
    if (v != text_) Set(v, true);
}

void InputField::Backspace() {
    std::u32string cps = TextLayout::DecodeUtf8(text_);
    if (cps.empty()) return;
    cps.pop_back();
    std::string v;
    for (char32_t c : cps) v += EncodeUtf8(c);
    Set(v, true);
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
    const Input& in = *engine().input;
    if (!in.inputString().empty()) Type(in.inputString());
    if (in.GetKeyDown("Backspace")) Backspace();
    if (in.GetKeyDown("Return") || in.GetKeyDown("Enter") || in.GetKeyDown("Keypad Enter")) {
        DeactivateInputField();
        if (EventSystem* es = engine().eventSystem.get(); es && es->currentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
    }
}
