#pragma once
// The window that describes an item: name, level, description, icon, stat rows, perks and, for a
// box, what it may hold and how likely each is. The home variant also acts on the item; the
// read-only variant serves raids, battles and taps on currency cards.
#include <string>
#include <vector>

#include "home_ui/CurrencyUI.h"
#include "home_ui/InfoModuleParametrUI.h"
#include "items/Figure.h"
#include "items/ItemRef.h"
#include "platform/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class WindowInfoItem : public Component {
    NW_COMPONENT(WindowInfoItem)
public:
    bool isInfo = true;
    std::vector<Handle<InfoModuleParametrUI>> infoModuleParametrs;
    std::vector<Handle<CurrencyUI>> currencyUIs;
    Handle<GameObject> ui, rewardUI;
    Handle<InfoModuleParametrUI> parametrPrefabUI;
    Handle<CurrencyUI> currencyUIPrefab;
    Handle<Transform> containerParams, containerReward;
    Handle<Image> iconActive, outlineActive, iconPassive, outlinePassive;
    Handle<Text> headText, levelText, descriptionText, perkText;
    // Under each box-content card: its chance in one roll.
    std::vector<Handle<Text>> oddsTexts;

    bool WantsUpdate() const override { return false; }

    IItem* item() const { return item_.Get(); }
    void OpenInfo(const ItemRef& item);
    void CloseInfo();
    bool IsOpen() const { return ui && ui->activeSelf(); }
    void InitIcon();
    void InitParam();
    void InitRewardUI();
    virtual void InitButtons() {}

    // "12 -> <color=#00ff00ff>13.2</color>": the value at `level`, and at the next level when asked,
    // each written as its kind of figure.
    static std::string StatText(float now, const float* next, Figure::Kind kind);

protected:
    ItemRef item_;

private:
    void FitRewardRow(size_t count);
};
