/*
 * Counts lifeTime down frame by frame in a coroutine begun by Start, copying it into the material,
 * and destroys the object at the end even when there is no renderer.
 */
#include "battle_ui/DistortionFade.h"

#include "platform/Engine.h"
#include "platform/Log.h"

void DistortionFade::Start() {
    targetRenderer = gameObject()->GetComponent<MeshRenderer>();
    if (!targetRenderer) Log::Warning("DistortionFade: no renderer on " + gameObject()->name + "; it only times out");
    StartCoroutine(FadeProcess());
}

Routine DistortionFade::FadeProcess() {
    Material* material = targetRenderer ? &targetRenderer->GetMaterial() : nullptr;
    if (material) material->SetFloat(matProperty, lifeTime);
    while (lifeTime > 0) {
        // Waiting first lets the starting value set above count before any time is taken off.
        co_await NextFrame{};
        lifeTime -= engine().time.deltaTime;
        // The renderer may go before its object does.
        if (targetRenderer && material) material->SetFloat(matProperty, lifeTime);
    }
    engine().Destroy(gameObject());
}
