/*
 * Runs value tweens and timelines of tweens. TweenManager::Update adds the frame's delta to a
 * tween's elapsed time and hands the sum to TweenCore::Goto, which waits out the delay, reads the
 * start value, works out loop and position, eases, calls Apply and fires callbacks. A sequence is
 * itself a tween whose Apply calls Goto on its children, so the manager skips nested tweens and
 * drops them from its list. Handles and the manager share ownership of a core; killing just sets a
 * flag, and the list is pruned at the end of Update.
 */
#include "platform/Tween.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtx/rotate_vector.hpp>

#include "platform/Object.h"
#include "platform/Random.h"

namespace {
constexpr float kPi = 3.14159265358979f;

// Four parabolas that meet at height 1. With n1 = d1 * d1 the first reaches 1 at t = 1/2.75; the
// next dips to 0.75 at t = 1.5/2.75 and is back at 1 at t = 2/2.75.
float OutBounce(float t) {
    const float n1 = 7.5625f, d1 = 2.75f;
    if (t < 1 / d1) return n1 * t * t;
    if (t < 2 / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}
}  // namespace

// The two early returns make the ends exact, which some formulas are not: InExpo would give 2^-10
// at t = 0. Between the ends the Back and Elastic curves leave [0, 1], so setters must accept
// values beyond start and end.
float EaseValue(Ease ease, float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float c1 = 1.70158f, c2 = c1 * 1.525f, c3 = c1 + 1, c4 = (2 * kPi) / 3, c5 = (2 * kPi) / 4.5f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::Unset:
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            // The InOut cases join two mirrored halves at t = 0.5: here 0.25 gives 0.125 and 0.75
            // gives 0.875.
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            return 1 - std::pow(1 - t, 5.0f);
        case Ease::InOutQuint:
            return t < 0.5f ? 16 * std::pow(t, 5.0f) : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
        case Ease::InExpo:
            return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
        case Ease::InElastic:
            return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c4);
        case Ease::OutElastic:
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
        case Ease::InOutElastic:
            return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c5)) / 2
                            : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c5)) / 2 + 1;
        case Ease::InBack:
            return c3 * t * t * t - c1 * t * t;
        case Ease::OutBack:
            return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
        case Ease::InOutBack:
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c2 + 1) * 2 * t - c2)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    return t;
}

// The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops give 6.5. Callers must
// test for the negative result before using it as a time.
double TweenCore::FullDuration() const {
    if (loops < 0) return -1;
    return delay + static_cast<double>(duration) * loops;
}

// The raw pointer serves as an identity for TweenManager::Kill and is not dereferenced later; the
// life reference answers whether the object still exists.
void TweenCore::SetTarget(const Object* target) {
    targetId_ = target;
    targetLife_ = target ? target->Ref() : LifeRef();
}

bool TweenCore::TargetDestroyed() const {
    return targetLife_.Set() && !targetLife_.Alive();
}

// Any callback here may kill the tween, hence the repeated killed_ tests before more values are
// written. Startup waits until the delay has passed, so the start value is the reading at that
// moment, not at creation.
void TweenCore::Goto(double e) {
    if (killed_) return;
    elapsed_ = e;
    if (e < delay) return;
    if (!started_) {
        started_ = true;
        Startup();
        if (onStart) onStart();
        if (killed_) return;
    }
    const double local = e - delay;
    int loopIndex = 0;
    float t = 1;
    bool finished = false;
    // Avoids dividing by zero: t stays 1, so the end value is applied at once. With endless loops
    // such a tween never finishes and stays in loop 0.
    if (duration <= 0) {
        loopIndex = loops < 0 ? 0 : std::max(0, loops - 1);
        finished = loops >= 0;
    } else {
        // With duration 2 and 3 loops, local 5 gives n = 2.5, so loop 2 at t = 0.5. Local 6 gives
        // n = 3, which is held at loop 2 with t = 1 rather than starting a fourth loop.
        double n = local / duration;
        if (loops >= 0 && n >= loops) {
            loopIndex = std::max(0, loops - 1);
            finished = true;
        } else {
            loopIndex = static_cast<int>(std::floor(n));
            t = static_cast<float>((local - static_cast<double>(loopIndex) * duration) / duration);
        }
    }
    // Odd yoyo loops mirror the position before easing, so the way back retraces the same curve:
    // InQuad at 0.25 of loop 1 yields EaseValue(0.75) = 0.5625.
    auto applyAt = [this](float pos, int loop) {
        if (loopType == LoopType::Yoyo && (loop % 2) == 1) pos = 1 - pos;
        Apply(UsesEase() ? EaseValue(ease, pos) : pos, loop);
    };
    // A large step can cross several loops. Each one is brought to its end and reported before its
    // state is reset, so a sequence still fires the callbacks left in that loop.
    while (lastLoop_ < loopIndex) {
        applyAt(1.0f, lastLoop_);
        if (onStepComplete) onStepComplete();
        if (killed_) return;
        ++lastLoop_;
        ResetForLoop();
    }
    applyAt(t, loopIndex);
    if (onUpdate) onUpdate();
    if (killed_) return;
    // The last loop's step callback comes from here, since the catch-up above stops before it.
    // complete_ is set first, so a Kill(true) inside these callbacks does not jump to the end
    // again, and later calls to Goto do not repeat them.
    if (finished && !complete_) {
        complete_ = true;
        if (onStepComplete) onStepComplete();
        if (onComplete) onComplete();
    }
}

void TweenCore::Kill(bool complete) {
    if (killed_) return;
    // An endless tween has no end to jump to and is just stopped. The jump can run callbacks that
    // kill the tween, so killed_ is tested again to keep onKill from firing twice.
    if (complete && !complete_ && loops >= 0) Goto(FullDuration());
    if (killed_) return;
    killed_ = true;
    if (onKill) onKill();
}

// Marks the tween as nested, so the manager stops driving it; the entry then keeps it alive. Set
// the child's delay, loops and duration beforehand, because the sequence's length is measured here
// and not updated later.
void SequenceCore::Add(double at, std::shared_ptr<TweenCore> t) {
    if (!t) return;
    t->nested_ = true;
    if (t->loops < 0) t->loops = 1;  // an endless child would never let the sequence end
    // Must be read before t is moved into the entry. The child's delay counts: at 2, a 1 second
    // tween with delay 0.5 ends at 3.5.
    double end = at + t->FullDuration();
    entries_.push_back({at, std::move(t), nullptr});
    lastStart = at;
    duration = std::max(duration, static_cast<float>(end));
}

void SequenceCore::AddCallback(double at, std::function<void()> cb) {
    entries_.push_back({at, nullptr, std::move(cb)});
    lastStart = at;
    duration = std::max(duration, static_cast<float>(at));
}

// e is the uneased fraction of one loop, turned back into seconds here. Entries run in the order
// they were added, not by time, and the loop stops if a callback kills the sequence.
void SequenceCore::Apply(float e, int) {
    const double now = duration > 0 ? static_cast<double>(e) * duration : 0.0;
    for (size_t i = 0; i < entries_.size() && !killed_; ++i) {
        Entry& en = entries_[i];
        if (en.tween) {
            double childT = now - en.at;
            // A child that has not started is left alone until its time, so it reads its start
            // value then. One that has started is still driven when now lies before it, clamped to
            // 0, which takes it back to its beginning on yoyo or repeated loops.
            if (childT >= 0 || en.tween->started_) {
                double full = en.tween->FullDuration();
                en.tween->Goto(std::clamp(childT, 0.0, full));
            }
        } else if (en.callback && !en.fired && now >= en.at) {
            en.fired = true;
            en.callback();
        }
    }
}

// started_ stays set on purpose: running Startup again would take a new start value, and a
// relative ValueTween would add its start to end_ a second time.
void SequenceCore::ResetForLoop() {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (!it->tween) continue;
        it->tween->complete_ = false;
        it->tween->lastLoop_ = 0;
        it->tween->elapsed_ = 0;
    }
    for (auto& en : entries_) en.fired = false;
}

namespace {
// A vector value shaken along precomputed points around its starting reading.
class ShakeTween : public TweenCore {
public:
    ShakeTween(std::function<glm::vec3()> g, std::function<void(const glm::vec3&)> s, std::vector<glm::vec3> pts)
        : getter_(std::move(g)), setter_(std::move(s)), points_(std::move(pts)) {}

protected:
    void Startup() override { origin_ = getter_(); }
    void Apply(float e, int) override {
        // points_ needs at least two entries, or the index arithmetic below breaks; Shake supplies
        // three or more.
        const size_t segments = points_.size() - 1;
        if (e >= 1.0f) {
            setter_(origin_);
            return;
        }
        float pos = std::max(0.0f, e) * static_cast<float>(segments);
        // With 4 segments, e = 0.6 gives pos 2.4, so i = 2 and f = 0.4. The min keeps i + 1 inside
        // the array should the product round up to the segment count.
        size_t i = std::min(segments - 1, static_cast<size_t>(pos));
        float f = pos - static_cast<float>(i);
        setter_(origin_ + points_[i] + (points_[i + 1] - points_[i]) * f);
    }

private:
    std::function<glm::vec3()> getter_;
    std::function<void(const glm::vec3&)> setter_;
    std::vector<glm::vec3> points_;
    glm::vec3 origin_{0};
};
}  // namespace

// Like the other setters, ignores an empty handle and returns the base type, so on a
// SequenceHandle the Append and Insert calls must come earlier in the chain. Sequences do not use
// the ease.
TweenHandle& TweenHandle::SetEase(Ease e) {
    if (core_) core_->ease = e == Ease::Unset ? kDefaultEase : e;
    return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (core_) core_->delay = std::max(0.0f, seconds);
    return *this;
}
// Zero becomes one loop; a negative count means endless.
TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (core_) {
        core_->loops = loops == 0 ? 1 : loops;
        core_->loopType = type;
    }
    return *this;
}
TweenHandle& TweenHandle::SetUpdate(bool unscaledTime) {
    if (core_) core_->unscaled = unscaledTime;
    return *this;
}
TweenHandle& TweenHandle::SetTarget(const Object* target) {
    if (core_) core_->SetTarget(target);
    return *this;
}
TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
    if (core_) core_->autoKill = autoKill;
    return *this;
}
TweenHandle& TweenHandle::OnStart(std::function<void()> cb) {
    if (core_) core_->onStart = std::move(cb);
    return *this;
}
TweenHandle& TweenHandle::OnUpdate(std::function<void()> cb) {
    if (core_) core_->onUpdate = std::move(cb);
    return *this;
}
TweenHandle& TweenHandle::OnStepComplete(std::function<void()> cb) {
    if (core_) core_->onStepComplete = std::move(cb);
    return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> cb) {
    if (core_) core_->onComplete = std::move(cb);
    return *this;
}
TweenHandle& TweenHandle::OnKill(std::function<void()> cb) {
    if (core_) core_->onKill = std::move(cb);
    return *this;
}
void TweenHandle::Kill(bool complete) {
    if (core_) core_->Kill(complete);
}
void TweenHandle::Pause() {
    if (core_) core_->Pause();
}
void TweenHandle::Play() {
    if (core_) core_->Play();
}
// Leaves out the delay either way: duration 2, 3 loops and delay 0.5 give 6, or 2 without loops.
// Endless tweens give -1.
float TweenHandle::Duration(bool includeLoops) const {
    if (!core_) return 0;
    if (!includeLoops) return core_->duration;
    double d = core_->FullDuration();
    return d < 0 ? -1.0f : static_cast<float>(d - core_->delay);
}

// Starts at the current end of the sequence, and Add makes that the new lastStart. After appending
// 2 seconds and then 1 second, a Join starts at 2, alongside the second tween.
SequenceHandle& SequenceHandle::Append(const TweenHandle& t) {
    if (seq_) seq_->Add(seq_->duration, t.Core());
    return *this;
}
SequenceHandle& SequenceHandle::Join(const TweenHandle& t) {
    if (seq_) seq_->Add(seq_->lastStart, t.Core());
    return *this;
}
// Restores lastStart, so a later Join still lines up with the last appended item and not with this
// one.
SequenceHandle& SequenceHandle::Insert(float at, const TweenHandle& t) {
    if (seq_) {
        double keep = seq_->lastStart;
        seq_->Add(at, t.Core());
        seq_->lastStart = keep;
    }
    return *this;
}
SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (seq_) {
        // Taken before the duration grows, so a following Join starts together with the interval
        // while an Append waits for its end.
        seq_->lastStart = seq_->duration;
        seq_->duration += std::max(0.0f, seconds);
    }
    return *this;
}
SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
    if (seq_) {
        float s = std::max(0.0f, seconds);
        // Entries, lastStart and duration shift by the same amount, which keeps their spacing and
        // leaves Join and Append consistent.
        for (auto& en : seq_->entries_) en.at += s;
        seq_->lastStart += s;
        seq_->duration += s;
    }
    return *this;
}
SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> cb) {
    if (seq_) seq_->AddCallback(seq_->duration, std::move(cb));
    return *this;
}
SequenceHandle& SequenceHandle::InsertCallback(float at, std::function<void()> cb) {
    if (seq_) {
        double keep = seq_->lastStart;
        seq_->AddCallback(at, std::move(cb));
        seq_->lastStart = keep;
    }
    return *this;
}

// The predicate shares ownership of the core, so it stays valid after the manager has dropped the
// tween. An empty handle ends the wait at once; a paused tween keeps it waiting.
WaitUntil WaitForCompletion(const TweenHandle& t) {
    std::shared_ptr<TweenCore> core = t.Core();
    return WaitUntil{[core] { return !core || !core->IsActive() || core->IsComplete(); }};
}

TweenHandle TweenManager::Add(std::shared_ptr<TweenCore> core) {
    tweens_.push_back(core);
    return TweenHandle(std::move(core));
}

TweenHandle TweenManager::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                             float duration) {
    std::function<void(const float&)> set = [s = std::move(setter)](const float& v) { s(v); };
    return To<float>(std::move(getter), std::move(set), end, duration);
}

// The whole path is drawn now, so repeated loops replay the same shake. Strength scales each
// component separately, and a zero component keeps that axis still.
TweenHandle TweenManager::Shake(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                                float duration, glm::vec3 strength, int vibrato, float randomness, bool fadeOut) {
    // 10 moves per second over 0.5 seconds give 5 segments: 6 points, the first and last at zero.
    // The minimum of 2 ensures at least one point off centre.
    const int segments = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    std::vector<glm::vec3> points;
    points.reserve(static_cast<size_t>(segments) + 1);
    points.emplace_back(0.0f);
    glm::vec3 dir = random_.OnUnitSphere();
    for (int i = 1; i < segments; ++i) {
        // With 5 segments the inner points are scaled by 0.8, 0.6, 0.4 and 0.2.
        float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(segments) : 1.0f;
        if (i > 1) {
            // Swing back past the centre, turned away from the straight reverse by up to `randomness`.
            glm::vec3 axis = random_.OnUnitSphere();
            float angle = glm::radians(random_.Range(-randomness, randomness));
            dir = glm::rotate(-dir, angle, axis);
        }
        points.push_back(dir * strength * fade);
    }
    points.emplace_back(0.0f);
    auto core = std::make_shared<ShakeTween>(std::move(getter), std::move(setter), std::move(points));
    core->duration = duration;
    // The fading is already in the points; the default ease would also bunch the moves towards the
    // start.
    core->ease = Ease::Linear;
    return Add(core);
}

SequenceHandle TweenManager::Sequence() {
    auto core = std::make_shared<SequenceCore>();
    core->ease = Ease::Linear;
    tweens_.push_back(core);
    return SequenceHandle(core);
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    updating_ = true;
    // Tweens added by callbacks during this pass lie beyond n and first advance on the next
    // Update.
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        // A copy, not a reference: a callback that adds a tween may reallocate the vector.
        std::shared_ptr<TweenCore> t = tweens_[i];
        if (t->killed_ || t->nested_) continue;
        // Tested before the pause flag, so a paused tween with a destroyed target is still
        // removed, and before Goto, so its setter is not run again.
        if (t->TargetDestroyed()) {
            t->Kill(false);
            continue;
        }
        if (t->paused_) continue;
        t->Goto(t->elapsed_ + (t->unscaled ? unscaledDelta : scaledDelta));
        if (t->complete_ && t->autoKill) t->Kill(false);
    }
    updating_ = false;
    // Removal waits until the pass is over, so indices stay valid while callbacks kill tweens.
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [](const std::shared_ptr<TweenCore>& t) { return t->killed_ || t->nested_; }),
                  tweens_.end());
}

// A null target matches the tweens that have no target. Killed tweens keep their slots until the
// next Update, so this can be called from a tween's callback during that pass.
int TweenManager::Kill(const Object* target, bool complete) {
    int n = 0;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        auto t = tweens_[i];
        if (!t->killed_ && !t->nested_ && t->targetId_ == target) {
            t->Kill(complete);
            ++n;
        }
    }
    return n;
}

int TweenManager::KillAll(bool complete) {
    int n = 0;
    // The size is read anew each time, so tweens added by onKill or completion callbacks are
    // killed in this same call and counted.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        auto t = tweens_[i];
        if (!t->killed_ && !t->nested_) {
            t->Kill(complete);
            ++n;
        }
    }
    return n;
}

// A sequence counts as one, whatever it holds; paused tweens and finished ones kept by autoKill =
// false count too.
size_t TweenManager::ActiveCount() const {
    size_t n = 0;
    for (auto& t : tweens_)
        if (!t->killed_ && !t->nested_) ++n;
    return n;
}
