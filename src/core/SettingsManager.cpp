#include "core/SettingsManager.h"

#include <algorithm>

#include "core/SaveManager.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSystem.h"
#include "platform/render/RenderWorld.h"
#include "platform/ui/UiOptions.h"

void SettingsManager::Init(std::optional<SettingsInfo> settingsInfo) {
    settings_ = settingsInfo ? *settingsInfo : SettingsInfo(engine().Device().GetSystemLanguage());
    AudioSystem::For(engine()).SetMasterVolume(settings_.volumeCommonSound);
    LocalizationManager::LoadLang(settings_.language);
    // The saved level renders from the first frame; one beyond the platform's list is clamped
    // first, so the settings window never names a level that is not there. Nothing is written.
    QualitySettings& levels = RenderWorld::For(engine()).quality;
    levels.SetQualityLevel(settings_.quality, true);
    settings_.quality = levels.GetQualityLevel();
    ApplyInterface();
}

void SettingsManager::SetCommonVolumSound(float value) {
    settings_.volumeCommonSound = std::clamp(value, 0.0f, 1.0f);
    AudioSystem::For(engine()).SetMasterVolume(settings_.volumeCommonSound);
    Save();
}

void SettingsManager::SetLanguage(LocalizationManager::Language language) {
    settings_.language = static_cast<int>(language);
    LocalizationManager::ChangeLang(language);
    Save();
}

void SettingsManager::SetQuality(int quality) {
    QualitySettings& levels = RenderWorld::For(engine()).quality;
    levels.SetQualityLevel(quality, true);
    // What the platform has: an index past its list would be saved but never shown.
    settings_.quality = levels.GetQualityLevel();
    Save();
}

void SettingsManager::SetInterfaceScale(int percent) {
    settings_.interfaceScale = std::clamp(percent, SettingsInfo::kMinInterfaceScale, SettingsInfo::kMaxInterfaceScale);
    ApplyInterface();
    Save();
}

void SettingsManager::SetColorBlind(bool on) {
    settings_.colorBlind = on;
    ApplyInterface();
    Save();
}

void SettingsManager::ApplyInterface() {
    UiOptions& ui = engine().Service<UiOptions>();
    ui.interfaceScale = static_cast<float>(settings_.interfaceScale) / 100.0f;
    ui.rarityShapes = settings_.colorBlind;
}

void SettingsManager::Save() {
    if (saveManager) saveManager->Save(SaveManager::TypeSave::Settings, settings_);
}
