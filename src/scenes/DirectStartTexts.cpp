/*
 * Loads the text table once, in the saved language or else the device's, through a short-lived
 * save manager.
 */
#include "scenes/DirectStartTexts.h"

#include <optional>

#include "core/LocalizationManager.h"
#include "core/SaveManager.h"
#include "core/SettingsInfo.h"
#include "platform/Engine.h"

void LoadTextsForDirectStart(Engine& engine) {
    if (LocalizationManager::TableSize() > 0) return;
    LocalizationManager::UseResources(engine.resources);
    // A save manager only for the read; the scene's own managers come later.
    GameObject* reader = engine.CreateObject("SettingsReader");
    std::optional<SettingsInfo> saved =
        reader->AddComponent<SaveManager>()->GetSave<SettingsInfo>(SaveManager::TypeSave::Settings);
    // The optional holds its own SettingsInfo, so it stays usable after the reader is gone.
    engine.DestroyImmediate(reader);
    const SettingsInfo settings = saved ? *saved : SettingsInfo(engine.Device().GetSystemLanguage());
    LocalizationManager::LoadLang(settings.language);
}
