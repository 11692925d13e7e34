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
