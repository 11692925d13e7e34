#pragma once
// Frame routines: C++20 coroutines owned by a component. A routine runs up to its first wait when
// started and is then resumed by the engine: `co_await NextFrame{}` after the next frame's
// updates, `co_await WaitFixed{}` after the next physics step, `co_await WaitSeconds{s}` once s
// seconds of scaled time have passed, `WaitRealSeconds` the same in unscaled time, `WaitUntil`
// once a condition holds, and awaiting a RoutineHandle once that routine has ended.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/Object.h"

struct Time;
class Component;
class RoutineScheduler;
struct RoutineState;

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        Handle h = h_;
        h_ = {};
        return h;
    }

private:
    Handle h_;
};

enum class WaitKind { None, Frame, FixedStep, ScaledSeconds, RealSeconds, Condition, OtherRoutine, EndOfFrame };

struct RoutineState {
    Routine::Handle handle;
    RoutineScheduler* scheduler = nullptr;
    Component* owner = nullptr;
    LifeRef ownerLife;
    WaitKind wait = WaitKind::None;
    double until = 0;
    uint64_t registeredPass = 0;
    std::function<bool()> condition;
    std::shared_ptr<RoutineState> other;
    bool done = false;
    bool running = false;
    bool stopped = false;
};

// Refers to a started routine; empty when the start failed.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const {
        auto s = state_.lock();
        return s && !s->done;
    }
    explicit operator bool() const { return !state_.expired(); }
    std::shared_ptr<RoutineState> State() const { return state_.lock(); }

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const {}

private:
    std::weak_ptr<RoutineState> state_;
};

struct NextFrame {
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const {}
};
struct WaitFixed {
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const {}
};
struct WaitEndOfFrame {
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const {}
};
struct WaitSeconds {
    double seconds;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const {}
};
struct WaitRealSeconds {
    double seconds;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const {}
};
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const {}
};

// Owns every running routine and resumes them at their phase of the frame, in start order.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component* owner);
    void StopEverything();

    void ResumeFixedStep();
    void ResumeFrame();
    void ResumeEndOfFrame();

    size_t RunningCount() const;
    const Time& GetTime() const { return time_; }

    // Used by the awaitables.
    void SetWait(RoutineState& s, WaitKind kind);

private:
    void Resume(const std::shared_ptr<RoutineState>& s);
    void Kill(RoutineState& s);
    void Compact();
    template <class Pred>
    void Pass(uint64_t pass, Pred ready);

    const Time& time_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    // The same routines by owner, in start order, so that stopping one component's routines does
    // not walk every routine of the world (components die by the hundred in a busy battle).
    std::unordered_map<const Component*, std::vector<std::shared_ptr<RoutineState>>> byOwner_;
    uint64_t framePass_ = 0, fixedPass_ = 0, endPass_ = 0;
    int depth_ = 0;
};
