#include "home_ui/InputNamePlayer.h"

#include "core/ManagerScenes.h"
#include "dungeon/Manager.h"
#include "items/PlayerManager.h"
#include "platform/ui/TextLayout.h"

namespace {
// Characters that take no visible room of their own: white space, no-break and zero-width spaces,
// joiners, direction marks and embeddings, word joiners, fillers and the byte-order mark.
bool Invisible(char32_t c) {
    return (c >= 0x09 && c <= 0x0d) || c == 0x20 || c == 0x85 || c == 0xa0 || c == 0xad || c == 0x34f || c == 0x115f ||
           c == 0x1160 || c == 0x1680 || c == 0x180e || (c >= 0x2000 && c <= 0x200f) || (c >= 0x2028 && c <= 0x202f) ||
           (c >= 0x205f && c <= 0x206f) || c == 0x3000 || c == 0x3164 || (c >= 0xfe00 && c <= 0xfe0f) || c == 0xfeff ||
           c == 0xffa0;
}
}  // namespace

std::string InputNamePlayer::CleanName(const std::string& name) {
    const std::u32string cps = TextLayout::DecodeUtf8(name);
    size_t from = 0, to = cps.size();
    while (from < to && Invisible(cps[from])) ++from;
    while (to > from && Invisible(cps[to - 1])) --to;
    return TextLayout::EncodeUtf8(cps.substr(from, to - from));
}

void InputNamePlayer::CheakEmptyName() {
    if (!inputName || !saveButton) return;
    const bool empty = IsEmptyName(inputName->text());
    saveButton->interactable = !empty;
    if (hint && !empty) hint->gameObject()->SetActive(false);
}

void InputNamePlayer::Submit() {
    if (!inputName) return;
    if (!IsEmptyName(inputName->text())) {
        SaveNamePlayer();
        return;
    }
    // The field keeps the focus, so the player can type on at once.
    ExplainEmptyName();
}

void InputNamePlayer::ExplainEmptyName() {
    if (hint) hint->gameObject()->SetActive(true);
}

void InputNamePlayer::SaveNamePlayer() {
    Manager* manager = Manager::instance;
    if (!manager || !inputName || saved_) return;
    const std::string name = CleanName(inputName->text());
    if (name.empty()) return;
    saved_ = true;
    if (manager->playerManager) manager->playerManager->SetNamePlayer(name);
    inputName->DeactivateInputField();
    if (ui) ui->SetActive(false);
    if (manager->managerScenes) manager->managerScenes->LoadScene(1);
}
