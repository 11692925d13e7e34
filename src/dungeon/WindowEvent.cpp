/*
 * Runs the dialogue of an event star. Open fills in the texts and calls InitAnswar, which takes
 * back the outcomes kept in the run's eventDrawn, or draws one for each offered answer and saves
 * them, then builds the buttons. A tap reaches OpenRezutAnswer, which runs the outcome's actions
 * at once when it has no result text and otherwise leaves them to the close button. BindOutcome
 * puts the star's OpenNextStar last in each outcome, so the star moves on after the outcome's own
 * effects.
 */
#include "dungeon/WindowEvent.h"

#include "core/LocalizationManager.h"
#include "dungeon/GameInfoManager.h"
#include "dungeon/MapManager.h"
#include "items/ItemDatabase.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/render/SpriteLibrary.h"

// Adds a listener without removing earlier ones, so call it once on a freshly created button; a
// second call would make one tap run both actions. The name is a localization key, not the text to
// show.
void AnswarButton::Init(const std::string& name, std::function<void()> action) {
    if (Button* b = button.Get()) b->onClick.AddListener(std::move(action));
    if (Text* t = text.Get()) t->SetText(LocalizationManager::GetText(name));
}

void WindowEvent::Awake() {
    instance = this;
}

void WindowEvent::OnDestroy() {
    // Only the current instance clears the pointer: if a newer window has already replaced it in
    // Awake, destroying the old one must leave it alone.
    if (instance == this) instance = nullptr;
}

void WindowEvent::Open(StarInMapEvent& star, const std::string& picture, const std::string& head,
                       const std::string& text) {
    if (Image* img = image.Get()) img->sprite = SpriteLibrary::ForUi(picture);
    if (Text* t = headName.Get()) t->SetText(LocalizationManager::GetText(head));
    if (Text* t = description.Get()) t->SetText(LocalizationManager::GetText(text));
    if (Button* close = buttonClose.Get()) {
        close->onClick.RemoveAllListeners();
        close->gameObject()->SetActive(false);
    }
    // Must be reset before InitAnswar, which may go straight to a kept result through
    // OpenRezutAnswer; with the flag still set that call would return at once. For the same reason
    // the description and the hidden close button are set up above: a restored result overwrites
    // both.
    answered_ = false;
    InitAnswar(star);
    if (ui) ui->SetActive(true);
}

// Both values are fractions where 1 means full, so at 0.75 hull NoFullPlayerHp passes and
// FullPlayerHp fails. Empty sets no condition and falls through to true.
bool WindowEvent::CheakAnswar(AnswarEvent::TypeCheakAnswar type, float procHp, float procArmor) {
    using T = AnswarEvent::TypeCheakAnswar;
    switch (type) {
        case T::NoFullPlayerHp:
            return procHp < 1;
        case T::NoFullPlayerArmor:
            return procArmor < 1;
        case T::FullPlayerHp:
            return procHp == 1;
        case T::FullPlayerArmor:
            return procArmor == 1;
        case T::Empty:
            break;
    }
    return true;
}

bool WindowEvent::Offered(const AnswarEvent& answar, float procHp, float procArmor, int runCurrency) {
    // This asks only for a positive amount, not for a certain price: 1 scrap is enough to offer
    // the answer, 0 is not.
    if (answar.paidWithScrap && runCurrency <= 0) return false;
    return CheakAnswar(answar.typeCheakAnswar, procHp, procArmor);
}

namespace {
GameInfoManager* MapRun() {
    MapManager* map = MapManager::instance;
    return map ? map->Run() : nullptr;
}
}  // namespace

void WindowEvent::InitAnswar(StarInMapEvent& star) {
    ClearAnswars();
    GameInfoManager* run = MapRun();
    // Without a run the ship counts as undamaged, so answers that need damage are not offered.
    float hp = 1, armor = 1;
    if (run) {
        hp = run->dangeInfo.procHpShip;
        armor = run->dangeInfo.procArmorShip;
    }
    ItemDatabase* db = ItemDatabase::Current(engine());
    // With no item database the amount is 0, which hides the answers paid with scrap.
    const int scrap = db ? db->GetCurrencyInfo(Currency::TypeCurrencies::Internal).count : 0;
    // The outcomes this star drew when its window first opened stay its own: a program closed over
    // the window comes back to them, and to the result on screen, instead of drawing again.
    const StarInfo& info = star.Info();
    const size_t count = star.answars.size();
    EventDrawnInfo drawn;
    // The kept draw must match the star's id, its cell and its number of answers. The size check
    // also makes it valid to index outcomes by answer below; a record of another length is dropped
    // and drawn afresh.
    const bool kept = run && run->dangeInfo.eventDrawn && run->dangeInfo.eventDrawn->id == info.id &&
                      run->dangeInfo.eventDrawn->idCell == info.idCell &&
                      run->dangeInfo.eventDrawn->outcomes.size() == count;
    if (kept) {
        drawn = *run->dangeInfo.eventDrawn;
    } else {
        drawn.id = info.id;
        drawn.idCell = info.idCell;
        drawn.outcomes.assign(count, -1);
    }
    // Tells whether a kept index still fits the answer: with three variants 0 to 2 pass, and with
    // none only -1 does. A fresh record is filled with -1, so an answer that has variants reads as
    // not drawn yet.
    auto usable = [&star](size_t a, int i) {
        const auto& variants = star.answars[a].variantEvents;
        return variants.empty() ? i == -1 : i >= 0 && i < static_cast<int>(variants.size());
    };
    if (kept && drawn.answar >= 0 && drawn.answar < static_cast<int>(count)) {
        const size_t a = static_cast<size_t>(drawn.answar);
        if (usable(a, drawn.outcomes[a])) {
            OpenRezutAnswer(BindOutcome(star.answars[a], drawn.outcomes[a], star), drawn.answar);
            return;
        }
    }
    // No result could be restored, so the answers are shown again and the record must not name a
    // chosen one.
    drawn.answar = -1;
    AnswarButton* prefab = prefabAnswar.Get();
    if (!prefab) return;
    int k = 0;
    for (size_t a = 0; a < count; ++a) {
        const AnswarEvent& answar = star.answars[a];
        // A skipped answer keeps its -1 and is drawn only if a later opening offers it.
        if (!Offered(answar, hp, armor, scrap)) continue;
        GameObject* go =
            engine().Instantiate(*prefab->gameObject(), containerAnswars ? containerAnswars->transform() : nullptr);
        // The name counts the buttons, while the index captured below is the place in the star's
        // list. If the middle one of three answers is not offered, the buttons are Answer_0 and
        // Answer_1 but carry indexes 0 and 2.
        go->name = "Answer_" + std::to_string(k++);
        go->SetActive(true);
        auto* button = go->GetComponent<AnswarButton>();
        if (!button) continue;
        // Drawn now, once per offered answer: the tap only picks among outcomes already drawn.
        if (!usable(a, drawn.outcomes[a])) drawn.outcomes[a] = DrawIndex(answar.variantEvents, engine().random);
        DrawnOutcome outcome = BindOutcome(answar, drawn.outcomes[a], star);
        Handle<WindowEvent> self(this);
        const int index = static_cast<int>(a);
        button->Init(answar.text, [self, outcome, index] {
            if (self) self->OpenRezutAnswer(outcome, index);
        });
        buttonAnswars_.emplace_back(button);
    }
    // Saves only when something was drawn or reset, so reopening an unchanged window writes
    // nothing.
    if (run && (!kept || *run->dangeInfo.eventDrawn != drawn)) {
        run->dangeInfo.eventDrawn = std::move(drawn);
        run->SaveStageDange();
    }
}

int WindowEvent::DrawIndex(const std::vector<VariantAnswarEvent>& variants, Random& random) {
    if (variants.empty()) return -1;
    // Only positive weights are summed, matching the clamp in the loop below; a negative weight
    // subtracted there would raise the remainder and shift the odds.
    float total = 0;
    int lastWeighted = -1;
    for (size_t i = 0; i < variants.size(); ++i)
        if (variants[i].chance > 0) {
            total += variants[i].chance;
            lastWeighted = static_cast<int>(i);
        }
    // Walks the weights until the remainder is used up. With chances 30, 50 and 20 and a draw of
    // 65, the first step leaves 35 and the second -15, so index 1 is drawn.
    float r = random.Range(0.0f, total);
    for (size_t i = 0; i < variants.size(); ++i) {
        r -= std::max(0.0f, variants[i].chance);
        if (r <= 0) return static_cast<int>(i);
    }
    // Only float error leaves a remainder: it belongs to the last outcome that can be drawn.
    return lastWeighted >= 0 ? lastWeighted : 0;
}

// Draws and binds in one step without touching the run's record, so the draw is not kept across a
// restart as those of InitAnswar are.
DrawnOutcome WindowEvent::GetEvent(const AnswarEvent& answar, StarInMapEvent& star, Random& random) {
    return BindOutcome(answar, DrawIndex(answar.variantEvents, random), star);
}

DrawnOutcome WindowEvent::BindOutcome(const AnswarEvent& answar, int i, StarInMapEvent& star) {
    DrawnOutcome out;
    // The actions may run much later, from a button, so they hold a handle and do nothing once the
    // star is gone. Each call is copied too, which frees them from the answer list.
    Handle<StarInMapEvent> owner(&star);
    if (i >= 0 && i < static_cast<int>(answar.variantEvents.size())) {
        const VariantAnswarEvent& v = answar.variantEvents[static_cast<size_t>(i)];
        out.textRezult = v.textRezult;
        for (const EventCall& call : v.events)
            out.actions.push_back([owner, call] {
                if (owner) owner->Run(call);
            });
    }
    // Added even when the index matched no variant, so an answer without outcomes still moves the
    // star on.
    out.actions.push_back([owner] {
        if (owner) owner->OpenNextStar();
    });
    return out;
}

void WindowEvent::OpenRezutAnswer(const DrawnOutcome& variantAnswar, int answar) {
    if (answered_) return;
    answered_ = true;
    // A result on screen is the run's: the window comes back to it after a restart.
    if (GameInfoManager* run = MapRun(); run && answar >= 0 && !variantAnswar.textRezult.empty() &&
                                         run->dangeInfo.eventDrawn && run->dangeInfo.eventDrawn->answar != answar) {
        // Reached only for a listed answer with a result text, since an outcome without text
        // leaves no screen to come back to. While restoring, the index is already equal and
        // nothing is saved again.
        run->dangeInfo.eventDrawn->answar = answar;
        run->SaveStageDange();
    }
    // The outcome's changes to the run and its star's completion are written as one.
    auto run = [actions = variantAnswar.actions, state = Handle<GameInfoManager>(MapRun())] {
        GameInfoManager::SaveBatch batch(state.Get());
        for (const auto& a : actions) a();
    };
    if (variantAnswar.textRezult.empty()) {
        // Hidden before the actions run, so a window that one of them opens is not closed again
        // afterwards.
        Close();
        run();
        return;
    }
    ClearAnswars();
    if (Button* close = buttonClose.Get()) {
        close->gameObject()->SetActive(true);
        // Replaces whatever an earlier outcome put there: the close button runs this outcome only.
        close->onClick.RemoveAllListeners();
        // Shared by all copies of the listener, so a second press of the close button does not
        // apply the outcome twice.
        auto once = std::make_shared<bool>(false);
        close->onClick.AddListener([run, once] {
            if (*once) return;
            *once = true;
            run();
        });
    }
    if (Text* t = description.Get()) t->SetText(LocalizationManager::GetText(variantAnswar.textRezult));
}

void WindowEvent::ClearAnswars() {
    // A button may already have been destroyed with its parent, so each handle is checked first.
    for (const Handle<AnswarButton>& b : buttonAnswars_)
        if (b) engine().Destroy(b->gameObject());
    buttonAnswars_.clear();
}

// Only hides the window. The answer buttons stay until the next InitAnswar clears them.
void WindowEvent::Close() {
    if (ui) ui->SetActive(false);
    if (Button* close = buttonClose.Get()) close->gameObject()->SetActive(false);
}
