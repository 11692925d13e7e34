/*
 * Runs coroutines in slices across the frame. Start takes the handle out of its Routine, ties it
 * to a shared RoutineState and runs it to its first wait. Each co_await then records through
 * SetWait what the routine waits for, and a later pass of the matching phase resumes it once that
 * is met. When a routine ends or is killed, its coroutine is destroyed and its state marked done;
 * Compact later drops the state from both lists.
 */
#include "platform/Routine.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Time.h"

// Runs while the exception is being handled, so the bare throw raises it again to learn its type.
// Returning normally takes the coroutine to its final suspend point: the error ends this routine
// and does not reach the scheduler's caller.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine ended by an error: ") + e.what());
    } catch (...) {
        Log::Error("routine ended by an unknown error");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        // The source is emptied so that the coroutine is destroyed once.
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    // A Routine handed to Start holds nothing any more, as Release emptied it; this frees one that
    // was never started.
    if (h_) h_.destroy();
}

// Works only after Start has set the promise's state. The coroutine begins suspended, so its body
// reaches no wait before that.
static RoutineState& StateOf(Routine::Handle h) {
    return *h.promise().state;
}

void RoutineHandle::await_suspend(Routine::Handle h) {
    RoutineState& s = StateOf(h);
    // SetWait leaves this field alone for OtherRoutine. If the awaited state is already gone, the
    // lock gives null, which ResumeFrame counts as ended.
    s.other = state_.lock();
    s.scheduler->SetWait(s, WaitKind::OtherRoutine);
}

void NextFrame::await_suspend(Routine::Handle h) const {
    RoutineState& s = StateOf(h);
    s.scheduler->SetWait(s, WaitKind::Frame);
}
void WaitFixed::await_suspend(Routine::Handle h) const {
    RoutineState& s = StateOf(h);
    s.scheduler->SetWait(s, WaitKind::FixedStep);
}
void WaitEndOfFrame::await_suspend(Routine::Handle h) const {
    RoutineState& s = StateOf(h);
    s.scheduler->SetWait(s, WaitKind::EndOfFrame);
}
void WaitSeconds::await_suspend(Routine::Handle h) const {
    RoutineState& s = StateOf(h);
    s.scheduler->SetWait(s, WaitKind::ScaledSeconds);
    // An absolute deadline: a wait of 0.5 begun at time 2.0 ends in the first later frame pass
    // with time at 2.5 or more. A wait of 0 still lasts until a later pass.
    s.until = s.scheduler->GetTime().time + seconds;
}
void WaitRealSeconds::await_suspend(Routine::Handle h) const {
    RoutineState& s = StateOf(h);
    s.scheduler->SetWait(s, WaitKind::RealSeconds);
    s.until = s.scheduler->GetTime().unscaledTime + seconds;
}
void WaitUntil::await_suspend(Routine::Handle h) {
    RoutineState& s = StateOf(h);
    s.scheduler->SetWait(s, WaitKind::Condition);
    // Must follow SetWait, which clears the condition.
    s.condition = std::move(condition);
}

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
}

void RoutineScheduler::SetWait(RoutineState& s, WaitKind kind) {
    s.wait = kind;
    s.condition = nullptr;
    if (kind != WaitKind::OtherRoutine) s.other.reset();
    // A wait never ends in the pass during which it began.
    switch (kind) {
        case WaitKind::FixedStep:
            // The counter was raised before its pass began: a wait begun in pass 7 records 7, is
            // skipped there, and can end in pass 8.
            s.registeredPass = fixedPass_;
            break;
        case WaitKind::EndOfFrame:
            s.registeredPass = endPass_;
            break;
        default:
            s.registeredPass = framePass_;
            break;
    }
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto s = std::make_shared<RoutineState>();
    s->handle = h;
    s->scheduler = this;
    s->owner = owner;
    // Later steps ask this reference whether the owner still lives; the raw pointer then serves
    // just as a key.
    if (owner) s->ownerLife = static_cast<const Object*>(owner)->Ref();
    h.promise().state = s.get();
    routines_.push_back(s);
    if (owner) byOwner_[owner].push_back(s);
    // Comes after the promise and both lists are filled in, because the body may wait, or start
    // and stop routines, at once.
    Resume(s);
    return RoutineHandle(s);
}

// A coroutine must not be destroyed while it executes, so a running one is only marked and Resume
// destroys it after it suspends. Otherwise it is destroyed here, which runs the destructors of its
// locals.
void RoutineScheduler::Kill(RoutineState& s) {
    s.stopped = true;
    if (s.running) return;  // destroyed when it next suspends
    if (s.handle) {
        s.handle.destroy();
        s.handle = {};
    }
    s.done = true;
    s.condition = nullptr;
    s.other.reset();
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (auto s = handle.State()) Kill(*s);
}

void RoutineScheduler::StopAll(const Component* owner) {
    if (!owner) {
        // Routines without an owner have no entry in byOwner_, so the full list is walked, by
        // index because a kill may append to it.
        for (size_t i = 0; i < routines_.size(); ++i) {
            auto s = routines_[i];
            if (s->owner == owner && !s->done) Kill(*s);
        }
        return;
    }
    auto it = byOwner_.find(owner);
    if (it == byOwner_.end()) return;
    // A copy: killing may run code that starts or stops routines of this owner.
    const std::vector<std::shared_ptr<RoutineState>> mine = it->second;
    for (const auto& s : mine)
        if (!s->done) Kill(*s);
}

void RoutineScheduler::StopEverything() {
    for (size_t i = 0; i < routines_.size(); ++i) {
        auto s = routines_[i];
        if (!s->done) {
            s->running = false;
            Kill(*s);
        }
    }
    routines_.clear();
    byOwner_.clear();
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& s) {
    if (s->done || s->stopped) return;
    if (s->ownerLife.Set() && !s->ownerLife.Alive()) {
        Kill(*s);
        return;
    }
    s->wait = WaitKind::None;
    s->running = true;
    // Nested when a running routine starts another, since Start resumes the new one right away.
    // Compact removes nothing until the count is back at zero.
    ++depth_;
    s->handle.resume();
    --depth_;
    s->running = false;
    // The coroutine also suspends at its end, so its frame stays until destroyed here. Setting
    // done is what releases routines awaiting this one.
    if (s->handle.done() || s->stopped) {
        s->handle.destroy();
        s->handle = {};
        s->done = true;
        s->condition = nullptr;
        s->other.reset();
    }
}

template <class Pred>
void RoutineScheduler::Pass(uint64_t pass, Pred ready) {
    // Routines started during the pass are appended and have registered in this pass, so they
    // are skipped by the registeredPass rule.
    for (size_t i = 0; i < routines_.size(); ++i) {
        // A copy keeps the state alive and valid even if the resumed code makes the list
        // reallocate.
        std::shared_ptr<RoutineState> s = routines_[i];
        if (s->done) continue;
        if (s->ownerLife.Set() && !s->ownerLife.Alive()) {
            Kill(*s);
            continue;
        }
        if (s->registeredPass >= pass) continue;
        if (ready(*s)) Resume(s);
    }
    Compact();
}

void RoutineScheduler::ResumeFixedStep() {
    // Raised before the pass, so that waits begun during it carry its number.
    uint64_t pass = ++fixedPass_;
    Pass(pass, [](RoutineState& s) { return s.wait == WaitKind::FixedStep; });
}

void RoutineScheduler::ResumeFrame() {
    uint64_t pass = ++framePass_;
    const Time& t = time_;
    Pass(pass, [&t](RoutineState& s) {
        switch (s.wait) {
            case WaitKind::Frame:
                return true;
            case WaitKind::ScaledSeconds:
                return t.time >= s.until;
            case WaitKind::RealSeconds:
                return t.unscaledTime >= s.until;
            case WaitKind::Condition:
                return !s.condition || s.condition();
            case WaitKind::OtherRoutine:
                return !s.other || s.other->done;
            default:
                return false;
        }
    });
}

void RoutineScheduler::ResumeEndOfFrame() {
    uint64_t pass = ++endPass_;
    Pass(pass, [](RoutineState& s) { return s.wait == WaitKind::EndOfFrame; });
}

void RoutineScheduler::Compact() {
    // Erasing now would shift entries under a pass further up the stack that walks the list by
    // index. Finished states are skipped until a later pass removes them.
    if (depth_ > 0) return;
    // One walk: each finished routine also leaves its owner's list (applied once per routine).
    auto gone = [this](const std::shared_ptr<RoutineState>& s) {
        if (!s->done) return false;
        if (s->owner) {
            auto it = byOwner_.find(s->owner);
            if (it != byOwner_.end()) {
                std::erase(it->second, s);
                if (it->second.empty()) byOwner_.erase(it);
            }
        }
        return true;
    };
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), gone), routines_.end());
}

size_t RoutineScheduler::RunningCount() const {
    // Finished states may linger until the next Compact, so the list's size would count too many.
    size_t n = 0;
    for (auto& s : routines_)
        if (!s->done) ++n;
    return n;
}
