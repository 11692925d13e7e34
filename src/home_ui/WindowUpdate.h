#pragma once
// The upgrade window: a price made of item cards and one button that pays and runs the caller's
// action, or, when the player is short of a currency, opens the shop on that currency's tab.
#include <functional>
#include <string>
#include <vector>

#include "home_ui/ModalWindow.h"
#include "items/ItemRef.h"
#include "platform/Hook.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

class WindowUpdate : public ModalWindow {
    NW_COMPONENT(WindowUpdate)
public:
    // The shop tabs, numbered as the shop's offer types.
    enum class ShopTab { Chest = 0, GoodOffer = 1, CurrencyCommon = 2, CurrencyDonat = 3, Other = 4 };

    static inline WindowUpdate* instance = nullptr;
    // How the button reaches the shop and closes the module window; wired where the home screens
    // are built.
    Hook<void(ShopTab)> openShop{"WindowUpdate::openShop"};
    Hook<void()> closeModuleInfo{"WindowUpdate::closeModuleInfo"};

    std::function<void()> action;
    std::string textButton;
    Handle<Transform> containerCurrencyUI;
    Handle<CanvasGroup> addElements;
    Handle<Button> buttonNext;
    Handle<Text> textButtonNext;
    // The title: what the price pays for; hidden when the caller names nothing.
    Handle<Text> textHead;

    void Awake() override;
    void OnDestroy() override;

    // `head`: the title (already in the player's language), empty for none.
    void OpenWindow(std::vector<ItemRef> items, std::function<void()> action, const std::string& textButton,
                    const std::string& head = {});
    // A purchase: `makeBought` makes what the price buys when it is paid, and the goods are
    // credited in the same save as the payment, so quitting at any later moment loses neither;
    // `bought` then hears what was credited (to show it).
    void OpenTrade(std::vector<ItemRef> price, std::function<std::vector<ItemRef>()> makeBought,
                   std::function<void(std::vector<ItemRef>)> bought, const std::string& textButton,
                   const std::string& head = {});
    // "Buy: NAME" / "Open: NAME" and the like: `patternId`'s text with `name` for its {0}.
    static std::string HeadText(const std::string& patternId, const std::string& name);
    void InitButtonOk();
    // Pays the price (and credits a purchase with it).
    void Complite();
    // Bound to the window's buttons.
    void CloseWindow();

    static ShopTab TabFor(int typeCurrency);

protected:
    bool isTrade_ = false;
    std::function<std::vector<ItemRef>()> makeBought_;
    std::function<void(std::vector<ItemRef>)> bought_;
    std::vector<ItemRef> credited_;

    void FadeContent(Engine& engine, float alpha, float duration) override;
    // Four decoration lines: three of them slide.
    std::vector<float> HiddenLineX(int screenWidth) const override;
};
