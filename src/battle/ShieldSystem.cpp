/*
 * Keeps the bubble's brightness in the material itself: Activate raises the fill, the routine
 * begun by Start lowers it each frame, and both get the material from Mat, which fetches it on
 * first use.
 */
#include "battle/ShieldSystem.h"

#include <algorithm>

#include "platform/Engine.h"

Material& ShieldSystem::Mat() {
    if (!mat) {
        if (MeshRenderer* r = targetRenderer.Get()) {
            r->GetMaterial();  // the renderer's own copy, so that this bubble flares alone
            mat = r->sharedMaterial;
        } else {
            mat = std::make_shared<Material>();  // nothing drawn; the fill still runs for the rules
        }
    }
    return *mat;
}

void ShieldSystem::Start() {
    Mat().SetFloat(fillProperty, minFill);
    StartCoroutine(ShieldWork());
}

float ShieldSystem::Fill() const {
    return mat ? mat->GetFloat(fillProperty) : minFill;
}

void ShieldSystem::Activate() {
    Material& m = Mat();
    const float fill = m.GetFloat(fillProperty, minFill);
    // With the defaults, a hit at 0.7 stops at min(1.2, 1) = 1.
    if (fill < maxFill) m.SetFloat(fillProperty, std::min(fill + showIntence, maxFill));
}

Routine ShieldSystem::ShieldWork() {
    for (;;) {
        Material& m = Mat();
        const float fill = m.GetFloat(fillProperty, minFill);
        if (fill > minFill) m.SetFloat(fillProperty, fill - engine().time.deltaTime * fadeIntence);
        co_await NextFrame{};
    }
}
