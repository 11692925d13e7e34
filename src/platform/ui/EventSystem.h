#pragma once
// Routes the pointer to widgets. At the start of every frame it reads the touches of the input
// model (the mouse counts as a touch on desktop) and, for each finger, sends to components that
// implement the handler interfaces of PointerEvents.h:
//   press:   pointer down to the top-most ray-cast target under the finger (or the first object
//            above it with a down handler);
//   move:    once the finger has moved dragThreshold pixels from the press, begin-drag, then drag
//            every frame it moves, to the object above the press target that handles dragging;
//   release: pointer up to the pressed object; a click when no drag began and the finger is
//            still over the same clickable object; after a drag, drop on what lies under the
//            finger (first object up its parents with a drop handler) and end-drag.
// A cancelled touch gets pointer up and end-drag, never click or drop. On the chosen object every
// enabled component implementing the interface is called, in component order.
// The ray-cast target is the last graphic drawn under the point (Canvas::ForEachGraphic) that is a
// ray-cast target, lies inside every clipping mask above it and is not in a group that stops
// ray casts. The engine owns one event system (Engine::eventSystem).
#include <map>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/ui/PointerEvents.h"

class GameObject;
class Graphic;
class Selectable;

class EventSystem : public EngineSystem {
public:
    explicit EventSystem(Engine& engine) : engine_(engine) {}

    // Pixels a press must move before it becomes a drag.
    float dragThreshold = 10;
    // Off: the pointer reaches no widget (loading screens switch it off).
    bool sendPointerEvents = true;

    void BeginFrame() override;
    void OnDestroying(GameObject& go) override;
    // Runs one round of routing now (tests call it through Engine::Step).
    void Process();

    // The top-most ray-cast target under a screen point, or none.
    GameObject* RaycastTop(glm::vec2 screen) const;
    // Every ray-cast target under the point, top-most first.
    std::vector<GameObject*> RaycastAll(glm::vec2 screen) const;

    // The widget that last took a press (text fields read their typing while selected).
    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* go);
    // The pointer's state for a finger that is down, or none.
    const PointerEventData* Pointer(int fingerId) const;
    bool IsPointerOverWidget(int fingerId) const;

    // The first object from `go` up through its parents with an enabled component implementing I.
    template <class I>
    static GameObject* FindHandler(GameObject* go) {
        for (Transform* t = go ? go->transform() : nullptr; t; t = t->GetParent())
            if (HasHandler<I>(t->gameObject())) return t->gameObject();
        return nullptr;
    }
    template <class I>
    static bool HasHandler(const GameObject* go) {
        for (auto& c : go->Components())
            if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled()) return true;
        return false;
    }
    // Calls `fn` on every enabled component of `go` implementing I; false when there was none.
    template <class I, class Fn>
    static bool Execute(GameObject* go, Fn fn) {
        if (!go) return false;
        std::vector<Handle<Component>> targets;
        for (auto& c : go->Components())
            if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled()) targets.emplace_back(c.get());
        for (auto& h : targets)
            if (Component* c = h.Get(); c && c->isActiveAndEnabled()) fn(*dynamic_cast<I*>(c));
        return !targets.empty();
    }

private:
    void Press(PointerEventData& p);
    void Move(PointerEventData& p);
    void Release(PointerEventData& p, bool cancelled);

    Engine& engine_;
    std::map<int, PointerEventData> pointers_;
    Handle<GameObject> selected_;
};
