#include "home_ui/WindowTweens.h"

#include "items/IItem.h"
#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

TweenHandle WindowTweens::Keep(TweenHandle t) {
    running_.push_back(t);
    return t;
}

void WindowTweens::KillAll() {
    for (TweenHandle& t : running_) t.Kill(false);
    running_.clear();
}

TweenHandle WindowTweens::MoveX(Engine& engine, RectTransform* line, float x, float duration) {
    if (!line) return {};
    if (duration <= 0) {
        line->anchoredPosition.x = x;
        return {};
    }
    Handle<RectTransform> h(line);
    return Keep(engine.tweens
                    .To<float>([h] { return h ? h->anchoredPosition.x : 0.0f; },
                               [h](const float& v) {
                                   if (h) h->anchoredPosition.x = v;
                               },
                               x, duration)
                    .SetTarget(line));
}

TweenHandle WindowTweens::ScaleX(Engine& engine, RectTransform* line, float scale, float duration) {
    if (!line) return {};
    Transform* t = line->transform();
    if (duration <= 0) {
        t->localScale.x = scale;
        return {};
    }
    Handle<Transform> h(t);
    return Keep(engine.tweens
                    .To<float>([h] { return h ? h->localScale.x : 0.0f; },
                               [h](const float& v) {
                                   if (h) h->localScale.x = v;
                               },
                               scale, duration)
                    .SetTarget(line));
}

TweenHandle WindowTweens::Fade(Engine& engine, CanvasGroup* group, float alpha, float duration) {
    if (!group) return {};
    if (duration <= 0) {
        group->alpha = alpha;
        return {};
    }
    Handle<CanvasGroup> h(group);
    return Keep(engine.tweens
                    .To<float>([h] { return h ? h->alpha : 0.0f; },
                               [h](const float& v) {
                                   if (h) h->alpha = v;
                               },
                               alpha, duration)
                    .SetTarget(group));
}

TweenHandle WindowTweens::Fade(Engine& engine, Text* text, float alpha, float duration) {
    if (!text) return {};
    if (duration <= 0) {
        text->color.a = alpha;
        return {};
    }
    Handle<Text> h(text);
    return Keep(engine.tweens
                    .To<float>([h] { return h ? h->color.a : 0.0f; },
                               [h](const float& v) {
                                   if (h) h->color.a = v;
                               },
                               alpha, duration)
                    .SetTarget(text));
}

TweenHandle WindowTweens::Wait(Engine& engine, float duration) {
    return Keep(engine.tweens.To([] { return 0.0f; }, [](float) {}, 1.0f, duration > 0 ? duration : 0.0f));
}

int WindowScreenWidth(const Engine& engine) {
    for (Canvas* c : Canvas::RootCanvases(engine)) return static_cast<int>(c->ScreenSize().x);
    return 1280;
}

void DiscardLiveItems(Engine& engine, const std::vector<ItemRef>& items) {
    for (const ItemRef& it : items) {
        IItem* item = it.Get();
        if (!item || !item->ItemComponent()) continue;
        GameObject* go = item->ItemObject();
        if (!go || go->scene == &engine.TemplateScene() || go->IsDestroyQueued()) continue;
        engine.Destroy(go);
    }
}
