#pragma once
// The saved player settings: master volume, text language (0 Russian, 1 English) and the index
// of the graphics quality level.
#include "core/FieldVisitor.h"
#include "platform/Device.h"

struct SettingsInfo {
    static constexpr int kMaxQuality = 64;

    float volumeCommonSound = 1;
    int language = 1;
    int quality = 3;

    SettingsInfo() = default;
    // First-start settings: Russian texts on a Russian device, English on any other.
    explicit SettingsInfo(SystemLanguage deviceLanguage)
        : language(deviceLanguage == SystemLanguage::Russian ? 0 : 1) {}

    void Fields(FieldVisitor& v) {
        v.Float("volumeCommonSound", volumeCommonSound, 0.0f, 1.0f);
        v.Int("language", language, 0, 1);
        v.Int("quality", quality, 0, kMaxQuality);
    }
    bool operator==(const SettingsInfo&) const = default;
};
