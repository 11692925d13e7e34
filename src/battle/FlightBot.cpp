#include "battle/FlightBot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/FireSeam.h"
#include "battle/FlightMath.h"
#include "battle/HpSystem.h"
#include "platform/Engine.h"
#include "platform/InputTape.h"
#include "platform/physics/Physics.h"
#include "platform/ui/RectTransform.h"

namespace {
constexpr float kQuarterTurn = 0.7853982f;  // radians: full stick at 45 degrees off
}

SpaceAI* FlightBot::PickTarget(const glm::vec3& nose) {
    // The cheapest enemy to bring into the sights: distance plus a price for every degree the
    // nose has to turn. The current target keeps a bonus so the bot does not flick between two.
    const glm::vec3 here = transform()->GetPosition();
    SpaceAI* best = nullptr;
    float bestCost = std::numeric_limits<float>::infinity();
    for (auto& h : enemies) {
        SpaceAI* ai = h.Get();
        if (!ai) continue;
        const glm::vec3 to = ai->transform()->GetPosition() - here;
        float cost = glm::length(to) + turnCost * FlightMath::Angle(nose, to);
        if (ai == current_.Get()) cost *= 0.7f;
        if (cost < bestCost) {  // ties keep the earlier entry
            bestCost = cost;
            best = ai;
        }
    }
    return best;
}

void FlightBot::StartSwipe(glm::vec2 delta) {
    const Input& in = *engine().input;
    gesture_ = Gesture{};
    gesture_.active = true;
    gesture_.from = glm::vec2(in.ScreenWidth() * 0.75f, in.ScreenHeight() * 0.5f);
    gesture_.delta = delta;
}

void FlightBot::StepGesture() {
    if (!gesture_.active) return;
    Input& in = *engine().input;
    // Down in one frame, one move in the next, up in the third: the flight control sees the move.
    switch (gesture_.framesDone++) {
        case 0:
            in.BeginTouch(finger, gesture_.from);
            break;
        case 1:
            in.MoveTouch(finger, gesture_.from + gesture_.delta);
            break;
        default:
            in.EndTouch(finger, gesture_.from + gesture_.delta);
            gesture_.active = false;
            break;
    }
}

glm::vec2 FlightBot::StickToward(const Transform& body, const glm::vec3& direction) {
    const glm::vec3 local = body.InverseTransformDirection(direction);
    const float flat = std::sqrt(local.x * local.x + local.z * local.z);
    glm::vec2 value(0.0f);
    if (local.z > 0) {
        value.x = std::clamp(std::atan2(local.x, local.z) / kQuarterTurn, -1.0f, 1.0f);
    } else {
        value.x = local.x >= 0 ? 1.0f : -1.0f;  // behind: turn hard the nearer way
    }
    value.y = std::clamp(std::atan2(local.y, flat) / kQuarterTurn, -1.0f, 1.0f);
    return value;
}

SpaceAI* FlightBot::Threat(const glm::vec3& here, const glm::vec3& velocity, glm::vec3& missPoint) const {
    // The enemy that will pass nearest within `threatTime` seconds, if it passes closer than
    // `threatMiss`: straight-line closest approach of the two ships.
    SpaceAI* worst = nullptr;
    float worstMiss = threatMiss;
    for (const auto& h : enemies) {
        SpaceAI* ai = h.Get();
        if (!ai) continue;
        const glm::vec3 r = ai->transform()->GetPosition() - here;
        const glm::vec3 v = (ai->isRotate ? glm::vec3(0.0f) : ai->transform()->Forward() * ai->speed) - velocity;
        const float vv = glm::dot(v, v);
        float t = vv > 1e-6f ? -glm::dot(r, v) / vv : 0.0f;
        if (t < 0 || t > threatTime) continue;
        const glm::vec3 at = r + v * t;
        const float miss = glm::length(at);
        if (miss < worstMiss) {
            worstMiss = miss;
            worst = ai;
            missPoint = here + at;
        }
    }
    return worst;
}

SpaceAI* FlightBot::Gunner(const glm::vec3& here) const {
    for (const auto& h : enemies) {
        SpaceAI* ai = h.Get();
        if (!ai) continue;
        const glm::vec3 to = here - ai->transform()->GetPosition();
        if (glm::length(to) <= gunnerRange && FlightMath::Angle(ai->transform()->Forward(), to) <= gunnerCone)
            return ai;
    }
    return nullptr;
}

void FlightBot::Update() {
    InputTape* tape = engine().Tape();
    if (tape && tape->playing()) {
        // A replay: the tape gives back, at this point of the frame, what the bot fed and the stick
        // value it set when the play was recorded.
        glm::vec2 value(std::nanf(""));
        tape->FeedDuring(*engine().input, &value);
        PlayerFlightControl* fc = control.Get();
        if (Joystick* js = fc ? fc->joystick.Get() : nullptr; js && !std::isnan(value.x)) js->SetValue(value);
        return;
    }
    StepGesture();
    PlayerFlightControl* fc = control.Get();
    if (!fc) return;
    Transform* body = fc->transform();
    Joystick* stick = fc->joystick.Get();
    const Transform* ship = fc->playerShip.Get();
    const glm::vec3 nose = ship ? ship->Forward() : body->Forward();
    const glm::vec3 here = body->GetPosition();

    SpaceAI* target = PickTarget(nose);
    current_ = target;
    glm::vec3 missPoint(0.0f);
    SpaceAI* threat = Threat(here, nose * fc->currentMag, missPoint);

    if (stick) {
        glm::vec2 value(0.0f);
        if (threat) {
            // Break away from the ship about to hit.
            value = StickToward(*body, here - missPoint + nose * 0.1f);
        } else if (target) {
            const glm::vec3 to = target->transform()->GetPosition() - here;
            // Too close to keep pointing at: turn aside and come round again.
            value = glm::length(to) < standOff ? StickToward(*body, -to) : StickToward(*body, to);
        }
        stick->SetValue(value);
        if (tape && tape->recording()) tape->NoteStick(value);
    }

    if (HpSystem* hp = health.Get()) {
        const float left = hp->shield + hp->armor + hp->hull;
        // A hit is remembered until the bot can answer it (a swipe may be under way) or a
        // side-step is already running.
        if (left < lastHealth_) struck_ = true;
        lastHealth_ = left;
    }
    if (fc->useManeuver) struck_ = false;

    if (!gesture_.active) {
        Physics& physics = engine().physics();
        RaycastHit hit;
        glm::vec3 danger(0.0f);
        bool dodge = false;
        if (threat) {
            danger = missPoint;
            dodge = true;
        } else if (SpaceAI* gunner = struck_ ? Gunner(here) : nullptr) {
            // Under fire: the side-step's evasive window lets the next shots pass.
            danger = gunner->transform()->GetPosition();
            dodge = true;
        } else if (physics.Raycast(here, nose, hit, dodgeDistance, SpaceAI::feelerLayerMask)) {
            // The point hit lies on the nose line; the obstacle's centre tells its side.
            danger = hit.transform ? hit.transform->GetPosition() : hit.point;
            dodge = true;
        }
        if (dodge && !fc->useManeuver) {
            // Side-step away from the side the danger is on.
            const float side = glm::dot(danger - here, body->Right());
            StartSwipe(glm::vec2(side > 0 ? -240.0f : 240.0f, 0.0f));
            struck_ = false;
            ++dodges_;
        } else {
            const float cruise = fc->speed * cruiseShare;
            const float gap = cruise - fc->slow_speed;
            if (std::abs(gap) > 1.0f) StartSwipe(glm::vec2(0.0f, gap * 100.0f));
        }
    }

    // Fire while the turret lock holds an enemy (the guns turn to it), or while the bot's own
    // target sits in its sights.
    bool firing = false;
    if (TurretLock* l = lock.Get(); l && l->target) firing = glm::distance(l->target->GetPosition(), here) <= fireRange;
    if (!firing && target) {
        const glm::vec3 to = target->transform()->GetPosition() - here;
        firing = glm::length(to) <= fireRange && FlightMath::Angle(nose, to) <= fireCone;
    }
    HoldButtons(firing);
    if (firing) ++fireOrders_;
    firing_ = firing;
}

void FlightBot::HoldButtons(bool hold) {
    Input& in = *engine().input;
    if (!hold) {
        for (Hold& h : held_)
            if (h.finger >= 0) {
                in.EndTouch(h.finger, h.at);
                h.finger = -1;
            }
        return;
    }
    ModuleButtonsUI* ui = buttons.Get();
    if (!ui) return;
    held_.resize(ui->buttons.size());
    for (size_t i = 0; i < ui->buttons.size(); ++i) {
        ActiveModelButton* b = ui->buttons[i].Get();
        if (held_[i].finger >= 0 || !b || !b->ActiveModel()) continue;
        auto* rt = b->gameObject()->GetComponent<RectTransform>();
        if (!rt) continue;
        held_[i].finger = finger + 1 + static_cast<int>(i);
        held_[i].at = rt->ScreenRect().Center();
        in.BeginTouch(held_[i].finger, held_[i].at);
    }
}

void FlightBot::OnDestroy() {
    if (!engine().input) return;
    HoldButtons(false);
    // A swipe cut short lifts its finger too: left down it would be the one touch the screens
    // after the battle count while multi-touch is off.
    if (gesture_.active && gesture_.framesDone > 0) engine().input->EndTouch(finger, gesture_.from + gesture_.delta);
    gesture_.active = false;
}
