/*
 * Subscribes on Awake, unsubscribes on destruction, and refills the widget through UpdateText,
 * which both the language change and Bind call.
 */
#include "core/LocalizationText.h"

#include "core/LocalizationManager.h"
#include "core/Plural.h"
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
    // A count of 0 still takes the plural form; only negative values mean a plain lookup.
    if (text) text->text = count < 0 ? LocalizationManager::GetText(id) : Plural::Text(id, count);
}

void LocalizationText::InitUIText() {
    if (!text && gameObject()) text = gameObject()->GetComponent<Text>();
}

void LocalizationText::Bind(Text& text, const std::string& id, long long count) {
    GameObject* go = text.gameObject();
    LocalizationText* bound = go->GetComponent<LocalizationText>();
    if (!bound) {
        bound = go->AddComponent<LocalizationText>();
        bound->text = &text;
    }
    bound->id = id;
    bound->count = count;
    // The id and count are set after AddComponent, so this call is what shows them.
    bound->UpdateText();
}
