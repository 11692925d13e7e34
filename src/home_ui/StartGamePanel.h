#pragma once
// The dungeon entry of the home screen: locked until the pilot reaches level 5.
#include "platform/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class StartGamePanel : public Component {
    NW_COMPONENT(StartGamePanel)
public:
    static constexpr int kDangeLevel = 5;
    Handle<Button> buttonDange;
    Handle<Image> imageDange;
    Handle<Text> textDange;

    void Start() override;
    bool WantsUpdate() const override { return false; }
};
