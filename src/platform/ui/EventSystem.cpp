/*
 * Turns each frame's touches into calls on widget handlers. Process settles the layouts, drops
 * fingers that have vanished, then takes each touch through Press, Move and Release, which share
 * one PointerEventData per finger kept in pointers_. Press fixes the objects that take the press
 * and the drag; the later steps go back to those and cast a new ray only to learn what lies under
 * the finger now. Handlers may destroy objects, so targets are held in handles and asked for again
 * after a call.
 */
#include "platform/ui/EventSystem.h"

#include <glm/geometric.hpp>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Selectable.h"

std::vector<GameObject*> EventSystem::RaycastAll(glm::vec2 p) const {
    std::vector<GameObject*> hits;
    Canvas::ForEachGraphic(engine_, [&](Graphic& g) {
        if (!g.raycastTarget) return;
        if (!g.ScreenRect().Contains(p)) return;
        if (!CanvasGroup::GroupBlocksRaycasts(g.gameObject())) return;
        if (auto clip = RectMask::ClipFor(g.gameObject()); clip && !clip->Contains(p)) return;
        hits.push_back(g.gameObject());
    });
    // Graphics arrive in drawing order, bottom first, so the list is turned round.
    return {hits.rbegin(), hits.rend()};
}

GameObject* EventSystem::RaycastTop(glm::vec2 p) const {
    GameObject* top = nullptr;
    Canvas::ForEachGraphic(engine_, [&](Graphic& g) {
        if (!g.raycastTarget || !g.ScreenRect().Contains(p)) return;
        if (!CanvasGroup::GroupBlocksRaycasts(g.gameObject())) return;
        if (auto clip = RectMask::ClipFor(g.gameObject()); clip && !clip->Contains(p)) return;
        // No early exit: a later graphic is drawn over an earlier one, so the last to pass every
        // test wins.
        top = g.gameObject();
    });
    return top;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    GameObject* old = selected_.Get();
    if (old == go) return;
    // Stored before the callbacks, so that OnDeselect and OnSelect already see the new selection.
    selected_ = go;
    if (old)
        for (Selectable* s : old->GetComponents<Selectable>()) s->OnDeselect();
    if (go)
        for (Selectable* s : go->GetComponents<Selectable>()) s->OnSelect();
}

const PointerEventData* EventSystem::Pointer(int fingerId) const {
    auto it = pointers_.find(fingerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

bool EventSystem::IsPointerOverWidget(int fingerId) const {
    const PointerEventData* p = Pointer(fingerId);
    return p && p->pointerCurrentRaycast;
}

void EventSystem::OnDestroying(GameObject& go) {
    if (selected_.Get() == &go) selected_.Reset();
}

void EventSystem::BeginFrame() {
    Process();
}

void EventSystem::Process() {
    // Ray casts compare against screen rectangles, so these must be up to date before any touch is
    // routed.
    Canvas::UpdateLayouts(engine_);
    const Input& in = *engine_.input;
    // Fingers we track that the input no longer reports (a lost contact) end as cancelled.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (!in.FindTouch(it->first)) {
            Release(it->second, true);
            it = pointers_.erase(it);
        } else {
            ++it;
        }
    }
    const std::vector<Touch> touches = in.Touches();
    for (const Touch& t : touches) {
        if (!sendPointerEvents) {
            // While events are off, a finger is forgotten without pointer up or end-drag. If it is
            // still down when they come back on, it is untracked and counts as a new press at its
            // current position.
            pointers_.erase(t.fingerId);
            continue;
        }
        auto it = pointers_.find(t.fingerId);
        if (t.phase == Touch::Phase::Began || it == pointers_.end()) {
            // The same finger id began again before its earlier contact was seen to end, so that
            // one is closed as cancelled first.
            if (it != pointers_.end()) Release(it->second, true);
            // A finger first seen as it ends has no press to match, so nothing is sent.
            if (t.phase == Touch::Phase::Ended || t.phase == Touch::Phase::Cancelled) continue;
            PointerEventData p;
            p.pointerId = t.fingerId;
            // Pressed where it landed, not where a quick flick already took it in this frame;
            // that movement then counts towards a drag at once.
            const bool landed = t.phase == Touch::Phase::Began;
            p.position = p.pressPosition = landed ? t.startPosition : t.position;
            it = pointers_.insert_or_assign(t.fingerId, p).first;
            Press(it->second);
            // With a threshold of 10, a finger that landed at x 100 and is already at 130 presses
            // at 100 and begins its drag in this same frame.
            if (landed && t.position != t.startPosition) {
                it->second.delta = t.position - t.startPosition;
                it->second.position = t.position;
                Move(it->second);
            }
            continue;
        }
        PointerEventData& p = it->second;
        p.delta = t.deltaPosition;
        p.position = t.position;
        // Movement goes out before the release below, so a finger that moves and lifts in one
        // frame still sends its last drag, and may become a drag instead of a click.
        if (t.phase == Touch::Phase::Moved || t.deltaPosition != glm::vec2(0.0f)) Move(p);
        if (t.phase == Touch::Phase::Ended || t.phase == Touch::Phase::Cancelled) {
            Release(p, t.phase == Touch::Phase::Cancelled);
            pointers_.erase(it);
        }
    }
}

void EventSystem::Press(PointerEventData& p) {
    GameObject* hit = RaycastTop(p.position);
    p.pointerCurrentRaycast = hit;
    p.eligibleForClick = true;
    p.dragging = false;
    p.delta = glm::vec2(0.0f);
    GameObject* down = FindHandler<IPointerDownHandler>(hit);
    if (down) Execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
    // Without a down handler the click handler's object takes the press; Release needs it there to
    // recognise the click.
    p.pointerPress = down ? down : FindHandler<IPointerClickHandler>(hit);
    p.pointerDrag = FindHandler<IDragHandler>(hit);
    // A press selects the widget it lands on, or clears the selection.
    GameObject* sel = nullptr;
    for (Transform* t = hit ? hit->transform() : nullptr; t && !sel; t = t->GetParent())
        if (t->gameObject()->GetComponent<Selectable>()) sel = t->gameObject();
    SetSelectedGameObject(sel);
}

void EventSystem::Move(PointerEventData& p) {
    p.pointerCurrentRaycast = RaycastTop(p.position);
    GameObject* drag = p.pointerDrag.Get();
    if (!drag) return;
    if (!p.dragging) {
        const float threshold = p.useDragThreshold ? dragThreshold : 0.0f;
        // The second test matters when the threshold is 0: a finger that has not left its press
        // point must not start a drag.
        if (glm::length(p.position - p.pressPosition) < threshold || glm::length(p.position - p.pressPosition) == 0)
            return;
        p.dragging = true;
        // From here on this press can no longer end in a click, even if the finger returns to
        // where it began.
        p.eligibleForClick = false;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
    }
    // Asked for again because OnBeginDrag may have destroyed the object.
    if (GameObject* d = p.pointerDrag.Get()) Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(p); });
}

void EventSystem::Release(PointerEventData& p, bool cancelled) {
    GameObject* hit = RaycastTop(p.position);
    p.pointerCurrentRaycast = hit;
    if (GameObject* press = p.pointerPress.Get()) {
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
        if (!cancelled && p.eligibleForClick) {
            GameObject* click = FindHandler<IPointerClickHandler>(hit);
            // Compared after OnPointerUp has run, so a pressed object destroyed there gets no
            // click.
            if (click && click == p.pointerPress.Get())
                Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
        }
    }
    if (p.dragging) {
        if (!cancelled) {
            if (GameObject* drop = FindHandler<IDropHandler>(hit))
                Execute<IDropHandler>(drop, [&](IDropHandler& h) { h.OnDrop(p); });
        }
        if (GameObject* d = p.pointerDrag.Get())
            Execute<IEndDragHandler>(d, [&](IEndDragHandler& h) { h.OnEndDrag(p); });
    }
    // Cleared last, so that the up, click, drop and end-drag handlers still see the state of the
    // gesture.
    p.dragging = false;
    p.eligibleForClick = false;
    p.pointerPress.Reset();
    p.pointerDrag.Reset();
}
