#pragma once
// The message window: a head, a description, an optional row of item cards and an OK button that
// can ask for a press-and-hold. It runs the caller's action on OK, at once or after closing.
#include <functional>
#include <string>
#include <vector>

#include "home_ui/ButtonRetentionTouch.h"
#include "home_ui/CurrencyUI.h"
#include "home_ui/WindowTweens.h"
#include "items/ItemRef.h"
#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class WindowMessage : public Component {
    NW_COMPONENT(WindowMessage)
  public:
    static inline WindowMessage* instance = nullptr;

    std::vector<ItemRef> items;
    std::function<void()> action;
    bool isWaitClose = false;
    std::vector<Handle<CurrencyUI>> currencyUIs;
    // At least four decoration lines.
    std::vector<Handle<RectTransform>> lines;
    Handle<CurrencyUI> prefabCurrencyUI;
    Handle<Transform> containerCurrency;
    Handle<GameObject> ui;
    Handle<CanvasGroup> reward;
    Handle<ButtonRetentionTouch> buttonOk;
    Handle<Text> textHead;
    Handle<Text> textDescription;
    float timeAnim = 0.4f;

    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;

    void OpenMessage(std::function<void()> action, const std::string& head, const std::string& description,
                     bool isWaitClose, std::vector<ItemRef> items, bool isRetention);
    // Bound to the OK button.
    void OkMessage();
    // Bound to the close control: closes without running the action.
    void CloseMessage();
    void SetHidePosition();
    void ShowLines();
    TweenHandle HideLines();

  private:
    TweenHandle Animate(bool show, float t);
    WindowTweens tweens_;
};
