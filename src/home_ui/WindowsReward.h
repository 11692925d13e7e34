#pragma once
// The reward window: a row of reward cards and a confirm button that credits the rewards where
// they belong (the player's stock, the battle's pending loot, the run's hold) and then closes.
#include <functional>
#include <string>
#include <vector>

#include "home_ui/ModalWindow.h"
#include "items/ItemRef.h"
#include "platform/Hook.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

class WindowsReward : public ModalWindow {
    NW_COMPONENT(WindowsReward)
public:
    enum class TypeReward { Home = 0, BattleDange = 1, MapDange = 2 };

    static inline WindowsReward* instance = nullptr;
    // Opens the inventory screen in its reward mode with the shown entries (map rewards); wired
    // where the scene with the inventory screen is built.
    Hook<void(const std::vector<ItemRef>&)> openInventoryReward{"WindowsReward::openInventoryReward"};

    TypeReward typeReward = TypeReward::Home;
    // The rewards that belong to the stock were credited before the window opened (a battle's
    // still hands its pieces on to the battle).
    bool isCredited = false;
    std::function<void()> actionClose;
    Handle<Transform> containerCurrencyUI;
    Handle<CanvasGroup> addElements;
    Handle<Button> buttonNext;
    Handle<Text> textHead;

    void Awake() override;
    void OnDestroy() override;

    // `headId`: the text id of the title that says what the rewards are for; "id_reward_head"
    // when not given.
    void OpenWindow(std::vector<ItemRef> items, std::function<void()> action, bool isWaitClose, TypeReward typeReward,
                    const std::string& headId = {});
    // Shows rewards that were already credited together with the mark that they were paid (a
    // claimed mission, a bought pack): the button only closes the window. With `isWaitClose` the
    // action runs once the window has gone.
    void OpenCreditedWindow(std::vector<ItemRef> items, std::function<void()> action, const std::string& headId = {},
                            bool isWaitClose = false);
    // Merges stacking entries by id and splits non-stacking ones into pieces of one.
    void CheakStakItems();
    // Bound to buttonNext, before CloseWindow.
    void GetReward();
    void CloseWindow();
    void Close();

protected:
    void FadeContent(Engine& engine, float alpha, float duration) override;
    // Three decoration lines: two of them slide.
    std::vector<float> HiddenLineX(int screenWidth) const override;
};
