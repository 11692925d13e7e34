#pragma once
// The upgrade window: a price made of item cards and one button that pays and runs the caller's
// action, or, when the player is short of a currency, opens the shop on that currency's tab.
#include <functional>
#include <string>
#include <vector>

#include "home_ui/CurrencyUI.h"
#include "home_ui/WindowTweens.h"
#include "items/ItemRef.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class WindowUpdate : public Component {
    NW_COMPONENT(WindowUpdate)
  public:
    // The shop tabs, numbered as the shop's offer types.
    enum class ShopTab { Chest = 0, GoodOffer = 1, CurrencyCommon = 2, CurrencyDonat = 3, Other = 4 };

    static inline WindowUpdate* instance = nullptr;
    // How the button reaches the shop and closes the module window; wired by the home screens.
    static inline std::function<void(ShopTab)> openShop;
    static inline std::function<void()> closeModuleInfo;

    std::vector<ItemRef> items;
    std::function<void()> action;
    std::string textButton;
    std::vector<Handle<CurrencyUI>> currencyUIs;
    std::vector<Handle<RectTransform>> lines;
    Handle<CurrencyUI> prefabCurrencyUI;
    Handle<Transform> containerCurrencyUI;
    Handle<GameObject> ui;
    Handle<CanvasGroup> addElements;
    Handle<Button> buttonNext;
    Handle<Text> textButtonNext;
    float timeAnim = 0.4f;

    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;

    void OpenWindow(std::vector<ItemRef> items, std::function<void()> action, const std::string& textButton);
    void InitButtonOk();
    // Pays the price.
    void Complite();
    // Bound to the window's buttons.
    void CloseWindow();
    void SetHidePosition();
    void ShowLines();
    TweenHandle HideLines();

    static ShopTab TabFor(int typeCurrency);

  private:
    TweenHandle Animate(bool show, float t);
    WindowTweens tweens_;
};
