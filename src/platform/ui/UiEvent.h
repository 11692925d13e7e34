#pragma once
// A list of callbacks fired by a widget (a button's click, a slider's change). Listeners bound in
// a template are configuration: they are copied with the widget, their target is re-pointed at
// the copy, they always run first and in the order they were bound, and RemoveAllListeners leaves
// them alone. Listeners added at run time run after them and are not copied.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent& o) : bound_(o.bound_) {}
    UiEvent& operator=(const UiEvent& o) {
        bound_ = o.bound_;
        runtime_.clear();
        return *this;
    }

    // Binds a call on a component; on a copy of the widget tree the copy's component is called.
    template <class T>
    void Bind(T* target, std::function<void(T&, Args...)> fn) {
        bound_.push_back({Handle<Component>(target),
                          [fn](Component& c, Args... a) {
                              if (auto* t = dynamic_cast<T*>(&c)) fn(*t, a...);
                          },
                          nullptr});
    }
    template <class T>
    void Bind(T* target, void (T::*method)()) {
        Bind<T>(target, std::function<void(T&, Args...)>([method](T& t, Args...) { (t.*method)(); }));
    }
    // Binds a call that needs no target.
    void Bind(Listener fn) { bound_.push_back({Handle<Component>(), nullptr, std::move(fn)}); }

    // Adds a run-time listener; the result identifies it for RemoveListener.
    size_t AddListener(Listener fn) {
        runtime_.push_back({++nextId_, std::move(fn)});
        return nextId_;
    }
    void RemoveListener(size_t id) {
        for (auto it = runtime_.begin(); it != runtime_.end(); ++it)
            if (it->id == id) {
                runtime_.erase(it);
                return;
            }
    }
    // Removes every run-time listener; bound ones stay.
    void RemoveAllListeners() { runtime_.clear(); }

    size_t BoundCount() const { return bound_.size(); }
    size_t RuntimeCount() const { return runtime_.size(); }

    // Listeners may change the list while it fires; the change applies from the next Invoke.
    void Invoke(Args... args) {
        auto bound = bound_;
        auto runtime = runtime_;
        for (auto& b : bound) {
            if (b.plain) {
                b.plain(args...);
            } else if (Component* c = b.target.Get()) {
                b.call(*c, args...);
            }
        }
        for (auto& r : runtime) r.fn(args...);
    }

private:
    struct Bound {
        Handle<Component> target;
        std::function<void(Component&, Args...)> call;
        Listener plain;
    };
    struct Runtime {
        size_t id;
        Listener fn;
    };
    std::vector<Bound> bound_;
    std::vector<Runtime> runtime_;
    size_t nextId_ = 0;
};
