/*
 * Copies the light into the shared RenderWorld; with several lights, the last applied wins.
 */
#include "platform/render/Light.h"

#include "platform/Transform.h"
#include "platform/render/RenderWorld.h"

void Light::Apply() {
    RenderWorld& w = RenderWorld::For(engine());
    w.lightDirection = transform()->Forward();
    w.lightColor = color * intensity;
    w.ambientColor = ambient;
}
