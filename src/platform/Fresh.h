#pragma once
// Members that a copy treats apart, so that a component's copy constructor can stay defaulted
// and Instantiate copies every other field, the next one added included.
#include <memory>
#include <utility>

// Runtime state that a copy does not take: a copy (or an assignment) starts from a default T.
template <class T>
struct Fresh {
    T value{};

    Fresh() = default;
    Fresh(const Fresh&) : value{} {}
    Fresh& operator=(const Fresh&) {
        value = T{};
        return *this;
    }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }
};

// An owned object that a copy copies deeply (a unique_ptr that copies its target).
template <class T>
class CopyPtr : public std::unique_ptr<T> {
public:
    CopyPtr() = default;
    CopyPtr(std::unique_ptr<T> p) : std::unique_ptr<T>(std::move(p)) {}
    CopyPtr(const CopyPtr& o) : std::unique_ptr<T>(o ? std::make_unique<T>(*o) : nullptr) {}
    CopyPtr(CopyPtr&&) noexcept = default;
    CopyPtr& operator=(const CopyPtr& o) {
        if (this != &o) this->reset(o ? new T(*o) : nullptr);
        return *this;
    }
    CopyPtr& operator=(CopyPtr&&) noexcept = default;
    CopyPtr& operator=(std::unique_ptr<T> p) {
        std::unique_ptr<T>::operator=(std::move(p));
        return *this;
    }
};
