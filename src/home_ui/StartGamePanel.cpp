/*
 * Sets the dungeon button, its colour and its label once at start, from the player's level at that
 * moment.
 */
#include "home_ui/StartGamePanel.h"

#include "core/LocalizationText.h"
#include "dungeon/Manager.h"
#include "items/PlayerManager.h"

void StartGamePanel::Start() {
    Manager* m = Manager::instance;
    const PlayerManager* players = m ? m->playerManager.Get() : nullptr;
    // A missing manager or player counts as locked; level 4 is locked, level 5 is open.
    const bool open = players && players->player && players->player->level >= kDangeLevel;
    if (buttonDange) buttonDange->interactable = open;
    if (imageDange)
        imageDange->color = open ? Color{0.236f, 0.898f, 0.0705f, 0.502f} : Color{0.898f, 0.442f, 0.0705f, 0.502f};
    if (textDange) LocalizationText::Bind(*textDange, open ? "id_available" : "id_button_start_dange");
}
