/*
 * Keeps working copies of the language, quality, scale and colour-blind choice, which OpenSettings
 * fills from the saved settings. The arrows and the toggle change a copy, pass it to the settings
 * manager if there is one, then redraw the labels through ShowTexts. Volume has no copy: the
 * slider itself holds it, and the audio system is updated from there. Closing writes the whole set
 * again before hiding the window.
 */
#include "home_ui/SettingsUI.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/SettingsInfo.h"
#include "core/SettingsManager.h"
#include "dungeon/Manager.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSystem.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderWorld.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {
// Null when there is no Manager or it has no settings manager; callers then still update the
// window but save nothing.
SettingsManager* Settings() {
    Manager* m = Manager::instance;
    return m ? m->settingsManager.Get() : nullptr;
}
}  // namespace

void SettingsUI::OpenSettings() {
    if (ui) ui->SetActive(true);
    // Set without notifying, so opening the window does not run VolumeChanged and cause a save.
    // The percentage is therefore written by the explicit UpdateTextProcSound call below.
    if (sliderSound) sliderSound->SetValueWithoutNotify(AudioSystem::For(engine()).masterVolume());
    language_ = LocalizationManager::currLang();
    SettingsManager* settings = Settings();
    quality_ = settings ? settings->settings().quality : RenderWorld::For(engine()).quality.GetQualityLevel();
    scale_ = settings ? settings->settings().interfaceScale : SettingsInfo::kMinInterfaceScale;
    colorBlind_ = settings && settings->settings().colorBlind;
    UpdateTextProcSound();
    ShowTexts();
}

bool SettingsUI::IsOpen() const {
    return ui && ui->activeInHierarchy();
}

void SettingsUI::StepLanguage(int step) {
    const int count = static_cast<int>(LocalizationManager::namesLanguage().size());
    // The cast relies on the language values running from 0 to count - 1, since Wrap returns an
    // index in that range.
    language_ = static_cast<LocalizationManager::Language>(Wrap(static_cast<int>(language_), step, count));
    if (SettingsManager* settings = Settings()) settings->SetLanguage(language_);
    ShowTexts();
    if (onLanguageChanged) onLanguageChanged();
}

void SettingsUI::StepQuality(int step) {
    quality_ = Wrap(quality_, step, QualitySettings::Count());
    if (SettingsManager* settings = Settings()) settings->SetQuality(quality_);
    ShowTexts();
}

void SettingsUI::StepScale(int step) {
    scale_ = ScaleStep(scale_, step);
    if (SettingsManager* settings = Settings()) settings->SetInterfaceScale(scale_);
    ShowTexts();
}

void SettingsUI::ToggleColorBlind() {
    colorBlind_ = !colorBlind_;
    if (SettingsManager* settings = Settings()) settings->SetColorBlind(colorBlind_);
    ShowTexts();
}

int SettingsUI::ScaleStep(int percent, int step) {
    const int lo = SettingsInfo::kMinInterfaceScale, hi = SettingsInfo::kMaxInterfaceScale;
    const int p = std::clamp(percent, lo, hi);
    // Off the grid, the first step lands on the grid: 130 goes up to 150 and down to 125.
    const int below = lo + (p - lo) / kScaleStep * kScaleStep;
    // A step of 0 returns the clamped percentage even when it is off the grid. From 150, which is
    // on the grid, down gives 125; from 200, up computes 225 and the clamp returns 200.
    int next = p;
    if (step > 0) next = below + kScaleStep * step;
    else if (step < 0) next = (below == p ? p : below + kScaleStep) + kScaleStep * step;
    return std::clamp(next, lo, hi);
}

void SettingsUI::UpdateTextProcSound() {
    if (!sliderSound) return;
    if (procFillSound) procFillSound->SetText(PercentText(sliderSound->value()));
    // Heard while the slider moves, not only once the window closes.
    AudioSystem::For(engine()).SetMasterVolume(sliderSound->value());
}

void SettingsUI::VolumeChanged() {
    UpdateTextProcSound();
    // While the slider is held, the sound and the text follow but nothing is written.
    if (sliderSound && !sliderSound->IsPressed()) SaveVolume();
}

void SettingsUI::SaveVolume() {
    SettingsManager* settings = Settings();
    if (settings && sliderSound) settings->SetCommonVolumSound(sliderSound->value());
}

// Writes the window's own copies, so OpenSettings must have filled them first; until then they
// hold the defaults declared in the header.
void SettingsUI::SaveSettings() {
    SettingsManager* settings = Settings();
    if (!settings) return;
    if (sliderSound) settings->SetCommonVolumSound(sliderSound->value());
    settings->SetLanguage(language_);
    settings->SetQuality(quality_);
    settings->SetInterfaceScale(scale_);
    settings->SetColorBlind(colorBlind_);
}

void SettingsUI::CloseSettings() {
    SaveSettings();
    if (ui) ui->SetActive(false);
}

void SettingsUI::ShowTexts() {
    if (textLanguage) textLanguage->SetText(LocalizationManager::namesLanguage().at(language_));
    if (textGraphics) textGraphics->SetText(QualityName(quality_));
    if (textScale) textScale->SetText(std::to_string(scale_) + "%");
    if (textColorBlind)
        textColorBlind->SetText(LocalizationManager::GetText(colorBlind_ ? "id_settings_on" : "id_settings_off"));
}

std::string SettingsUI::PercentText(float value) {
    // Halves round away from zero: 0.125 becomes 12.5 and reads "13%".
    return std::to_string(static_cast<int>(std::lround(value * 100.0f))) + "%";
}

int SettingsUI::Wrap(int index, int step, int count) {
    if (count <= 0) return 0;
    // In C++ the remainder keeps the sign of the dividend: stepping back from 0 among 3 entries
    // gives -1, and adding the count turns it into 2, the last entry.
    const int r = (index + step) % count;
    return r < 0 ? r + count : r;
}

std::string SettingsUI::QualityName(int index) {
    const std::vector<std::string> names = QualitySettings::Names();
    if (names.empty()) return {};
    // An index outside the list shows the nearest existing level instead of reading past the end.
    std::string name = names[std::clamp(index, 0, static_cast<int>(names.size()) - 1)];
    // Text keys are lower case, so a level named "High" is looked up as "id_quality_high".
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return LocalizationManager::GetText("id_quality_" + name);
}
