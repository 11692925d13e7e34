#include "home_ui/Hangar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include <glm/geometric.hpp>

#include "core/LocalizationManager.h"
#include "home_ui/InventoryUI.h"
#include "home_ui/ShipRotateAnimation.h"
#include "home_ui/ShipStats.h"
#include "home_ui/WindowTweens.h"
#include "home_ui/WindowUpdate.h"
#include "items/Figure.h"
#include "items/ItemDatabase.h"
#include "items/ItemText.h"
#include "platform/Engine.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/UiTween.h"

Hangar::Hangar(const Hangar& o) = default;

void Hangar::Start() {
    ItemDatabase* db = ItemDatabase::Current(engine());
    if (!db) return;
    Handle<Hangar> self(this);
    listener_ = db->AddUpdateListener([self] {
        if (self && self->ui && self->ui->activeSelf()) self->UpdateInfoShip();
    });
}

void Hangar::OnDestroy() {
    if (ItemDatabase* db = ItemDatabase::Current(engine()); db && listener_) db->RemoveUpdateListener(listener_);
    listener_ = 0;
}

int Hangar::Wrap(int index, int count) {
    if (count <= 0) return 0;
    return ((index % count) + count) % count;
}

bool Hangar::IsComplete(const ShipInfo& s) {
    return s.level >= s.GetMaxLevel() && s.grade >= s.gradeMax;
}

void Hangar::OpenHangar() {
    ItemDatabase* db = ItemDatabase::Current(engine());
    if (!db || !db->playerManager || !db->playerManager->player) return;
    shipsShow = db->playerManager->player->ships;
    const std::string flown = db->playerManager->player->idShipHangar;
    int index = 0;
    for (size_t i = 0; i < shipsShow.size(); ++i)
        if (shipsShow[i].id == flown) index = static_cast<int>(i);
    if (ui) ui->SetActive(true);
    ShowIndex(index);
}

void Hangar::CloseHangar() {
    if (viewing_) EndShowShip();
    if (!ui || !ui->activeSelf()) return;
    ui->SetActive(false);
    // The ship on show belongs to the hangar's window; the main menu shows its own.
    if (currentShip) engine().Destroy(currentShip->gameObject());
    currentShip = nullptr;
}

void Hangar::NextShip() {
    ShowIndex(Wrap(indexCurrentShip + 1, static_cast<int>(shipsShow.size())));
}

void Hangar::PreviousShip() {
    ShowIndex(Wrap(indexCurrentShip - 1, static_cast<int>(shipsShow.size())));
}

void Hangar::ShowIndex(int index) {
    indexCurrentShip = Wrap(index, static_cast<int>(shipsShow.size()));
    if (shipsShow.empty()) {
        if (currentShip) engine().Destroy(currentShip->gameObject());
        currentShip = nullptr;
    } else {
        MakeShipOnShow(shipsShow[indexCurrentShip]);
    }
    UpdateInfoShip();
}

void Hangar::MakeShipOnShow(const ShipInfo& record) {
    Engine& e = engine();
    ItemDatabase* db = ItemDatabase::Current(e);
    // A ship rebuilt in the viewing mode keeps the turn the player gave it.
    const bool keepTurn = viewing_ && currentShip;
    const glm::quat turn = keepTurn ? currentShip->transform()->GetRotation() : glm::quat(1, 0, 0, 0);
    if (currentShip) e.Destroy(currentShip->gameObject());
    currentShip = nullptr;
    // A record naming no ship of the catalog leaves the panel empty.
    Ship* ship = db ? db->GetShip(record.id).Get() : nullptr;
    if (!ship) return;
    ship->shipInfo = record;
    ship->gameObject()->name = "HangarShip";
    ShipBody::FitShowBody(*ship, db->GetItemsOf<Module>(record.activeModules),
                          db->GetItemsOf<Module>(record.passiveModules), true);
    if (Transform* model = ship->transform()->Find("Model")) {
        model->gameObject()->AddComponent<ShipRotateAnimation>()->rotatePower = rotatePower;
        // A ship not opened yet is shown as a dark shape.
        if (!record.isOpen)
            for (MeshRenderer* r : model->gameObject()->GetComponentsInChildren<MeshRenderer>(true))
                r->GetMaterial().color = glm::vec4(0.1f, 0.1f, 0.14f, 1);
    }
    currentShip = ship;
    PlaceShip(viewing_);
    if (keepTurn) ship->transform()->SetRotation(turn);
}

void Hangar::PlaceShip(bool show) {
    Ship* ship = currentShip.Get();
    if (!ship) return;
    engine().tweens.Kill(ship->gameObject());
    Transform* t = ship->transform();
    glm::vec3 at = show ? pointShowShipPosition : pointShipPosition;
    Camera* cam = Camera::Main(engine());
    if (!show && showWindow && cam) {
        const glm::vec3 eye = cam->transform()->GetPosition();
        // A window drawn larger (the upright layout) shows the ship as much larger: nearer.
        const float grown = std::max(1.0f, showWindow->transform()->GetLocalScale().x);
        const float depth = glm::dot(at - eye, cam->transform()->Forward()) / grown;
        const glm::vec2 middle = showWindow->ScreenRect().Center();
        if (depth > 0) at = cam->ScreenToWorldPoint({middle.x, middle.y, depth});
    }
    t->SetPosition(at);
    t->SetEulerAngles(show ? pointShowShipRotation : pointShipRotation);
    placedFor_ = engine().input->ScreenSize();
    placedIn_ = showWindow ? showWindow->ScreenRect() : UiRect{};
}

ShipBody::Figures Hangar::Figures() const {
    return currentShip ? ShipBody::Read(*currentShip.Get()) : ShipBody::Figures{};
}

void Hangar::UpdateInfoShip() {
    Ship* ship = currentShip.Get();
    ItemDatabase* db = ItemDatabase::Current(engine());
    if (db && db->playerManager && db->playerManager->player) {
        shipsShow = db->playerManager->player->ships;
        // The figures come from the body's fitting: a changed record (a level, an unlock, a new
        // fitting) gets a new body, but never under an open inventory, which holds this ship.
        const bool fitting = inventory && inventory->IsOpen();
        if (ship && !fitting)
            for (const ShipInfo& s : shipsShow)
                if (s.id == ship->shipInfo.id && !(s == ship->shipInfo)) {
                    MakeShipOnShow(s);
                    ship = currentShip.Get();
                    break;
                }
    }
    for (const Handle<Button>& b : {buttonUpShip, buttonChangeShip, buttonInventary, buttonShowShip})
        if (b) b->interactable = ship != nullptr;
    if (!ship) {
        if (nameShip) nameShip->SetText("");
        return;
    }
    const ShipInfo& info = ship->shipInfo;
    if (nameShip) nameShip->SetText(ItemText::Get(ship->nameShip.empty() ? ItemText::NameId(info.id) : ship->nameShip));
    if (descriptionShip)
        descriptionShip->SetText(
            ItemText::Get(ship->descriptionShip.empty() ? ItemText::DescriptionId(info.id) : ship->descriptionShip));
    if (rangText) rangText->SetText(LocalizationManager::GetText("id_garde_short") + std::to_string(info.grade));
    if (levelText) levelText->SetText(LocalizationManager::GetText("id_level") + " " + std::to_string(info.level));
    if (captionUpShip) captionUpShip->SetText(LocalizationManager::GetText(info.isOpen ? "id_update_item" : "id_open"));
    // A complete ship has nothing left to buy.
    if (buttonUpShip) buttonUpShip->interactable = !(info.isOpen && IsComplete(info));
    const std::string flown =
        db && db->playerManager && db->playerManager->player ? db->playerManager->player->idShipHangar : "";
    if (captionChangeShip)
        captionChangeShip->SetText(LocalizationManager::GetText(!info.isOpen       ? "id_access_limited"
                                                                : info.id == flown ? "id_current_ship"
                                                                                   : "id_select"));
    if (buttonChangeShip) buttonChangeShip->interactable = info.isOpen && info.id != flown;
    if (buttonInventary) buttonInventary->interactable = info.isOpen;
    if (lockText) lockText->gameObject()->SetActive(!info.isOpen);
    const float ratings[3] = {ship->survive, ship->firepower, ship->maneuver};
    for (size_t i = 0; i < ratingBars.size() && i < 3; ++i) {
        if (Image* bar = ratingBars[i].Get()) UiTween::Fill(*bar, ratings[i], 0.5f);
        if (i < ratingValues.size() && ratingValues[i])
            ratingValues[i]->SetText(Figure::Write(ratings[i] * 10, Figure::Kind::Amount));
    }
    // Durability on the left, firepower, slots and handling on the right.
    const std::vector<ShipStats::Line> lines = ShipStats::HangarLines(ShipBody::Read(*ship));
    const auto split = lines.begin() + std::min<std::ptrdiff_t>(kDurabilityLines, std::ssize(lines));
    if (statsText) statsText->SetText(ShipStats::Rows({lines.begin(), split}, nullptr));
    if (statsMoreText) statsMoreText->SetText(ShipStats::Rows({split, lines.end()}, nullptr));
}

std::vector<ItemRef> Hangar::Price() {
    return currentShip ? currentShip->GetCostUpdate() : std::vector<ItemRef>{};
}

void Hangar::PressUpShip() {
    Ship* ship = currentShip.Get();
    WindowUpdate* w = WindowUpdate::instance;
    if (!ship || !w) return;
    Handle<Hangar> self(this);
    // The price window is titled with the ship it pays for.
    const std::string name =
        ItemText::Get(ship->nameShip.empty() ? ItemText::NameId(ship->shipInfo.id) : ship->nameShip);
    if (ship->shipInfo.isOpen) {
        if (IsComplete(ship->shipInfo)) return;
        w->OpenWindow(
            Price(),
            [self] {
                if (self) self->LevelUpShip();
            },
            LocalizationManager::GetText("id_update_item"), name);
    } else {
        w->OpenWindow(
            Price(),
            [self] {
                if (self) self->OpenShip();
            },
            LocalizationManager::GetText("id_open"), name);
    }
}

void Hangar::MirrorPayment() {
    // The inventory on screen takes the payment out of what it shows, as the store does.
    std::vector<ItemRef> paid = Price();
    if (inventory) inventory->AddItems(paid, false);
    DiscardLiveItems(engine(), paid);
}

void Hangar::LevelUpShip() {
    Ship* ship = currentShip.Get();
    ItemDatabase* db = ItemDatabase::Current(engine());
    if (!ship || !db) return;
    // The payment, priced at the level before the step, is mirrored before the level rises.
    MirrorPayment();
    db->LevelUpShip(ship->shipInfo.id);
    ship->shipInfo.LevelUp();
    RefitShown();
}

void Hangar::RefitShown() {
    // The body on show was fitted at the old level (or locked, dark): the figures and the look
    // come from a body fitted with the record as it is now.
    if (Ship* ship = currentShip.Get()) {
        const ShipInfo record = ship->shipInfo;
        MakeShipOnShow(record);
    }
    UpdateInfoShip();
}

void Hangar::OpenShip() {
    Ship* ship = currentShip.Get();
    ItemDatabase* db = ItemDatabase::Current(engine());
    if (!ship || !db) return;
    MirrorPayment();
    db->OpenShipPlayer(ship->shipInfo.id);
    ship->shipInfo.isOpen = true;
    RefitShown();
}

void Hangar::ChangeShip() {
    Ship* ship = currentShip.Get();
    ItemDatabase* db = ItemDatabase::Current(engine());
    if (!ship || !db || !ship->shipInfo.isOpen) return;
    db->ChangeShipHangar(ship->shipInfo.id);
    onChangeShip();
    UpdateInfoShip();
}

void Hangar::OpenInventary() {
    InventoryUI* inv = inventory.Get();
    if (!inv || !currentShip || !currentShip->shipInfo.isOpen) return;
    Handle<Hangar> self(this);
    inv->OpenInventary(InventoryUI::TypeInventary::Home, currentShip.Get(), nullptr, [self] {
        if (self) self->UpdateInfoShip();
    });
}

void Hangar::ShowShip() {
    if (!currentShip || viewing_) return;
    viewing_ = true;
    following_ = false;
    viewingSince_ = engine().time.frameCount;
    if (ui) ui->SetActive(false);
    if (viewingUi) viewingUi->SetActive(true);
    PlaceShip(true);
}

void Hangar::EndShowShip() {
    if (!viewing_) return;
    viewing_ = false;
    following_ = false;
    if (viewingUi) viewingUi->SetActive(false);
    if (ui) ui->SetActive(true);
    PlaceShip(false);
}

glm::vec3 Hangar::TurnTarget(const glm::vec3& euler, glm::vec2 delta) {
    if (std::abs(delta.x) > std::abs(delta.y)) return {euler.x, euler.y - 0.5f * delta.x, euler.z};
    return {euler.x, euler.y, euler.z - 0.5f * delta.y};
}

void Hangar::TurnTo(const glm::vec3& euler) {
    Ship* ship = currentShip.Get();
    if (!ship) return;
    Engine& e = engine();
    e.tweens.Kill(ship->gameObject());
    Handle<Transform> t(ship->transform());
    e.tweens
        .To<glm::quat>([t] { return t ? t->GetRotation() : glm::quat(1, 0, 0, 0); },
                       [t](const glm::quat& q) {
                           if (t) t->SetRotation(q);
                       },
                       EulerToQuat(euler), 0.5f)
        .SetTarget(ship->gameObject());
}

void Hangar::Update() {
    if (viewing_) {
        ViewingInput();
        return;
    }
    // The window moves with the screen's shape; the ship follows it.
    const bool windowMoved = showWindow && !(showWindow->ScreenRect() == placedIn_);
    if (currentShip && (engine().input->ScreenSize() != placedFor_ || windowMoved)) PlaceShip(false);
}

void Hangar::ViewingInput() {
    Ship* ship = currentShip.Get();
    if (!ship) {
        EndShowShip();
        return;
    }
    const Input& in = *engine().input;
    auto any = [&in](std::initializer_list<const char*> keys, bool down) {
        for (const char* k : keys)
            if (down ? in.GetKeyDown(k) : in.GetKey(k)) return true;
        return false;
    };
    // The key that opened the viewing mode is still down in its first frame.
    if (engine().time.frameCount != viewingSince_ &&
        any({"Return", "Enter", "Keypad Enter", "Space", "Gamepad A"}, true)) {
        EndShowShip();
        return;
    }
    glm::vec2 keys{0.0f};
    if (any({"Left", "A", "Gamepad Left"}, false)) keys.x -= 1;
    if (any({"Right", "D", "Gamepad Right"}, false)) keys.x += 1;
    if (any({"Up", "W", "Gamepad Up"}, false)) keys.y += 1;
    if (any({"Down", "S", "Gamepad Down"}, false)) keys.y -= 1;
    if (keys != glm::vec2(0.0f)) {
        // As a drag of the same speed would: the turn is half the pixels moved.
        const float pixels = 2 * kKeyTurnRate * engine().time.deltaTime;
        engine().tweens.Kill(ship->gameObject());
        ship->transform()->SetEulerAngles(TurnTarget(ship->transform()->GetEulerAngles(), keys * pixels));
    }

    // The first finger (or the mouse) that lands while the ship is on view turns it; lifted
    // where it landed, give or take a few pixels, it was a tap.
    const Touch* touch = nullptr;
    if (following_) {
        touch = in.FindTouch(fingerId_);
        if (!touch) {
            following_ = false;
            return;
        }
    } else {
        if (in.touchCount() == 0 || in.GetTouch(0).phase != Touch::Phase::Began) return;
        touch = &in.GetTouch(0);
        following_ = true;
        fingerId_ = touch->fingerId;
        touchStart_ = touch->position;
        farthest_ = 0;
        turnTarget_ = ship->transform()->GetEulerAngles();
    }
    farthest_ = std::max(farthest_, glm::distance(touch->position, touchStart_));
    // Each movement adds to where the ship is heading, not to where it has got to, so a drag
    // turns it by half a degree per pixel however fast the ship follows.
    if (touch->deltaPosition != glm::vec2(0.0f)) {
        turnTarget_ = TurnTarget(turnTarget_, touch->deltaPosition);
        TurnTo(turnTarget_);
    }
    if (touch->phase == Touch::Phase::Ended) {
        following_ = false;
        if (farthest_ <= kTapSlop) EndShowShip();
    } else if (touch->phase == Touch::Phase::Cancelled) {
        following_ = false;
    }
}
