#pragma once
// A run world with the real modal windows built over a 1280 x 720 screen and woken by one frame:
// the reward, upgrade and message windows, as the home scene has them.
#include <gtest/gtest.h>

#include "dungeon/RunWorld.h"
#include "home_ui/WindowMessage.h"
#include "home_ui/WindowUpdate.h"
#include "home_ui/WindowsReward.h"
#include "scenes/ModalWindowsBuilder.h"

class ModalWindowsWorld : public RunWorld {
protected:
    void SetUp() override {
        RunWorld::SetUp();
        if (HasFatalFailure()) return;
        engine->input->SetScreenSize({1280, 720});
        ModalWindowsBuilder::BuildAll(*engine);
        engine->Step();
        reward = WindowsReward::instance;
        update = WindowUpdate::instance;
        message = WindowMessage::instance;
        ASSERT_TRUE(reward && update && message);
    }
    // Seconds of game time.
    void Run(float s) { engine->RunSeconds(s); }

    WindowsReward* reward = nullptr;
    WindowUpdate* update = nullptr;
    WindowMessage* message = nullptr;
};
