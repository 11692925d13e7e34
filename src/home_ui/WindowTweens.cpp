/*
 * Builds the windows' animations on the engine's tweens and remembers the running ones. MoveX,
 * ScaleX and both Fade overloads go through TweenFloat, which either sets the value at once or
 * starts a tween, and Keep records the handle so that KillAll can stop it later. Two free helpers
 * give the screen width and destroy item objects that a window no longer needs.
 */
#include "home_ui/WindowTweens.h"

#include "items/IItem.h"
#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

TweenHandle WindowTweens::Keep(TweenHandle t) {
    // A move that snapped or had no object returns an empty handle, which is passed back but not
    // recorded.
    if (t) running_.push_back(t);
    return t;
}

void WindowTweens::KillAll() {
    for (TweenHandle& t : running_) t.Kill(false);
    running_.clear();
}

namespace {
// Tweens the float that `get` reads from `obj` and `set` writes to it to `end`, or sets it at once
// for a duration of 0 or less. The tween is bound to `target`; a missing object does nothing.
template <class T, class Get, class Set>
TweenHandle TweenFloat(Engine& engine, T* obj, const Object* target, float end, float duration, Get get, Set set) {
    if (!obj) return {};
    if (duration <= 0) {
        set(*obj, end);
        return {};
    }
    // The lambdas hold a handle instead of the raw pointer because the object may be destroyed
    // while the tween runs; reading then gives 0 and writing does nothing.
    Handle<T> h(obj);
    return engine.tweens
        .To<float>([h, get] { return h ? get(*h) : 0.0f; },
                   [h, set](const float& v) {
                       if (h) set(*h, v);
                   },
                   end, duration)
        .SetTarget(target);
}

// The same for a plain float field that `value` picks out of `obj`.
template <class T, class Pick>
TweenHandle TweenFloat(Engine& engine, T* obj, const Object* target, float end, float duration, Pick value) {
    return TweenFloat(
        engine, obj, target, end, duration, [value](T& o) { return value(o); },
        [value](T& o, float v) { value(o) = v; });
}
}  // namespace

TweenHandle WindowTweens::MoveX(Engine& engine, RectTransform* line, float x, float duration) {
    return Keep(
        TweenFloat(engine, line, line, x, duration, [](RectTransform& r) -> float& { return r.anchoredPosition.x; }));
}

TweenHandle WindowTweens::ScaleX(Engine& engine, RectTransform* line, float scale, float duration) {
    // The scale lives on the Transform, but the tween is bound to the line itself, as in MoveX.
    // The null check is needed because the transform is fetched before TweenFloat can test for a
    // missing object.
    return Keep(TweenFloat(
        engine, line ? line->transform() : nullptr, line, scale, duration,
        [](Transform& t) { return t.GetLocalScale().x; },
        [](Transform& t, float x) {
            // The whole scale is read and written back so that y and z keep their values.
            glm::vec3 s = t.GetLocalScale();
            s.x = x;
            t.SetLocalScale(s);
        }));
}

TweenHandle WindowTweens::Fade(Engine& engine, CanvasGroup* group, float alpha, float duration) {
    return Keep(TweenFloat(engine, group, group, alpha, duration, [](CanvasGroup& g) -> float& { return g.alpha; }));
}

TweenHandle WindowTweens::Fade(Engine& engine, Text* text, float alpha, float duration) {
    return Keep(TweenFloat(engine, text, text, alpha, duration, [](Text& t) -> float& { return t.color.a; }));
}

TweenHandle WindowTweens::Wait(Engine& engine, float duration) {
    // Runs from 0 to 1 and writes nowhere. A negative duration is raised to 0, and even then a
    // tween is created, where the other moves would return an empty handle.
    return Keep(engine.tweens.To([] { return 0.0f; }, [](float) {}, 1.0f, duration > 0 ? duration : 0.0f));
}

int WindowScreenWidth(const Engine& engine) {
    // The first root canvas decides, its width cut to whole pixels; 1280 stands in when there is
    // no canvas.
    for (Canvas* c : Canvas::RootCanvases(engine)) return static_cast<int>(c->ScreenSize().x);
    return 1280;
}

void DiscardLiveItems(Engine& engine, const std::vector<ItemRef>& items) {
    for (const ItemRef& it : items) {
        IItem* item = it.Get();
        if (!item || !item->ItemComponent()) continue;
        GameObject* go = item->ItemObject();
        // Objects of the template scene are the definitions that others are made from and must
        // survive. The queued check keeps an item that is listed twice, or is already on its way
        // out, from being destroyed again.
        if (!go || go->scene == &engine.TemplateScene() || go->IsDestroyQueued()) continue;
        engine.Destroy(go);
    }
}
