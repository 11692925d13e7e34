#pragma once
// A text widget with its localization component, configured before it wakes, and the text it
// shows.
#include <string>

#include "core/LocalizationText.h"
#include "platform/Engine.h"
#include "platform/ui/Text.h"

inline LocalizationText* LocalizedLabel(Engine& engine, const std::string& id) {
    GameObject* go = engine.CreateObject("Label " + id);
    go->SetActive(false);
    go->AddComponent<Text>();
    go->AddComponent<LocalizationText>()->id = id;
    go->SetActive(true);
    return go->GetComponent<LocalizationText>();
}

inline std::string& ShownText(LocalizationText* label) {
    return label->gameObject()->GetComponent<Text>()->text;
}
