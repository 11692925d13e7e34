#pragma once
// Value tweens: a value moved from its current reading to an end value over a duration through a
// getter and a setter, with an ease (out-quadratic unless set), a delay, loops, callbacks, and an
// optional target whose destruction kills the tween. Sequences place tweens on a timeline
// (Append, Join, Insert). Tweens advance with scaled time unless told to use unscaled time.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/Routine.h"

class Object;
class Random;

enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};
constexpr Ease kDefaultEase = Ease::OutQuad;
// The eased position for t in [0, 1]; exactly 0 at 0 and 1 at 1 for every ease.
float EaseValue(Ease ease, float t);

enum class LoopType { Restart, Yoyo, Incremental };

class TweenManager;

// The shared state of one tween or sequence. Game code holds it through TweenHandle.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    virtual ~TweenCore() = default;

    float duration = 0;  // one loop, without the delay
    float delay = 0;
    int loops = 1;  // -1 loops for ever
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool unscaled = false;
    bool autoKill = true;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    bool IsActive() const { return !killed_; }
    bool IsComplete() const { return complete_; }
    bool IsPlaying() const { return !killed_ && !complete_ && !paused_; }
    bool IsNested() const { return nested_; }
    double Elapsed() const { return elapsed_; }
    // Delay plus every loop; negative for infinite loops.
    double FullDuration() const;

    void SetTarget(const Object* target);
    const void* Target() const { return targetId_; }
    bool TargetDestroyed() const;

    // Moves to an absolute time since the tween was created (delay included), applying the value
    // and firing callbacks crossed on the way forward.
    void Goto(double elapsed);
    void Kill(bool complete);
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }

protected:
    friend class TweenManager;
    friend class SequenceCore;
    virtual void Startup() {}
    // Applies the tween at eased position e of loop number loopIndex.
    virtual void Apply(float e, int loopIndex) = 0;
    // Sequences place their children themselves; plain tweens ease here.
    virtual bool UsesEase() const { return true; }
    virtual void ResetForLoop() {}

    double elapsed_ = 0;
    bool started_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool paused_ = false;
    bool nested_ = false;
    int lastLoop_ = 0;
    const void* targetId_ = nullptr;
    LifeRef targetLife_;
};

template <class T>
T TweenLerp(const T& a, const T& b, float t) {
    if (t == 0.0f) return a;
    if (t == 1.0f) return b;
    return a + (b - a) * t;
}
template <>
inline glm::quat TweenLerp<glm::quat>(const glm::quat& a, const glm::quat& b, float t) {
    if (t == 0.0f) return a;
    if (t == 1.0f) return b;
    return glm::slerp(a, b, t);
}

template <class T>
class ValueTween : public TweenCore {
public:
    ValueTween(std::function<T()> getter, std::function<void(const T&)> setter, T end, bool relative)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end), relative_(relative) {}

protected:
    void Startup() override {
        start_ = getter_();
        if (relative_) end_ = Add(start_, end_);
    }
    void Apply(float e, int loopIndex) override {
        T s = start_, en = end_;
        if (loopType == LoopType::Incremental && loopIndex > 0) {
            for (int i = 0; i < loopIndex; ++i) {
                T step = Sub(en, s);
                s = en;
                en = Add(en, step);
            }
        }
        setter_(TweenLerp(s, en, e));
    }

private:
    static T Add(const T& a, const T& b) {
        if constexpr (std::is_same_v<T, glm::quat>) return b * a;
        else return a + b;
    }
    static T Sub(const T& a, const T& b) {
        if constexpr (std::is_same_v<T, glm::quat>) return a * glm::inverse(b);
        else return a - b;
    }
    std::function<T()> getter_;
    std::function<void(const T&)> setter_;
    T start_{};
    T end_;
    bool relative_;
};

class SequenceCore : public TweenCore {
public:
    struct Entry {
        double at = 0;
        std::shared_ptr<TweenCore> tween;  // empty for a callback
        std::function<void()> callback;
        bool fired = false;
    };
    void Add(double at, std::shared_ptr<TweenCore> t);
    void AddCallback(double at, std::function<void()> cb);
    double lastStart = 0;

protected:
    void Apply(float e, int loopIndex) override;
    bool UsesEase() const override { return false; }
    void ResetForLoop() override;

private:
    friend class SequenceHandle;
    std::vector<Entry> entries_;
};

// What game code holds: chainable settings on a shared tween. An empty handle is harmless.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    TweenHandle& SetEase(Ease e);
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenHandle& SetUpdate(bool unscaledTime);
    TweenHandle& SetTarget(const Object* target);
    TweenHandle& SetAutoKill(bool autoKill);
    TweenHandle& OnStart(std::function<void()> cb);
    TweenHandle& OnUpdate(std::function<void()> cb);
    TweenHandle& OnStepComplete(std::function<void()> cb);
    TweenHandle& OnComplete(std::function<void()> cb);
    TweenHandle& OnKill(std::function<void()> cb);

    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause();
    void Play();
    bool IsActive() const { return core_ && core_->IsActive(); }
    bool IsComplete() const { return core_ && core_->IsComplete(); }
    bool IsPlaying() const { return core_ && core_->IsPlaying(); }
    float Duration(bool includeLoops = true) const;
    const std::shared_ptr<TweenCore>& Core() const { return core_; }
    explicit operator bool() const { return static_cast<bool>(core_); }

protected:
    std::shared_ptr<TweenCore> core_;
};

class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::shared_ptr<SequenceCore> core) : TweenHandle(core), seq_(std::move(core)) {}
    SequenceHandle& Append(const TweenHandle& t);
    SequenceHandle& Join(const TweenHandle& t);
    SequenceHandle& Insert(float at, const TweenHandle& t);
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& PrependInterval(float seconds);
    SequenceHandle& AppendCallback(std::function<void()> cb);
    SequenceHandle& InsertCallback(float at, std::function<void()> cb);

private:
    std::shared_ptr<SequenceCore> seq_;
};

// Waits in a frame routine until the tween has completed or been killed.
WaitUntil WaitForCompletion(const TweenHandle& t);

class TweenManager {
public:
    explicit TweenManager(Random& random) : random_(random) {}

    template <class T>
    TweenHandle To(std::function<T()> getter, std::function<void(const T&)> setter, T end, float duration,
                   bool relative = false) {
        auto core = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, relative);
        core->duration = duration;
        return Add(core);
    }
    TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);

    // Shakes a vector value around its reading at the start: `vibrato` moves per second, each
    // deviating up to `randomness` degrees from the reverse of the last, fading out when asked,
    // and ending exactly where it began.
    TweenHandle Shake(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter, float duration,
                      glm::vec3 strength, int vibrato = 10, float randomness = 90, bool fadeOut = true);

    SequenceHandle Sequence();

    // Advances every tween that is not inside a sequence.
    void Update(float scaledDelta, float unscaledDelta);
    // Kills every tween whose target is `target`; returns how many.
    int Kill(const Object* target, bool complete = false);
    int KillAll(bool complete = false);
    size_t ActiveCount() const;

private:
    TweenHandle Add(std::shared_ptr<TweenCore> core);
    Random& random_;
    std::vector<std::shared_ptr<TweenCore>> tweens_;
    bool updating_ = false;
};
