#pragma once
// The banner shared by all module buttons that names the module now cooling down and pulses
// until that cooldown ends or any button is used again.
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

class CooldownCommonUI : public Component {
    NW_COMPONENT(CooldownCommonUI)
public:
    Handle<CanvasGroup> canvasGroup;
    Handle<Text> text;

    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;

    void StartShowCooldawn(const std::string& nameModule, const std::string& idSup);
    // Hides the banner only when it still shows the module record `idSup`.
    void StopShowCooldawn(const std::string& idSup);
    void StopPrioritetShowCooldawn();
    void ShowCooldawn();
    void HideCooldawn(bool isEnd);

    const std::string& IdSup() const { return idSup_; }

private:
    TweenHandle FadeTo(float alpha, float seconds);

    TweenHandle tween_;
    std::string idSup_;
};
