#include "core/LocalizationText.h"

#include "core/LocalizationManager.h"
#include "platform/GameObject.h"

void LocalizationText::Awake() {
    LocalizationManager::AddTextEvent(this);
    UpdateText();
}

void LocalizationText::OnDestroy() {
    LocalizationManager::RemoveTextEvent(this);
}

void LocalizationText::UpdateText() {
    InitUIText();
    if (text) text->text = LocalizationManager::GetText(id);
}

void LocalizationText::InitUIText() {
    if (!text && gameObject()) text = gameObject()->GetComponent<Text>();
}

void LocalizationText::Bind(Text& text, const std::string& id) {
    GameObject* go = text.gameObject();
    LocalizationText* bound = go->GetComponent<LocalizationText>();
    if (!bound) {
        bound = go->AddComponent<LocalizationText>();
        bound->text = &text;
    }
    bound->id = id;
    bound->UpdateText();
}
