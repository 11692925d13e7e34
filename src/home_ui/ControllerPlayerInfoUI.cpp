/*
 * Fills the player card from the item store and its player manager. InitInfo draws the card once
 * and subscribes to the store, which then calls UpdateInfo after its updates; OnDestroy ends the
 * subscription. A nonzero listener_ means it is in place, so InitInfo can be called again without
 * doubling it.
 */
#include "home_ui/ControllerPlayerInfoUI.h"

#include <algorithm>
#include <string>

#include "core/Player.h"
#include "items/ItemDatabase.h"
#include "items/PlayerManager.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void ControllerPlayerInfoUI::Awake() {
    instance = this;
    // Whatever the pilot typed is shown as it is.
    if (namePlayer) namePlayer->richText = false;
}

void ControllerPlayerInfoUI::OnDestroy() {
    if (instance == this) instance = nullptr;
    if (ItemDatabase* db = ItemDatabase::Current(engine()); db && listener_) db->RemoveUpdateListener(listener_);
    listener_ = 0;
}

void ControllerPlayerInfoUI::InitInfo() {
    UpdateInfo();
    ItemDatabase* db = ItemDatabase::Current(engine());
    if (!db || listener_) return;
    Handle<ControllerPlayerInfoUI> self(this);
    listener_ = db->AddUpdateListener([self] {
        if (self) self->UpdateInfo();
    });
}

void ControllerPlayerInfoUI::UpdateInfo() {
    ItemDatabase* db = ItemDatabase::Current(engine());
    PlayerManager* players = db ? db->playerManager.Get() : nullptr;
    // Until the store, its manager and the player all exist, the card keeps what it shows.
    if (!players || !players->player) return;
    if (namePlayer) {
        namePlayer->richText = false;
        namePlayer->SetText(players->player->namePlayer);
    }
    if (levelPlayer) levelPlayer->SetText(std::to_string(players->player->level));
    if (expFill)
        expFill->fillAmount =
            ExpFill(db->GetCurrencyInfo(ItemDatabase::TypeCurrencies::Exp).count, players->GetMaxExpToNext());
}

float ControllerPlayerInfoUI::ExpFill(int exp, int need) {
    if (need <= 0) return 0.0f;
    // 50 points of 200 fill a quarter of the bar; 250 of 200 would give 1.25 and are held at 1.
    return std::clamp(static_cast<float>(exp) / static_cast<float>(need), 0.0f, 1.0f);
}
