#pragma once
// A weak reference to an item component (a definition or a live item). It reads as absent once
// the item's object is destroyed, so lists of live items can outlive their scene safely.
#include "platform/Component.h"
#include "platform/Object.h"

class IItem;

class ItemRef {
public:
    ItemRef() = default;
    ItemRef(std::nullptr_t) {}
    ItemRef(IItem* item);

    IItem* Get() const { return component_ ? item_ : nullptr; }
    IItem* operator->() const { return Get(); }
    IItem& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    Component* GetComponent() const { return component_.Get(); }
    template <class T>
    T* As() const {
        return dynamic_cast<T*>(component_.Get());
    }
    bool operator==(const ItemRef& o) const { return Get() == o.Get(); }

private:
    Handle<Component> component_;
    IItem* item_ = nullptr;
};
