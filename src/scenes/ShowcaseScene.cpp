/*
 * Sets up a battle scene that plays by itself, without any game rules. BuildShowcaseScene places
 * the camera, light, ships, rocks, shots, explosion and music, then calls BuildHud to lay a
 * display with fixed values over them. All motion comes from small components that drive their own
 * object from the engine's clock. The raider and the first drone must exist before BuildHud runs,
 * because two of its markers follow them.
 */
#include "scenes/ShowcaseScene.h"

#include <cmath>
#include <string>

#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/render/BillboardRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace {
// Turns its object at a steady rate (asteroids tumbling, drones spinning).
class ShowcaseSpin : public Component {
    NW_COMPONENT(ShowcaseSpin)
public:
    glm::vec3 degreesPerSecond{0.0f};
    // Scaling by frame time keeps the turn rate the same at any frame rate: 40 degrees per second
    // over a frame of 0.02 s turns 0.8 degrees.
    void Update() override { transform()->Rotate(degreesPerSecond * engine().time.deltaTime); }
};

// Flies straight ahead and starts over from where it began once it has gone `range`.
class ShowcaseShot : public Component {
    NW_COMPONENT(ShowcaseShot)
public:
    float speed = 50.0f;
    float range = 20.0f;
    // Seconds the shot waits at its origin before the first flight; later flights follow one
    // another without a wait.
    float startDelay = 0.0f;
    glm::vec3 origin{0.0f};
    void Start() override {
        // The start point is read here, so whoever creates the shot must place it before Start
        // runs.
        origin = transform()->GetPosition();
        // The delay is stored as a negative distance. At speed 42 a delay of 0.11 s gives -4.62,
        // which Update works off in 0.11 s while the clamp below holds the shot at its origin.
        travelled_ = -startDelay * speed;
    }
    void Update() override {
        travelled_ += speed * engine().time.deltaTime;
        if (travelled_ > range) {
            // Taking off the range, not resetting to 0, keeps the overshoot: with a range of 20, a
            // shot at 20.4 goes on from 0.4. Shots of the same speed and range thus keep their
            // spacing. Only one range is taken off per frame, so a frame's step has to be shorter
            // than the range.
            travelled_ -= range;
            // Without this the trail would draw a streak from the end of the flight back to its
            // start.
            if (auto* t = gameObject()->GetComponent<TrailRenderer>()) t->Clear();
        }
        // Worked out from the origin each frame, not added to the last position, so rounding
        // errors don't build up.
        transform()->SetPosition(origin + transform()->Forward() * std::max(0.0f, travelled_));
    }

private:
    float travelled_ = 0;
};

// Flares the bubble's "Vector1_Fill" on a beat of hits and lets it fade back, as a shield does
// while it is being shot.
class ShowcaseShieldPulse : public Component {
    NW_COMPONENT(ShowcaseShieldPulse)
public:
    // `showIntence` is what one hit adds and `fadeIntence` what is lost per second. With these
    // values a beat loses 0.35 * 0.9 = 0.315 and gains 0.6, so the fill peaks at 0.65, then 0.935,
    // then at the cap of 1.0, and from there swings between about 0.685 and 1.0.
    float minFill = 0.05f, maxFill = 1.0f, fadeIntence = 0.9f, showIntence = 0.6f;
    float interval = 0.35f;
    void Start() override {
        GetMat().SetFloat("Vector1_Fill", minFill);
        // The first hit comes after 0.2 s, earlier than a full interval.
        next_ = 0.2f;
    }
    void Update() override {
        Material& m = GetMat();
        float fill = m.GetFloat("Vector1_Fill");
        if (fill > minFill) fill -= engine().time.deltaTime * fadeIntence;
        next_ -= engine().time.deltaTime;
        if (next_ <= 0) {
            // Adding the interval to what is left keeps the beat even; setting it afresh would
            // make each hit late by the frame's overshoot.
            next_ += interval;
            if (fill < maxFill) fill = std::min(fill + showIntence, maxFill);
        }
        m.SetFloat("Vector1_Fill", fill);
    }

private:
    // The object must carry a MeshRenderer whose material has "Vector1_Fill"; the renderer is
    // looked up at each use and not tested.
    Material& GetMat() { return gameObject()->GetComponent<MeshRenderer>()->GetMaterial(); }
    float next_ = 0;
};

// Sets off its particle systems every `period` seconds, with a flash that fades.
class ShowcaseExplosion : public Component {
    NW_COMPONENT(ShowcaseExplosion)
public:
    float period = 2.2f;
    // Seconds until the first blast; the later ones follow `period` seconds apart.
    float firstAt = 1.15f;
    void Start() override { next_ = firstAt; }
    void Update() override {
        float dt = engine().time.deltaTime;
        age_ += dt;
        next_ -= dt;
        if (next_ <= 0) {
            next_ += period;
            age_ = 0;
            // The systems may sit on child objects, as the ones made by Burst do. Those don't play
            // on their own, so this call is what starts them.
            for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>()) p->Play();
            if (auto* s = gameObject()->GetComponent<AudioSource>()) s->Play();
        }
        if (auto* flash = gameObject()->GetComponent<BillboardRenderer>()) {
            // The flash fades exponentially while it grows. At the blast its alpha is 0.7 and its
            // size 5; after 0.2 s they are about 0.26 and 6.6. Both are set every frame, which
            // overrides any value given to the billboard at creation.
            float k = std::exp(-age_ * 5.0f);
            flash->color = glm::vec4(1.0f, 0.7f, 0.35f, 0.7f * k);
            flash->size = 5.0f + age_ * 8.0f;
        }
    }

private:
    // `age_` starts at 10 so that the flash can't be seen before the first blast: exp(-50) is
    // practically 0.
    float next_ = 0, age_ = 10;
};

// Keeps a screen marker over a world object, as the battle's target indicators do.
class ShowcaseMarker : public Component {
    NW_COMPONENT(ShowcaseMarker)
public:
    Handle<Transform> target;
    // Runs after the frame's Update calls, so the marker uses the places that objects have reached
    // in this frame and doesn't trail behind them.
    void LateUpdate() override {
        Camera* cam = Camera::Main(engine());
        auto* rect = gameObject()->GetComponent<RectTransform>();
        // The target is a handle, so it tests false once its object is gone; the marker then stays
        // where it last was.
        if (!cam || !target || !rect) return;
        glm::vec3 p = cam->WorldToScreenPoint(target->GetPosition());
        gameObject()->SetActive(true);
        rect->SetScreenPosition(glm::vec2(p.x, p.y));
    }
};

// A slow pulse on an image's alpha (the selected target's marker, a warning line).
class ShowcasePulse : public Component {
    NW_COMPONENT(ShowcasePulse)
public:
    float speed = 4.0f;
    void Update() override {
        // The alpha swings between 0.3 and 1.0, and whatever alpha the graphic had is overwritten.
        // The phase comes from the engine's time, so pulses of equal speed stay in step; at speed
        // 4 one cycle takes about 1.57 s.
        if (auto* g = gameObject()->GetComponent<Graphic>())
            g->color.a = 0.65f + 0.35f * std::sin(static_cast<float>(engine().time.time) * speed);
    }
};

// The material is held by shared pointer, and several objects may use the same one: the player and
// both wingmen share a single "Hull", so a change to it would show on all three.
MaterialPtr Lit(const char* name, glm::vec4 color, float emission = 0) {
    auto m = std::make_shared<Material>(name, Material::Shader::Lit, color);
    m->emission = emission;
    return m;
}

// `pos` and `euler` are local to the parent if there is one and in world space otherwise. The
// scale is local in both cases and multiplies with the parent's: the shield bubble's 2.3 under the
// raider's 1.3 comes to 2.99.
GameObject* MeshObject(Engine& e, const std::string& name, const std::string& mesh, MaterialPtr mat, glm::vec3 pos,
                       glm::vec3 euler = glm::vec3(0.0f), float scale = 1.0f, Transform* parent = nullptr) {
    GameObject* go = e.CreateObject(name, parent);
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh = mesh;
    r->sharedMaterial = std::move(mat);
    if (parent) {
        go->transform()->SetLocalPosition(pos);
        go->transform()->SetLocalEulerAngles(euler);
    } else {
        go->transform()->SetPosition(pos);
        go->transform()->SetEulerAngles(euler);
    }
    go->transform()->SetLocalScale(glm::vec3(scale));
    return go;
}

// The glow is a child of the ship and moves with it. `local` is in the ship's own space and so is
// scaled as well: -1.5 on the raider, scaled by 1.3, lies 1.95 behind its centre.
void EngineGlow(Engine& e, Transform* ship, glm::vec3 local, float size, glm::vec4 color) {
    GameObject* g = e.CreateObject("EngineGlow", ship);
    g->transform()->SetLocalPosition(local);
    auto* b = g->AddComponent<BillboardRenderer>();
    b->size = size;
    b->color = color;
}

// Makes one projectile that flies from `from` to `to` over and over. The two points must differ,
// since a zero-length direction can't be normalized. The object is placed and turned first,
// because ShowcaseShot takes its origin from the transform.
void Shot(Engine& e, glm::vec3 from, glm::vec3 to, glm::vec4 color, float delay, const char* mesh, float speed) {
    GameObject* go = e.CreateObject("Projectile");
    go->transform()->SetPosition(from);
    go->transform()->SetForward(glm::normalize(to - from));
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh = mesh;
    r->sharedMaterial = std::make_shared<Material>("Bolt", Material::Shader::Additive, color);
    r->sharedMaterial->emission = 1.5f;
    auto* glow = go->AddComponent<BillboardRenderer>();
    glow->size = 1.6f;
    glow->color = glm::vec4(glm::vec3(color), 0.8f);
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 0.18f;
    trail->width = 0.35f;
    trail->color = glm::vec4(glm::vec3(color), 0.9f);
    auto* s = go->AddComponent<ShowcaseShot>();
    // The range is the exact distance to the aim point, so the shot starts over right where it
    // would arrive.
    s->range = glm::length(to - from);
    s->speed = speed;
    s->startDelay = delay;
}

// Makes a particle system that stays silent until someone calls Play. Particles live between 60%
// and 100% of `life`: 1.3 gives 0.78 to 1.3 s.
ParticleSystem* Burst(Engine& e, Transform* parent, int count, float speedMin, float speedMax, float life,
                      float sizeMin, float sizeMax, glm::vec4 c0, glm::vec4 c1, ParticleSystem::Shape shape,
                      unsigned seed) {
    GameObject* go = e.CreateObject("Burst", parent);
    auto* p = go->AddComponent<ParticleSystem>();
    p->burst = count;
    p->speedMin = speedMin;
    p->speedMax = speedMax;
    p->lifeMin = life * 0.6f;
    p->lifeMax = life;
    p->sizeMin = sizeMin;
    p->sizeMax = sizeMax;
    p->startColor = c0;
    p->endColor = c1;
    p->shape = shape;
    p->playOnStart = false;
    // Room for exactly one burst. That is enough as long as a burst has died out before the next
    // Play, as here, where the longest life of 1.3 s is below the explosion's period of 2.2 s.
    p->maxParticles = count;
    p->seed = seed;
    return p;
}
}  // namespace

namespace {
// Splits a 0xRRGGBB number into channels from 0 to 1: 0x4aa8ff gives 74, 168 and 255, or about
// 0.29, 0.66 and 1.0.
Color Hex(int hex, float a = 1.0f) {
    return {((hex >> 16) & 255) / 255.0f, ((hex >> 8) & 255) / 255.0f, (hex & 255) / 255.0f, a};
}

Image* Icon(UiBuilder& ui, RectTransform* parent, const char* name, const char* sprite, glm::vec2 anchor, glm::vec2 at,
            float size) {
    Image* img = ui.Panel(parent, name, anchor, at, {size, size}, Color::White(), SpriteLibrary::ForUi(sprite));
    // Icons are for show only and must not catch presses meant for what lies below, such as a
    // module button.
    img->raycastTarget = false;
    return img;
}

// A bar of `segments` pieces filled up to `value` of 1, as the health display draws a layer.
void SegmentedBar(UiBuilder& ui, RectTransform* parent, const char* name, glm::vec2 at, float width, int segments,
                  float value, Color color) {
    // The gaps are taken off before dividing: a width of 262 with 4 pieces leaves 250, so each
    // piece is 62.5 wide.
    const float gap = 4, w = (width - gap * (segments - 1)) / segments;
    for (int i = 0; i < segments; ++i) {
        // `at.x` is the left end of the whole bar, while a piece is placed by its centre: with 90
        // the first centre is at 121.25.
        float x = at.x + i * (w + gap) + w * 0.5f;
        Image* back = ui.Panel(parent, std::string(name) + "Back" + std::to_string(i), {0, 1}, {x, at.y}, {w, 14},
                               Color(color.r * 0.25f, color.g * 0.25f, color.b * 0.25f, 0.8f),
                               SpriteLibrary::ForUi("Sprites/UI/White"));
        back->raycastTarget = false;
        // Each piece shows its own share of the value. For 0.82 over 4 pieces the product is 3.28,
        // so three pieces are full and the last is filled to 0.28; the clamp keeps earlier pieces
        // at 1 and later ones at 0.
        float fill = std::clamp(value * segments - i, 0.0f, 1.0f);
        Image* bar = ui.Bar(parent, std::string(name) + std::to_string(i), {0, 1}, {x, at.y}, {w, 14}, color, fill);
        bar->sprite = SpriteLibrary::ForUi("Sprites/UI/White");
    }
}

// Every number and text shown is a literal, so nothing here follows the state of the ships except
// the two markers at the end. Offsets are measured from an anchor given as a fraction of the
// parent, {0, 1} being its top left corner, which keeps each panel at its edge when the screen's
// shape changes.
void BuildHud(Engine& e, Scene& scene, Transform* raider, Transform* drone) {
    UiBuilder ui(scene);
    Canvas* canvas = ui.MakeCanvas("HUD", {1280, 720}, 10);
    auto* root = canvas->gameObject()->GetComponent<RectTransform>();
    const Sprite panel = SpriteLibrary::ForUi("Sprites/UI/Panel");
    const Color shieldC = Hex(0x4aa8ff), armorC = Hex(0xffb040), hullC = Hex(0x5ce07a);

    // The player's layers, top left.
    Image* status = ui.Panel(root, "PlayerStatus", {0, 1}, {200, -70}, {370, 116}, Color(1, 1, 1, 0.95f), panel);
    RectTransform* st = status->rectTransform();
    Icon(ui, st, "LayerIcon", "Sprites/Layers/Shield", {0, 1}, {46, -58}, 72);
    ui.Label(st, "Title", {0, 1}, {170, -20}, {200, 24}, "ЩИТ · SHIELD", 16, TextAnchor::MiddleLeft, shieldC);
    SegmentedBar(ui, st, "Shield", {90, -46}, 262, 4, 0.82f, shieldC);
    SegmentedBar(ui, st, "Armor", {90, -68}, 262, 4, 0.55f, armorC);
    SegmentedBar(ui, st, "Hull", {90, -90}, 262, 4, 1.0f, hullC);

    // The selected enemy.
    Image* enemy = ui.Panel(root, "EnemyPanel", {0.5f, 1}, {0, -50}, {340, 80}, Color(1, 1, 1, 0.9f), panel);
    RectTransform* en = enemy->rectTransform();
    ui.Label(en, "Name", {0.5f, 1}, {0, -20}, {320, 26}, "<color=#ff6a70>Рейдер «Коготь»</color>  Raider", 18);
    // Colours and fills are paired by index and drawn from top to bottom. The rows are 11 apart
    // and 7 high, which leaves gaps of 4.
    const Color cols[3] = {hullC, shieldC, armorC};
    const float fills[3] = {0.9f, 0.64f, 0.3f};
    for (int i = 0; i < 3; ++i) {
        Image* back =
            ui.Panel(en, "Back" + std::to_string(i), {0.5f, 1}, {0, -42.0f - i * 11}, {300, 7}, Color(0, 0, 0, 0.5f));
        back->raycastTarget = false;
        ui.Bar(en, "Fill" + std::to_string(i), {0.5f, 1}, {0, -42.0f - i * 11}, {300, 7}, cols[i], fills[i]);
    }

    // Wallet, top right under the debug line.
    Image* wallet = ui.Panel(root, "Wallet", {1, 1}, {-150, -78}, {270, 50}, Color(1, 1, 1, 0.9f), panel);
    RectTransform* wr = wallet->rectTransform();
    Icon(ui, wr, "Coin", "Sprites/Currency/Common", {0, 0.5f}, {28, 0}, 38);
    ui.Label(wr, "Coins", {0, 0.5f}, {92, 0}, {90, 30}, "12 450", 20, TextAnchor::MiddleLeft, Hex(0xffe08a));
    Icon(ui, wr, "Gem", "Sprites/Currency/Donat", {0, 0.5f}, {160, 0}, 38);
    ui.Label(wr, "Gems", {0, 0.5f}, {216, 0}, {70, 30}, "85", 20, TextAnchor::MiddleLeft, Hex(0xe0b0ff));

    // The message panel in both languages.
    Image* msg = ui.Panel(root, "Message", {0.5f, 0}, {0, 92}, {520, 128}, Color(1, 1, 1, 0.95f), panel);
    RectTransform* mr = msg->rectTransform();
    Image* frame = ui.Panel(mr, "Frame", {0.5f, 0.5f}, {0, 0}, {508, 116}, Color(1, 1, 1, 0.8f),
                            SpriteLibrary::ForUi("Sprites/UI/Frame"));
    frame->raycastTarget = false;
    Text* title = ui.Label(mr, "Title", {0.5f, 1}, {0, -24}, {480, 30}, "Щиты цели перегружены!", 24,
                           TextAnchor::MiddleCenter, Hex(0xffd27a));
    // ShowcasePulse looks for a Graphic, so it works on a text as well as on an image.
    title->gameObject()->AddComponent<ShowcasePulse>();
    ui.Label(mr, "English", {0.5f, 1}, {0, -52}, {480, 24}, "Target shields overloaded!", 18, TextAnchor::MiddleCenter,
             Hex(0xc8d8ff));
    ui.Label(mr, "Damage", {0.5f, 0}, {0, 24}, {490, 26},
             "<color=#ffb02e>Кинетика</color> · <color=#ff5a2a>Термо</color> · <color=#3ee8ff>Электро</color>   "
             "<color=#8090b0>Kinetic · Thermal · Electric</color>",
             16);

    // Flight controls: the joystick and the module buttons.
    Joystick* stick = ui.MakeJoystick(root, "Joystick", {0, 0}, {120, 120}, 170);
    auto* stickImg = stick->gameObject()->GetComponent<Image>();
    stickImg->sprite = SpriteLibrary::ForUi("Sprites/UI/Ring");
    stickImg->color = Color(0.6f, 0.85f, 1.0f, 0.55f);
    // The knob is styled only if the joystick has a handle that carries an image.
    if (auto* knob = stick->handle ? stick->handle.Get()->gameObject()->GetComponent<Image>() : nullptr) {
        knob->sprite = SpriteLibrary::ForUi("Sprites/UI/Circle");
        knob->color = Color(0.6f, 0.85f, 1.0f, 0.7f);
    }
    const char* modules[4] = {"Sprites/Modules/Kinetick", "Sprites/Modules/Thermo", "Sprites/Modules/Electro",
                              "Sprites/Modules/Afterburner"};
    // The part of each button covered by the dark overlay, matched by index with `modules`; 0
    // means no overlay is made at all.
    const float cooldown[4] = {0, 0.35f, 0.7f, 0};
    for (int i = 0; i < 4; ++i) {
        // Offsets run from -330 to -54 from the right edge. Buttons 82 wide at steps of 92 leave
        // gaps of 10, and the last one ends 13 short of the edge.
        glm::vec2 at(-330.0f + i * 92.0f, 64);
        Image* b = ui.Panel(root, "Module" + std::to_string(i), {1, 0}, at, {82, 82}, Color::White(),
                            SpriteLibrary::ForUi(i == 0 ? "Sprites/UI/Button" : "Sprites/UI/ButtonDark"));
        Icon(ui, b->rectTransform(), "Icon", modules[i], {0.5f, 0.5f}, {0, 0}, 64);
        if (cooldown[i] > 0) {
            Image* cd =
                ui.Panel(b->rectTransform(), "Cooldown", {0.5f, 0.5f}, {0, 0}, {76, 76}, Color(0, 0, 0.05f, 0.6f));
            cd->type = Image::Type::Filled;
            cd->fillMethod = Image::FillMethod::Radial360;
            cd->fillOrigin = 2;
            cd->SetFillAmount(cooldown[i]);
            cd->raycastTarget = false;
        }
    }
    ui.Label(root, "Speed", {1, 0}, {-190, 122}, {300, 22}, "СКОРОСТЬ 75 · SPEED", 15, TextAnchor::MiddleCenter,
             Hex(0x9ad0ff));

    // Markers over enemies: the selected raider and a drone on screen.
    Image* sel = Icon(ui, root, "Selected", "Sprites/Indicator/Selected", {0, 0}, {0, 0}, 72);
    sel->color = Hex(0xff5a5a);
    sel->gameObject()->AddComponent<ShowcaseMarker>()->target = raider;
    sel->gameObject()->AddComponent<ShowcasePulse>()->speed = 6;
    Image* on = Icon(ui, root, "OnScreen", "Sprites/Indicator/OnScreen", {0, 0}, {0, 0}, 56);
    on->color = Hex(0xffc060);
    on->gameObject()->AddComponent<ShowcaseMarker>()->target = drone;
    (void)e;
}
}  // namespace

void BuildShowcaseScene(Engine& e, Scene& scene) {
    RenderWorld& world = RenderWorld::For(e);
    world.skyIndex = 0;

    GameObject* camObj = e.CreateObject("Main Camera");
    camObj->tag = "MainCamera";
    auto* cam = camObj->AddComponent<Camera>();
    cam->fieldOfView = 55.0f;
    camObj->transform()->SetPosition({-5.5f, 2.6f, -8.5f});
    // Aimed after the camera has been placed, since the direction depends on where it stands.
    camObj->transform()->LookAt(glm::vec3(2.0f, 0.4f, 9.0f));

    GameObject* sun = e.CreateObject("Sun");
    auto* light = sun->AddComponent<Light>();
    light->color = {1.0f, 0.93f, 0.85f};
    light->intensity = 1.15f;
    light->ambient = {0.14f, 0.13f, 0.26f};
    sun->transform()->SetForward(glm::normalize(glm::vec3(0.55f, -0.45f, 0.7f)));

    // The player's ship and two wingmen.
    auto hull = Lit("Hull", glm::vec4(1.0f));
    GameObject* ship = MeshObject(e, "Player", "Ships/Falcon", hull, {0, 0, 0}, {0, 8, -10});
    ship->tag = "Player";
    EngineGlow(e, ship->transform(), {-0.55f, 0.05f, -1.75f}, 0.9f, {0.35f, 0.75f, 1.0f, 0.7f});
    EngineGlow(e, ship->transform(), {0.55f, 0.05f, -1.75f}, 0.9f, {0.35f, 0.75f, 1.0f, 0.7f});
    GameObject* wingL = MeshObject(e, "Wingman", "Ships/Lancer", hull, {-6.5f, -1.4f, 5.0f}, {4, 5, 6});
    EngineGlow(e, wingL->transform(), {0, 0.05f, -2.15f}, 1.4f, {0.4f, 0.8f, 1.0f, 0.9f});
    GameObject* wingR = MeshObject(e, "Wingman", "Ships/Manta", hull, {5.5f, 1.6f, 7.0f}, {-3, 12, -14});
    EngineGlow(e, wingR->transform(), {-0.8f, 0.1f, -1.35f}, 1.1f, {0.4f, 0.8f, 1.0f, 0.9f});
    EngineGlow(e, wingR->transform(), {0.8f, 0.1f, -1.35f}, 1.1f, {0.4f, 0.8f, 1.0f, 0.9f});

    // Enemies: a shielded raider under fire, drones, a cruiser further off.
    auto enemyHull = Lit("EnemyHull", glm::vec4(1.0f));
    // Named because the shots aim at it too: moving the raider here moves the fire along with it.
    const glm::vec3 raiderPos(3.0f, 1.2f, 24.0f);
    GameObject* raider = MeshObject(e, "Raider", "Enemies/Raider", enemyHull, raiderPos, {-6, 200, 12}, 1.3f);
    EngineGlow(e, raider->transform(), {0, 0, -1.5f}, 1.5f, {1.0f, 0.35f, 0.3f, 0.9f});
    {
        auto shieldMat =
            std::make_shared<Material>("Shield", Material::Shader::Shield, glm::vec4(0.25f, 0.6f, 1.0f, 0.85f));
        // A child at the raider's centre, so it follows the ship. It carries the mesh renderer and
        // the shield material that ShowcaseShieldPulse needs.
        GameObject* bubble =
            MeshObject(e, "Shield", "Primitives/Sphere", shieldMat, {0, 0, 0}, {0, 0, 0}, 2.3f, raider->transform());
        bubble->AddComponent<ShowcaseShieldPulse>();
    }
    GameObject* drone1 = MeshObject(e, "Drone", "Enemies/Drone", enemyHull, {-7.0f, 3.5f, 30.0f}, {10, 160, 0}, 1.2f);
    drone1->AddComponent<ShowcaseSpin>()->degreesPerSecond = {0, 0, 40};
    GameObject* drone2 = MeshObject(e, "Drone", "Enemies/Drone", enemyHull, {15.0f, 2.0f, 38.0f}, {-5, 190, 0}, 1.2f);
    drone2->AddComponent<ShowcaseSpin>()->degreesPerSecond = {0, 0, -30};
    MeshObject(e, "Cruiser", "Enemies/Cruiser", enemyHull, {-20.0f, 6.0f, 62.0f}, {0, 130, 8}, 1.6f);

    // Asteroids: a seeded field, many copies of a few meshes.
    MaterialPtr rocks[3] = {Lit("RockWarm", {1.05f, 0.9f, 0.78f, 1.0f}), Lit("RockCool", {0.8f, 0.85f, 0.95f, 1.0f}),
                            Lit("RockDark", {0.75f, 0.62f, 0.6f, 1.0f})};
    auto rock = rocks[0];
    // Sixty tries, not sixty rocks: a position in the cleared space is dropped and not replaced.
    // All draws come from the engine's one generator, so adding or removing a draw changes the
    // rocks that follow.
    for (int i = 0; i < 60; ++i) {
        glm::vec3 p(e.random.Range(-45.0f, 45.0f), e.random.Range(-16.0f, 14.0f), e.random.Range(10.0f, 95.0f));
        // Keep the line of fight clear so the ships read against the sky.
        if (p.x > -10 && p.x < 16 && p.y > -6 && p.y < 7 && p.z < 45) continue;
        float s = e.random.Range(0.6f, 2.8f);
        GameObject* a = MeshObject(
            e, "Asteroid", "Asteroids/" + std::to_string(e.random.Range(0, 8)), rocks[i % 3], p,
            {float(e.random.Range(0, 180)), float(e.random.Range(0, 180)), float(e.random.Range(0, 180))}, s);
        a->AddComponent<ShowcaseSpin>()->degreesPerSecond =
            glm::vec3(e.random.Range(-12.0f, 12.0f), e.random.Range(-12.0f, 12.0f), 0);
    }
    GameObject* bigRock = MeshObject(e, "Asteroid", "Asteroids/2", rock, {-13.0f, -4.5f, 12.0f}, {20, 40, 10}, 4.2f);
    bigRock->AddComponent<ShowcaseSpin>()->degreesPerSecond = {2, 4, 0};
    MeshObject(e, "Asteroid", "Asteroids/5", rock, {16.0f, 5.0f, 18.0f}, {60, 10, 30}, 3.0f);

    // Fire: kinetic rounds and thermal bolts from the player's guns, electric orbs coming back.
    const glm::vec4 kinetic(1.0f, 0.72f, 0.22f, 1.0f), thermal(1.0f, 0.38f, 0.16f, 1.0f),
        electric(0.3f, 0.95f, 1.0f, 1.0f);
    // Even shots leave from the left gun and odd ones from the right, the first pair kinetic and
    // the second thermal. A delay step of 0.11 s at speed 42 spaces them 4.62 units apart.
    for (int i = 0; i < 4; ++i) {
        float side = i % 2 ? 0.9f : -0.9f;
        // The aim point lies 2 units in front of the raider's centre, so a shot ends before
        // reaching the middle of the ship. The way is about 20.2 units and takes about 0.48 s.
        Shot(e, {side, 0.0f, 2.0f}, raiderPos + glm::vec3(side * 0.3f, 0, -2.0f), i < 2 ? kinetic : thermal, i * 0.11f,
             "Projectiles/Bolt", 42.0f);
    }
    // Two rounds on the same path from just ahead of the left wingman; delays 0.25 s apart at
    // speed 40 keep them 10 units apart.
    Shot(e, {-6.5f, -1.2f, 8.0f}, raiderPos + glm::vec3(-1, 0.3f, -2), kinetic, 0.05f, "Projectiles/Bolt", 40.0f);
    Shot(e, {-6.5f, -1.2f, 8.0f}, raiderPos + glm::vec3(-1, 0.3f, -2), kinetic, 0.3f, "Projectiles/Bolt", 40.0f);
    // The orbs start 1.5 units in front of the first drone and fly towards the player's ship, 0.45
    // s or 12.6 units apart.
    Shot(e, {-7.0f, 3.5f, 28.5f}, {-0.5f, 0.5f, 3.0f}, electric, 0.15f, "Projectiles/Orb", 28.0f);
    Shot(e, {-7.0f, 3.5f, 28.5f}, {-0.5f, 0.5f, 3.0f}, electric, 0.6f, "Projectiles/Orb", 28.0f);

    // An exploding drone.
    GameObject* boom = e.CreateObject("Explosion");
    boom->transform()->SetPosition({14.0f, 1.5f, 32.0f});
    auto* flash = boom->AddComponent<BillboardRenderer>();
    // Zero keeps the flash unseen until ShowcaseExplosion takes over its size and colour.
    flash->size = 0;
    Burst(e, boom->transform(), 90, 2.0f, 9.0f, 1.3f, 0.8f, 1.8f, {1.0f, 0.8f, 0.4f, 1.0f}, {0.6f, 0.1f, 0.05f, 0.0f},
          ParticleSystem::Shape::SoftDot, 7);
    Burst(e, boom->transform(), 70, 10.0f, 22.0f, 0.9f, 0.12f, 0.25f, {1.0f, 0.9f, 0.6f, 1.0f},
          {1.0f, 0.4f, 0.1f, 0.0f}, ParticleSystem::Shape::Spark, 8);
    // A single particle with almost no speed, so the ring stays at the centre of the blast and
    // only changes in size and colour.
    ParticleSystem* ring = Burst(e, boom->transform(), 1, 0.0f, 0.01f, 0.8f, 3.0f, 3.0f, {0.9f, 0.6f, 1.0f, 0.9f},
                                 {0.4f, 0.2f, 1.0f, 0.0f}, ParticleSystem::Shape::Ring, 9);
    ring->sizeEnd = 4.0f;
    boom->AddComponent<ShowcaseExplosion>();
    // ShowcaseExplosion looks for the sound source at each blast, so it may be added after that
    // component.
    auto* bang = boom->AddComponent<AudioSource>();
    bang->clip = SoundLibrary::Get("Sounds/Explosion/0");

    // Music, as the menu plays it.
    GameObject* music = e.CreateObject("Music");
    auto* player = music->AddComponent<AudioSource>();
    player->clip = SoundLibrary::Get("Music/Menu/0");
    player->loop = true;
    player->volume = 0.6f;
    player->playOnAwake = true;

    // Comes last because the markers need the transforms of the raider and the first drone.
    BuildHud(e, scene, raider->transform(), drone1->transform());
}
