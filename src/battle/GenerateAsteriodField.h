#pragma once
// Authoring tool that scatters asteroid models in a cube around the field's position, with random
// rotations, as children of the field. The running game never calls it; scene builders and the
// editor side do.
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/GameObject.h"
#include "platform/Object.h"

class GenerateAsteriodField : public Component {
    NW_COMPONENT(GenerateAsteriodField)
public:
    std::vector<Handle<GameObject>> asteroids;  // templates
    int asteroidCount = 0;
    float spawnRadius = 0;
    std::vector<Handle<GameObject>> spawnedList;

    bool WantsUpdate() const override { return false; }

    void Spawn();
    void DestroySpawned();
    void SelectAll();
    void Shake();

private:
    struct Pose {
        glm::vec3 position;
        glm::quat rotation;
    };
    Pose RandomPose();
};
