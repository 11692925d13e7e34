#pragma once
// The player card of the home scene: the pilot's name (shown as typed, never as markup), level and
// an experience bar, refreshed after every credit or payment of the item store.
#include "platform/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ControllerPlayerInfoUI : public Component {
    NW_COMPONENT(ControllerPlayerInfoUI)
public:
    static inline ControllerPlayerInfoUI* instance = nullptr;

    Handle<Text> namePlayer;
    Handle<Text> levelPlayer;
    Handle<Image> expFill;

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

    void InitInfo();
    void UpdateInfo();

    // The bar's fill for `exp` points of `need` to the next level, within 0..1 (a need of 0 or
    // less, a misconfigured curve, reads empty).
    static float ExpFill(int exp, int need);

private:
    int listener_ = 0;
};
