/*
 * Runs up to three tweens side by side for a timed hold: the object grows, a ring turns, and an
 * image fills over the given time. The fill tween is the one handed back, so a caller can follow
 * the end of the hold through it. The text is not tweened but reads the image's fill every frame.
 */
#include "home_ui/RetentionGraphics.h"

#include <cstdio>

#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

TweenHandle RetentionGraphics::StartRetention(float timeRetention) {
    // Ends an earlier hold first, so two sets of tweens never pull on the same objects.
    Stop();
    Engine& e = engine();
    // The tweens may outlast the objects they move, so each closure tests a handle before using
    // it.
    Handle<Transform> self(transform());
    scale_ = e.tweens
                 .To<glm::vec3>([self] { return self ? self->GetLocalScale() : glm::vec3(1.0f); },
                                [self](const glm::vec3& v) {
                                    if (self) self->SetLocalScale(v);
                                },
                                glm::vec3(2, 2, 1), 0.5f)
                 .SetTarget(this);
    if (circle) {
        Handle<Transform> ring(circle->transform());
        // A full turn about z every 30 s, started again each time it ends.
        spin_ = e.tweens
                    .To<float>([ring] { return ring ? ring->GetLocalEulerAngles().z : 0.0f; },
                               [ring](const float& z) {
                                   if (ring) ring->SetLocalEulerAngles(glm::vec3(0, 0, z));
                               },
                               360.0f, 30.0f)
                    .SetEase(Ease::Linear)
                    .SetLoops(-1, LoopType::Restart)
                    .SetTarget(this);
    }
    if (fill) {
        Handle<Image> f(fill);
        // Starts from the image's present amount, not from zero, and takes the full time either
        // way.
        fill_ = e.tweens
                    .To<float>([f] { return f ? f->fillAmount : 1.0f; },
                               [f](const float& v) {
                                   if (f) f->SetFillAmount(v);
                               },
                               1.0f, timeRetention)
                    .SetTarget(this);
    } else {
        // With no image to fill, an empty tween of the same length keeps the returned handle's
        // timing the same.
        fill_ = e.tweens.To([] { return 0.0f; }, [](float) {}, 1.0f, timeRetention).SetTarget(this);
    }
    return fill_;
}

void RetentionGraphics::Stop() {
    scale_.Kill(false);
    spin_.Kill(false);
    fill_.Kill(false);
}

void RetentionGraphics::LateUpdate() {
    if (!value || !fill) return;
    char buf[32];
    // Rounded to a whole number: a fill of 0.256 reads "26 %".
    std::snprintf(buf, sizeof buf, "%.0f %%", static_cast<double>(fill->fillAmount) * 100.0);
    value->SetText(buf);
}
