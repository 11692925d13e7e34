#pragma once
// Holds the player's settings (master volume, language, graphics quality, interface scale and the
// colour-blind-safe marks), applies each to the platform and writes the Settings file after every
// change.
#include <optional>

#include "core/LocalizationManager.h"
#include "core/SaveManager.h"
#include "core/SettingsInfo.h"
#include "platform/Component.h"

class SettingsManager : public Component {
    NW_COMPONENT(SettingsManager)
public:
    const SettingsInfo& settings() const { return settings_; }

    // The saved settings, or first-start defaults (texts in the device's language when it is
    // Russian, English otherwise). Applies the volume, loads the texts and applies the quality
    // level (clamped to the platform's levels), the interface scale and the rarity marks.
    void Init(std::optional<SettingsInfo> settingsInfo);
    void SetCommonVolumSound(float value);
    void SetLanguage(LocalizationManager::Language language);
    void SetQuality(int quality);
    // Percent, kept within 100..200.
    void SetInterfaceScale(int percent);
    void SetColorBlind(bool on);

    bool WantsUpdate() const override { return false; }

    // Where the settings are written; Manager sets it before Init. Without one nothing is written.
    Handle<SaveManager> saveManager;

private:
    void Save();
    void ApplyInterface();
    SettingsInfo settings_;
};
