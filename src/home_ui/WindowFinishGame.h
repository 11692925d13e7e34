#pragma once
// The window that closes a dungeon run over its last battle: the run's statistics, the run
// currency converted into credits (all of it after a win, 40% after a loss, doubled once by a
// rewarded video), the hold's modules kept after a win. It pays the base amounts before the run
// file is deleted, so closing the program while it is shown loses nothing; the video then credits
// only the difference.
#include <string>
#include <vector>

#include <cstdint>
#include "dungeon/GameInfoManager.h"
#include "home_ui/CurrencyUI.h"
#include "items/ItemRef.h"
#include "platform/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class WindowFinishGame : public Component {
    NW_COMPONENT(WindowFinishGame)
public:
    static inline WindowFinishGame* instance = nullptr;

    Handle<GameObject> ui;
    Handle<Text> headText;
    Handle<Text> countEnemyDestroy, procHpPlayer, procArmorPlayer, getExp, getCurrencyInternal, damage, timeGame,
        pointComplite;
    Handle<CurrencyUI> internalCurrency, commonCurrency;
    Handle<Text> cofConvertText;
    Handle<Image> fillCofConvert;
    // The hold's modules, one card each, under this container.
    Handle<RectTransform> areaRewardModules;
    Handle<CurrencyUI> prefabCurrencyUI;
    Handle<GameObject> blockAreaRewardModules;
    Handle<Button> buttonAd;
    Handle<Text> textButtonAd;
    Handle<Button> buttonFinish;
    // The run this window closes; the game's own when not set.
    Handle<GameInfoManager> gameInfoManager;

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

    void OpenWindow(const std::string& head, bool isWin);
    void UpdateInfoCurrency();
    void ShowAd();
    void UpConvert();
    void FinishGame();
    void CloseWindow();

    // Figures the window shows, kept apart for tests.
    // hh:mm:ss of a span; the hours are the span's hours part (whole days are not shown).
    static std::string FormatSpan(int64_t seconds);
    // The common currency `count` run currency gives at `factor`, truncated and saturated.
    static int Converted(int count, float factor);
    // The factor as plain text: 1, 0.4, 2, 0.8.
    static std::string FactorText(float factor);
    // The whole percent of a hull or armour fraction, rounded: 0.876 reads "88 %".
    static std::string ProcText(float fraction);

    int countInternal() const { return countInternalCurrency_; }
    float cofConvert() const { return cofConvert_; }
    int paidCommon() const { return paidCommon_; }

private:
    GameInfoManager* RunState() const;
    void PayDifference();
    void RefreshAdButton();
    // Scales the hold's row so every card fits its room, in height as in width.
    void FitCards();
    int countInternalCurrency_ = 0;
    float cofConvert_ = 1;
    bool isWin_ = false;
    int paidCommon_ = 0;
    bool doubled_ = false;
    bool adRunning_ = false;
    bool finished_ = false;
    std::vector<Handle<CurrencyUI>> cards_;
};
