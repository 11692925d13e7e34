/*
 * Turns key and pad presses into showing or hiding the panel and into pause requests, and keeps
 * the controller line current while the panel is shown. Visibility is read from the panel's own
 * active flag, so Toggle stays right even when other code switches the panel.
 */
#include "battle/ControlsHelp.h"

#include "core/LocalizationManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"

void ControlsHelp::Update() {
    const Input& in = *engine().input;
    if (in.GetKeyDown("F1") || in.gamepad().GetButtonDown(PadButton::Back)) Toggle();
    if (in.gamepad().GetButtonDown(PadButton::Start)) Pause();
    if (Text* status = padStatus.Get(); status && Shown()) {
        const Gamepad& pad = in.gamepad();
        std::string line =
            LocalizationManager::GetText(pad.connected() ? "id_controls_pad_connected" : "id_controls_pad_none");
        if (const auto at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, pad.name());
        // A device's name is shown as it is, never read as markup.
        status->richText = false;
        // Compared first so that an unchanged line does not set the text again every frame.
        if (status->text != line) status->SetText(line);
    }
}

void ControlsHelp::Toggle() {
    Show(!Shown());
}

void ControlsHelp::Show(bool shown) {
    if (GameObject* p = panel.Get()) p->SetActive(shown);
}

bool ControlsHelp::Shown() const {
    const GameObject* p = panel.Get();
    return p && p->activeSelf();
}

void ControlsHelp::Pause() {
    if (onPause) {
        onPause();
        return;
    }
    if (!warned_) {
        warned_ = true;
        Log::Warning("ControlsHelp.onPause is not wired: this scene has no pause for the controller's Start button");
    }
}
