/*
 * Draws three separate factors between sizeMin and sizeMax and sets them as the local scale,
 * replacing the former one.
 */
#include "battle_ui/SizeChanger.h"

#include "battle_ui/SceneryRandom.h"

#include "platform/Engine.h"

void SizeChanger::ChangeSize() {
    Random& random = SceneryRandom::For(engine());
    const float x = random.Range(sizeMin, sizeMax);
    const float y = random.Range(sizeMin, sizeMax);
    const float z = random.Range(sizeMin, sizeMax);
    transform()->SetLocalScale(glm::vec3(x, y, z));
}
