#pragma once
// The graphics quality levels the settings screen steps through, and the one in force for an
// engine (RenderWorld::For(engine).quality). The renderer reads the current level every frame:
// resolution scale, MSAA samples, how many particles may live at once and whether the costlier
// effects (trails, glow halos, extra star layers) are drawn.
#include <string>
#include <vector>

struct QualityLevel {
    std::string name;
    float resolutionScale = 1.0f;  // of the window size, for the 3D scene
    int msaaSamples = 0;           // 0 for none
    int particleBudget = 2000;     // per particle system
    bool trails = true;
    bool glowHalos = true;
    int skyStarLayers = 3;
};

class QualitySettings {
public:
    static const std::vector<QualityLevel>& Levels();
    static std::vector<std::string> Names();
    static int Count() { return static_cast<int>(Levels().size()); }

    int GetQualityLevel() const { return current_; }
    // Out-of-range indices are clamped to the list. `applyExpensiveChanges` is accepted for the
    // callers' sake: the renderer rebuilds its targets on the next frame either way.
    void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    const QualityLevel& Current() const { return Levels()[current_]; }
    // Bumped on every change, so the renderer knows to rebuild its targets.
    int Revision() const { return revision_; }

private:
    int current_ = Count() - 1;  // a fresh settings record asks for the top level (3)
    int revision_ = 0;
};
