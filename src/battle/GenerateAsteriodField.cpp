/*
 * Scatters random copies of the templates and tracks them in spawnedList, the state its steps
 * share. Spawn appends to that list, Shake gives the listed objects that still exist a new random
 * pose, and DestroySpawned removes them and empties it. SelectAll rebuilds the list from the
 * field's present children, so a field whose list was lost can still be shaken or cleared.
 */
#include "battle/GenerateAsteriodField.h"

#include "platform/Engine.h"

GenerateAsteriodField::Pose GenerateAsteriodField::RandomPose() {
    Random& rnd = engine().random;
    const glm::vec3 centre = transform()->GetPosition();
    glm::vec3 offset;
    for (int i = 0; i < 3; ++i) offset[i] = rnd.Range(-spawnRadius, spawnRadius);
    glm::vec3 euler;
    for (int i = 0; i < 3; ++i) euler[i] = static_cast<float>(rnd.Range(0, 180));
    return {centre + offset, EulerToQuat(euler)};
}

void GenerateAsteriodField::Spawn() {
    if (asteroids.empty()) return;
    Engine& e = engine();
    for (int i = 0; i < asteroidCount; ++i) {
        GameObject* tpl = asteroids[static_cast<size_t>(e.random.Range(0, static_cast<int>(asteroids.size())))].Get();
        // An empty template slot uses up its turn, so fewer than asteroidCount copies may appear.
        if (!tpl) continue;
        const Pose pose = RandomPose();
        GameObject* copy = e.Instantiate(*tpl, pose.position, pose.rotation);
        copy->transform()->SetParent(transform(), true);
        spawnedList.emplace_back(copy);
    }
}

void GenerateAsteriodField::Shake() {
    for (auto& h : spawnedList)
        if (GameObject* go = h.Get()) {
            const Pose pose = RandomPose();
            go->transform()->SetPosition(pose.position);
            go->transform()->SetRotation(pose.rotation);
        }
}

void GenerateAsteriodField::SelectAll() {
    spawnedList.clear();
    for (Transform* ch : transform()->Children()) spawnedList.emplace_back(ch->gameObject());
}

void GenerateAsteriodField::DestroySpawned() {
    Engine& e = engine();
    for (auto& h : spawnedList)
        if (GameObject* go = h.Get()) e.DestroyImmediate(go);
    spawnedList.clear();
}
