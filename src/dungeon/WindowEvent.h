#pragma once
// The event window of an event star: picture, title, description and one button per answer whose
// check passes. Each offered answer's outcome is drawn when the window first opens and kept with
// the run until the star is completed; an outcome with a result text shows it and runs its
// actions only when the close button is pressed.
#include <functional>
#include <string>
#include <vector>

#include "dungeon/StarInMap.h"
#include "platform/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class Random;

// One answer button.
class AnswarButton : public Component {
    NW_COMPONENT(AnswarButton)
public:
    Handle<Button> button;
    Handle<Text> text;
    bool WantsUpdate() const override { return false; }
    void Init(const std::string& name, std::function<void()> action);
};

// An outcome as drawn: its actions bound to the star (ending with the star's completion) and its
// result text.
struct DrawnOutcome {
    std::vector<std::function<void()>> actions;
    std::string textRezult;
};

class WindowEvent : public Component {
    NW_COMPONENT(WindowEvent)
public:
    static inline WindowEvent* instance = nullptr;

    Handle<GameObject> ui;
    Handle<AnswarButton> prefabAnswar;
    Handle<RectTransform> containerAnswars;
    Handle<Button> buttonClose;
    Handle<Image> image;
    Handle<Text> headName;
    Handle<Text> description;

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

    void Open(StarInMapEvent& star, const std::string& image, const std::string& headName,
              const std::string& description);
    void InitAnswar(StarInMapEvent& star);
    static bool CheakAnswar(AnswarEvent::TypeCheakAnswar type, float procHp, float procArmor);
    // Whether `answar` gets a button: its check, and some scrap for an answer paid with it.
    static bool Offered(const AnswarEvent& answar, float procHp, float procArmor, int runCurrency);
    // Draws one outcome of `answar` (weights as in the configured list; negative weights count as
    // 0; a remainder left by float error picks the last outcome with a weight above 0) and binds
    // its actions to `star`, ending with the star's completion.
    static DrawnOutcome GetEvent(const AnswarEvent& answar, StarInMapEvent& star, Random& random);
    // Outcome `i` of `answar` bound to `star` (an index outside the list gives no actions but the
    // star's completion).
    static DrawnOutcome BindOutcome(const AnswarEvent& answar, int i, StarInMapEvent& star);
    // The index of the drawn outcome, -1 for an answer without outcomes.
    static int DrawIndex(const std::vector<VariantAnswarEvent>& variants, Random& random);
    // `answar`: the answer's index in the star's list, kept with the run while its result shows.
    void OpenRezutAnswer(const DrawnOutcome& variantAnswar, int answar = -1);
    void ClearAnswars();
    void Close();

    const std::vector<Handle<AnswarButton>>& buttons() const { return buttonAnswars_; }

private:
    std::vector<Handle<AnswarButton>> buttonAnswars_;
    // An answer was taken since the window opened: a second tap in the same frame does nothing.
    bool answered_ = false;
};
