#include "battle/FlightBot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/FireSeam.h"
#include "battle/FlightMath.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"

namespace {
constexpr float kQuarterTurn = 0.7853982f;  // radians: full stick at 45 degrees off
}

SpaceAI* FlightBot::PickTarget() {
    const glm::vec3 here = transform()->GetPosition();
    SpaceAI* best = nullptr;
    float bestD = std::numeric_limits<float>::infinity();
    for (auto& h : enemies) {
        SpaceAI* ai = h.Get();
        if (!ai) continue;
        const float d = glm::distance(here, ai->transform()->GetPosition());
        if (d < bestD) {  // ties keep the earlier entry
            bestD = d;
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
        case 0: in.BeginTouch(finger, gesture_.from); break;
        case 1: in.MoveTouch(finger, gesture_.from + gesture_.delta); break;
        default:
            in.EndTouch(finger, gesture_.from + gesture_.delta);
            gesture_.active = false;
            break;
    }
}

void FlightBot::Update() {
    StepGesture();
    PlayerFlightControl* fc = control.Get();
    if (!fc) return;
    Transform* body = fc->transform();
    Joystick* stick = fc->joystick.Get();
    const Transform* ship = fc->playerShip.Get();
    const glm::vec3 nose = ship ? ship->Forward() : body->Forward();

    SpaceAI* target = PickTarget();
    current_ = target;
    if (stick) {
        glm::vec2 value(0.0f);
        if (target) {
            const glm::vec3 local = body->InverseTransformDirection(target->transform()->GetPosition() - body->GetPosition());
            const float flat = std::sqrt(local.x * local.x + local.z * local.z);
            if (local.z > 0) {
                value.x = std::clamp(std::atan2(local.x, local.z) / kQuarterTurn, -1.0f, 1.0f);
            } else {
                value.x = local.x >= 0 ? 1.0f : -1.0f;  // behind: turn hard the nearer way
            }
            value.y = std::clamp(std::atan2(local.y, flat) / kQuarterTurn, -1.0f, 1.0f);
        }
        stick->SetValue(value);
    }

    if (!gesture_.active) {
        Physics& physics = engine().physics();
        RaycastHit hit;
        if (!fc->useManeuver && physics.Raycast(body->GetPosition(), nose, hit, dodgeDistance, SpaceAI::feelerLayerMask)) {
            // Step away from the side the obstacle is on.
            const float side = glm::dot(hit.point - body->GetPosition(), body->Right());
            StartSwipe(glm::vec2(side > 0 ? -240.0f : 240.0f, 0.0f));
            ++dodges_;
        } else {
            const float cruise = fc->speed * cruiseShare;
            const float gap = cruise - fc->slow_speed;
            if (std::abs(gap) > 1.0f) StartSwipe(glm::vec2(0.0f, gap * 100.0f));
        }
    }

    if (target) {
        Transform* tt = target->transform();
        const glm::vec3 to = tt->GetPosition() - body->GetPosition();
        if (glm::length(to) <= fireRange && FlightMath::Angle(nose, to) <= fireCone) {
            for (auto& h : weapons)
                if (Weapon* w = h.Get()) {
                    FireSeam::Aim(*w, tt->GetPosition());
                    FireSeam::Fire(*w, tt);
                    ++fireOrders_;
                }
        } else {
            for (auto& h : weapons)
                if (Weapon* w = h.Get()) FireSeam::Aim(*w, glm::vec3(0.0f));
        }
    }
}
