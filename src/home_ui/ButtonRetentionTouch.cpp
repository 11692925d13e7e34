/*
 * Fires the button's events on press, or with isRetention after a hold timed by a graphic that is
 * removed on release, on disable and on completion.
 */
#include "home_ui/ButtonRetentionTouch.h"

#include "home_ui/RetentionGraphics.h"
#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"

void ButtonRetentionTouch::OnPointerDown(PointerEventData& e) {
    if (!isRetention) {
        events.Invoke();
        return;
    }
    // A graphic left from an earlier press goes first, so two holds cannot both complete.
    RemoveGraphic();
    if (!graphicsRetentionPrefab) return;
    RetentionGraphics* g = engine().Instantiate(*graphicsRetentionPrefab, transform());
    if (!g) return;
    if (auto* rect = g->gameObject()->GetComponent<RectTransform>()) rect->SetScreenPosition(e.position);
    graphicsRetention = g;
    // The hold can outlast the button, so the completion checks a handle instead of using this
    // directly.
    Handle<ButtonRetentionTouch> self(this);
    g->StartRetention(timeRetention).OnComplete([self] {
        if (!self) return;
        self->events.Invoke();
        self->RemoveGraphic();
    });
}

void ButtonRetentionTouch::OnPointerUp(PointerEventData&) {
    RemoveGraphic();
}

void ButtonRetentionTouch::RemoveGraphic() {
    if (RetentionGraphics* g = graphicsRetention.Get()) {
        // Stopping first: the object lives until the end of the frame, and the fill must not
        // complete in between.
        g->Stop();
        engine().Destroy(g->gameObject());
    }
    // Cleared at once, so a later call finds nothing to stop or destroy twice.
    graphicsRetention.Reset();
}
