#pragma once
// The message window: a head, a description, an optional row of item cards and an OK button that
// can ask for a press-and-hold. It runs the caller's action on OK, at once or after closing.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "home_ui/ButtonRetentionTouch.h"
#include "home_ui/ModalWindow.h"
#include "items/ItemRef.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class WindowMessage : public ModalWindow {
    NW_COMPONENT(WindowMessage)
public:
    static inline WindowMessage* instance = nullptr;

    std::function<void()> action;
    bool isWaitClose = false;
    Handle<Transform> containerCurrency;
    Handle<CanvasGroup> reward;
    Handle<ButtonRetentionTouch> buttonOk;
    // The close control: shown again with every opening.
    Handle<GameObject> buttonClose;
    Handle<Text> textHead;
    Handle<Text> textDescription;
    // What the message is about (an opened chest), beside the description; hidden without one.
    Handle<Image> picture;

    void Awake() override;
    void OnDestroy() override;

    void OpenMessage(std::function<void()> action, const std::string& head, const std::string& description,
                     bool isWaitClose, std::vector<ItemRef> items, bool isRetention,
                     const std::string& pictureSprite = {});
    // Bound to the OK button.
    void OkMessage();
    // Bound to the close control: closes without running the action.
    void CloseMessage();
    // For a message that must be confirmed (its action is the only way on): hides or shows the
    // close control until the next opening.
    void SetCloseShown(bool shown);
    // For a question whose OK throws something away (a run in progress, loot left behind): the
    // keyboard's focus opens on the close control, the safe answer, until the next opening; else
    // it opens on OK.
    void FocusOnClose();
    // Also hides the row of cards.
    void SetHidePosition() override;

protected:
    // The description's place without a picture; with one it gives up the picture's side.
    std::optional<std::pair<glm::vec2, glm::vec2>> descriptionFull_;

    void FadeContent(Engine& engine, float alpha, float duration) override;
    // Four decoration lines: three of them slide.
    std::vector<float> HiddenLineX(int screenWidth) const override;
};
