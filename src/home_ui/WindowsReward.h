#pragma once
// The reward window: a row of reward cards and a confirm button that credits the rewards where
// they belong (the player's stock, the battle's pending loot, the run's hold) and then closes.
#include <functional>
#include <vector>

#include "home_ui/CurrencyUI.h"
#include "home_ui/WindowTweens.h"
#include "items/ItemRef.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

class WindowsReward : public Component {
    NW_COMPONENT(WindowsReward)
  public:
    enum class TypeReward { Home = 0, BattleDange = 1, MapDange = 2 };

    static inline WindowsReward* instance = nullptr;
    // Opens the inventory screen in its reward mode with the shown entries (map rewards); wired
    // by the inventory screen.
    static inline std::function<void(const std::vector<ItemRef>&)> openInventoryReward;

    std::vector<ItemRef> items;
    TypeReward typeReward = TypeReward::Home;
    std::function<void()> actionClose;
    std::vector<Handle<CurrencyUI>> currencyUIs;
    // At least three decoration lines.
    std::vector<Handle<RectTransform>> lines;
    Handle<CurrencyUI> prefabCurrencyUI;
    Handle<Transform> containerCurrencyUI;
    Handle<GameObject> ui;
    Handle<CanvasGroup> addElements;
    Handle<Button> buttonNext;
    float timeAnim = 0.4f;

    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;

    void OpenWindow(std::vector<ItemRef> items, std::function<void()> action, bool isWaitClose,
                    TypeReward typeReward);
    // Merges stacking entries by id and splits non-stacking ones into pieces of one.
    void CheakStakItems();
    // Bound to buttonNext, before CloseWindow.
    void GetReward();
    void CloseWindow();
    void Close();
    void SetHidePosition();
    void ShowLines();
    TweenHandle HideLines();

  private:
    TweenHandle Animate(bool show, float t);
    WindowTweens tweens_;
};
