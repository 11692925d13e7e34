/*
 * Runs a row of tabs of which one is current. A press reaches Navigation, which deactivates the
 * old tab, moves currentButton and activates the new one, firing the events of both. Init and
 * ShowActive change only the look and the caption, through ShowState, so no screen is opened or
 * closed by them.
 */
#include "home_ui/ControllerNavigationButtons.h"

#include "core/LocalizationManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

std::string ButtonNavigation::Activate() {
    ShowState(true);
    eventActivate.Invoke();
    return textNavigation;
}

void ButtonNavigation::Deactivate() {
    ShowState(false);
    eventDeactivate.Invoke();
}

void ButtonNavigation::ShowState(bool active) {
    // The active tab cannot be pressed, so a second tap on it does not fire its events again.
    if (button) button->interactable = !active;
    if (back) back->color = active ? colorActive : colorDeactive;
    if (lineChoice) lineChoice->fillAmount = active ? 1.0f : 0.0f;
}

// Every call adds a listener to each button, so a second call would make one press navigate twice;
// Start makes the one call needed.
void ControllerNavigationButtons::Init() {
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] && buttons[i]->button) {
            Handle<ControllerNavigationButtons> self(this);
            const int index = static_cast<int>(i);
            buttons[i]->button->onClick.AddListener([self, index] {
                if (self) self->Navigation(index);
            });
        }
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]) buttons[i]->ShowState(static_cast<int>(i) == currentButton);
    if (currentButton >= 0 && currentButton < static_cast<int>(buttons.size()) && buttons[currentButton])
        SetNavigationText(buttons[currentButton]->textNavigation);
}

void ControllerNavigationButtons::Navigation(int index) {
    if (index < 0 || index >= static_cast<int>(buttons.size()) || !buttons[index]) return;
    // The old tab's handlers run first and still see the old currentButton; the new tab's handlers
    // already see the new index.
    if (currentButton >= 0 && currentButton < static_cast<int>(buttons.size()) && buttons[currentButton])
        buttons[currentButton]->Deactivate();
    currentButton = index;
    SetNavigationText(buttons[index]->Activate());
}

void ControllerNavigationButtons::SetNavigationText(const std::string& description) {
    if (navigationText) navigationText->SetText(LocalizationManager::GetText(description));
}

void ControllerNavigationButtons::ShowActive(int index) {
    if (index < 0 || index >= static_cast<int>(buttons.size()) || !buttons[index]) return;
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]) buttons[i]->ShowState(static_cast<int>(i) == index);
    currentButton = index;
    SetNavigationText(buttons[index]->textNavigation);
}
