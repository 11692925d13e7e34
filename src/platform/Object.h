#pragma once
// The base of everything that lives in a scene (game objects and components), and Handle: a weak
// reference that reads as absent once its target has been destroyed. References between scene
// objects are always Handles, so nothing can dangle and template copies can be re-pointed.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>

struct LifeToken {
    bool alive = true;
    // Moves when a pooled object is taken back: references made before then stay dead even once
    // the same object lives again as a new copy.
    uint32_t generation = 0;
};

class Object;

// What a weak reference keeps of its target: alive only while the target lives as the object it
// was when the reference was made.
class LifeRef {
public:
    LifeRef() = default;
    explicit LifeRef(const std::shared_ptr<LifeToken>& token)
        : token_(token), generation_(token ? token->generation : 0) {}
    bool Alive() const { return token_ && token_->alive && token_->generation == generation_; }
    // Set, whether or not its target still lives.
    bool Set() const { return token_ != nullptr; }
    void Reset() { token_.reset(); }

private:
    std::shared_ptr<LifeToken> token_;
    uint32_t generation_ = 0;
};

class Object {
public:
    Object() : life_(std::make_shared<LifeToken>()) {}
    // A copy is a new object with its own identity (see CloneContext::ReuseIdentity).
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() {
        if (life_) life_->alive = false;
    }

    const std::shared_ptr<LifeToken>& Life() const { return life_; }
    LifeRef Ref() const { return LifeRef(life_); }
    bool IsAlive() const { return life_->alive; }

    // Engine use: the object is being destroyed; every Handle to it now reads absent.
    void MarkDead() { life_->alive = false; }
    // Engine use: the object goes back to its pool. Every reference to it reads absent from now
    // on, also after Revive, when it lives again as a new object.
    void Retire() {
        life_->alive = false;
        ++life_->generation;
    }
    void Revive() { life_->alive = true; }
    // Engine use: hands the identity over to the copy that is about to be built in this object's
    // place (the object is destroyed right after).
    std::shared_ptr<LifeToken> GiveUpLife() { return std::move(life_); }

private:
    std::shared_ptr<LifeToken> life_;
};

// A map that keeps its first N entries in place and moves to a hash map only beyond them: a copy
// of a shot, a flash or a damage number maps a handful of objects and handles, and a copy is made
// per hit, so the common case allocates nothing; a whole scene's template still looks up fast.
template <class K, class V, size_t N>
class SmallMap {
public:
    void Set(K key, V value) {
        if (!big_.empty()) {
            big_[key] = value;
            return;
        }
        for (size_t i = 0; i < n_; ++i)
            if (items_[i].first == key) {
                items_[i].second = value;
                return;
            }
        if (n_ < N) {
            items_[n_++] = {key, value};
            return;
        }
        for (size_t i = 0; i < n_; ++i) big_.emplace(items_[i]);
        n_ = 0;
        big_[key] = value;
    }
    const V* Get(K key) const {
        if (!big_.empty()) {
            auto it = big_.find(key);
            return it == big_.end() ? nullptr : &it->second;
        }
        for (size_t i = 0; i < n_; ++i)
            if (items_[i].first == key) return &items_[i].second;
        return nullptr;
    }
    void Erase(K key) {
        if (!big_.empty()) {
            big_.erase(key);
            return;
        }
        for (size_t i = 0; i < n_; ++i)
            if (items_[i].first == key) {
                items_[i] = items_[--n_];
                return;
            }
    }
    template <class Fn>
    void ForEach(Fn&& fn) const {
        for (size_t i = 0; i < n_; ++i) fn(items_[i].first, items_[i].second);
        for (const auto& [k, v] : big_) fn(k, v);
    }
    // Hands the entries over, leaving this map empty.
    SmallMap Take() {
        SmallMap out;
        std::swap(out.items_, items_);
        std::swap(out.n_, n_);
        out.big_.swap(big_);
        return out;
    }

private:
    std::pair<K, V> items_[N]{};
    size_t n_ = 0;
    std::unordered_map<K, V> big_;
};

// While an object tree is being copied, every Handle copied is noted here; once the whole tree
// exists, handles that point into the original tree are re-pointed at the matching copy.
class CloneContext {
public:
    using RemapFn = void (*)(void* handle, const CloneContext& ctx);

    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    static CloneContext* Active() { return active_; }

    void Map(const Object* original, Object* copy) { map_.Set(original, copy); }
    Object* Find(const Object* original) const {
        Object* const* found = map_.Get(original);
        return found ? *found : nullptr;
    }
    void Note(void* handle, RemapFn fn) { handles_.Set(handle, fn); }
    void Forget(void* handle) { handles_.Erase(handle); }
    // Re-points every noted handle and stops noting.
    void Finish();

    // The next object copied under this context keeps `token` as its identity instead of making a
    // new one: a pooled object rebuilt in place stays the same allocation.
    void ReuseIdentity(std::shared_ptr<LifeToken> token) { reuse_ = std::move(token); }
    std::shared_ptr<LifeToken> TakeIdentity() { return std::move(reuse_); }

private:
    static inline thread_local CloneContext* active_ = nullptr;
    CloneContext* previous_ = nullptr;
    SmallMap<const Object*, Object*, 24> map_;
    SmallMap<void*, RemapFn, 24> handles_;
    std::shared_ptr<LifeToken> reuse_;
    bool finished_ = false;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) : ptr_(p) {
        if (p) life_ = static_cast<const Object*>(p)->Ref();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& o) : Handle(o.Get()) {}

    Handle(const Handle& o) : ptr_(o.ptr_), life_(o.life_) { NoteCopy(); }
    Handle(Handle&& o) noexcept : ptr_(o.ptr_), life_(std::move(o.life_)) {
        o.ptr_ = nullptr;
        NoteCopy();
    }
    Handle& operator=(const Handle& o) {
        ptr_ = o.ptr_;
        life_ = o.life_;
        NoteCopy();
        return *this;
    }
    Handle& operator=(Handle&& o) noexcept {
        ptr_ = o.ptr_;
        life_ = std::move(o.life_);
        o.ptr_ = nullptr;
        return *this;
    }
    ~Handle() {
        if (auto* ctx = CloneContext::Active()) ctx->Forget(this);
    }

    T* Get() const { return life_.Alive() ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }
    void Reset() {
        ptr_ = nullptr;
        life_.Reset();
    }

    template <class U>
    bool operator==(const Handle<U>& o) const {
        return static_cast<const void*>(Get()) == static_cast<const void*>(o.Get());
    }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    void NoteCopy() {
        if (ptr_)
            if (auto* ctx = CloneContext::Active()) ctx->Note(this, &Remap);
    }
    static void Remap(void* self, const CloneContext& ctx) {
        auto* h = static_cast<Handle*>(self);
        if (!h->ptr_) return;
        if (Object* copy = ctx.Find(static_cast<const Object*>(h->ptr_))) {
            if (T* t = dynamic_cast<T*>(copy)) {
                h->ptr_ = t;
                h->life_ = copy->Ref();
            }
        }
    }

    T* ptr_ = nullptr;
    LifeRef life_;
};
