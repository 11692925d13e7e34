#pragma once
// The size of the drawing surface in pixels. The window back end keeps it current; headless
// runs keep the default landscape size so projections behave as on a desktop.
struct Screen {
    static inline int width = 1280;
    static inline int height = 720;
    static float Aspect() { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f; }
};
