#pragma once
// The player's interface preferences that every screen of one world follows at once: how much
// larger windows are drawn, and whether item rarities carry a shape besides their colour. The
// settings manager sets them at start-up and on every change; widgets read them each frame.
class Engine;

class UiOptions {
public:
    explicit UiOptions(Engine&) {}

    static constexpr float kMinScale = 1.0f;
    static constexpr float kMaxScale = 2.0f;

    // 1 draws windows at their built size, 2 twice as large where the screen has room.
    float interfaceScale = 1.0f;
    // Rarities also differ by a shape (for players who cannot tell the colours apart).
    bool rarityShapes = false;
};
