#pragma once
// The saved player settings: master volume, text language (0 Russian, 1 English), the index
// of the graphics quality level, the interface scale in percent and the colour-blind-safe marks.
// Files written before the last two existed read them as their defaults.
#include "core/FieldVisitor.h"
#include "platform/Device.h"

struct SettingsInfo {
    static constexpr int kMaxQuality = 64;
    static constexpr int kMinInterfaceScale = 100;
    static constexpr int kMaxInterfaceScale = 200;

    float volumeCommonSound = 1;
    int language = 1;
    int quality = 3;
    int interfaceScale = kMinInterfaceScale;
    bool colorBlind = false;

    SettingsInfo() = default;
    // First-start settings: Russian texts on a Russian device, English on any other.
    explicit SettingsInfo(SystemLanguage deviceLanguage)
        : language(deviceLanguage == SystemLanguage::Russian ? 0 : 1) {}

    void Fields(FieldVisitor& v) {
        v.Float("volumeCommonSound", volumeCommonSound, 0.0f, 1.0f);
        v.Int("language", language, 0, 1);
        v.Int("quality", quality, 0, kMaxQuality);
        v.Int("interfaceScale", interfaceScale, kMinInterfaceScale, kMaxInterfaceScale);
        v.Bool("colorBlind", colorBlind);
    }
    bool operator==(const SettingsInfo&) const = default;
};
