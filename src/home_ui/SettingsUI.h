#pragma once
// The settings window of the home scene: master volume with its percentage, the language and the
// graphics quality, each stepped with wrapping arrows, the interface size (100 to 200 % in steps,
// stopping at both ends) and the rarity shapes for colour-blind players, switched on and off. Every change is applied
// and saved at once, so what the player sees in the window is what the game runs with; closing saves it all again.
#include <functional>
#include <string>

#include "core/LocalizationManager.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class SettingsUI : public Component {
    NW_COMPONENT(SettingsUI)
public:
    Handle<GameObject> ui;
    Handle<Slider> sliderSound;
    Handle<Text> procFillSound;
    Handle<Text> textLanguage;
    Handle<Text> textGraphics;
    Handle<Text> textScale;
    Handle<Text> textColorBlind;
    // Screens whose texts are made from patterns refresh here; wired by the scene.
    std::function<void()> onLanguageChanged;

    bool WantsUpdate() const override { return false; }

    void OpenSettings();
    void NextLanguage() { StepLanguage(+1); }
    void PrevLanguage() { StepLanguage(-1); }
    void NextQuality() { StepQuality(+1); }
    void PrevQuality() { StepQuality(-1); }
    void NextScale() { StepScale(+1); }
    void PrevScale() { StepScale(-1); }
    void ToggleColorBlind();
    // Bound to the slider: the percentage and the volume heard follow every change; a change is
    // saved once the finger lets go (a drag writes once), or at once from the keys or a pad.
    void UpdateTextProcSound();
    void VolumeChanged();
    void SaveVolume();
    void SaveSettings();
    void CloseSettings();
    bool IsOpen() const;

    // The slider's value as a whole percentage, to the nearest: 0.499 reads "50%".
    static std::string PercentText(float value);
    // `index` stepped by `step` through `count` entries, wrapping at both ends.
    static int Wrap(int index, int step, int count);
    // The player-visible name of quality level `index`.
    static std::string QualityName(int index);
    // The interface scale one step (25 %) up or down from `percent`, kept within 100..200; a
    // saved value between steps moves to the neighbouring step.
    static int ScaleStep(int percent, int step);
    static constexpr int kScaleStep = 25;

private:
    void StepLanguage(int step);
    void StepQuality(int step);
    void StepScale(int step);
    void ShowTexts();
    LocalizationManager::Language language_ = LocalizationManager::Language::Eng;
    int quality_ = 0;
    int scale_ = 100;
    bool colorBlind_ = false;
};
