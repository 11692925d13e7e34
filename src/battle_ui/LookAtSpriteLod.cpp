/*
 * Start dresses the sprite once, with a picture, a tilt of its parent and a random up direction,
 * then begins an endless coroutine that turns it to the camera. vectorRandom must be set before
 * that coroutine uses it.
 */
#include "battle_ui/LookAtSpriteLod.h"

#include "battle_ui/SceneryRandom.h"

#include <glm/geometric.hpp>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

void LookAtSpriteLod::Start() {
    Random& random = SceneryRandom::For(engine());
    if (randSprites.empty()) {
        Log::Warning("LookAtSpriteLod: no pictures to choose from on " + gameObject()->name);
    } else {
        const std::string& pick =
            randSprites[static_cast<size_t>(random.Range(0, static_cast<int>(randSprites.size())))];
        if (auto* mr = gameObject()->GetComponent<MeshRenderer>()) mr->GetMaterial().texture = pick;
        else Log::Warning("LookAtSpriteLod: no renderer to show the picture on " + gameObject()->name);
    }
    const glm::vec3 tilt(random.Range(0, 180), random.Range(0, 180), random.Range(0, 180));
    if (Transform* parent = transform()->GetParent()) parent->SetEulerAngles(tilt);
    else Log::Warning("LookAtSpriteLod: no parent to tilt on " + gameObject()->name);
    // Serves as a direction, not as angles, and so varies the roll of the face. Both draws can be
    // 0, which FaceProcess has to catch.
    vectorRandom = glm::vec3(random.Range(0, 180), random.Range(0, 180), 0);
    StartCoroutine(FaceProcess());
}

Routine LookAtSpriteLod::FaceProcess() {
    for (;;) {
        co_await WaitSeconds{0.1};
        Camera* camera = Camera::Main(engine());
        if (!camera) continue;
        const glm::vec3 to = camera->transform()->GetPosition() - transform()->GetPosition();
        // An "up" of (0, 0, 0), or one along the line of sight, cannot orient the face: the world's
        // up does.
        glm::vec3 up = vectorRandom;
        // The length test comes first because (0, 0, 0) cannot be normalized. The cross product
        // grows with the distance, so scaling the limit by it rejects the same angle, about 0.06
        // degrees, near or far.
        if (glm::length(up) < 1e-3f || glm::length(glm::cross(glm::normalize(up), to)) < 1e-3f * glm::length(to))
            up = glm::vec3(0, 1, 0);
        transform()->LookAt(*camera->transform(), up);
    }
}
