#pragma once
// A call from one subsystem into another that sits above it (a battle asking the home screens to
// show a reward, a weapon asking the battle code to fire). The lower side owns the member; the
// scene builders in src/scenes wire it. Calling a hook nobody wired logs its name once, so a
// missing wire shows in the developer log instead of doing nothing in silence.
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/Log.h"

template <class Signature>
class Hook;

template <class R, class... Args>
class Hook<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;

    explicit Hook(const char* name) : name_(name) {}
    Hook(const Hook&) = default;
    Hook& operator=(const Hook&) = default;
    Hook& operator=(Function fn) {
        fn_ = std::move(fn);
        return *this;
    }

    bool Wired() const { return static_cast<bool>(fn_); }
    explicit operator bool() const { return Wired(); }
    // For a caller with its own fallback: whether it is wired, logging once when it is not.
    bool WiredOrWarn() const {
        if (!fn_) Warn();
        return Wired();
    }

    // Unwired: logs once and returns a default value.
    R operator()(Args... args) const {
        if (!fn_) {
            Warn();
            if constexpr (!std::is_void_v<R>) return R{};
            else return;
        }
        return fn_(std::forward<Args>(args)...);
    }

private:
    void Warn() const {
        if (warned_) return;
        warned_ = true;
        Log::Warning(std::string("hook not wired: ") + name_);
    }

    const char* name_;
    Function fn_;
    mutable bool warned_ = false;
};
