/*
 * Gives copied objects their identity and keeps clone contexts nested, re-pointing noted handles
 * at the end.
 */
#include "platform/Object.h"

Object::Object(const Object&) {
    if (CloneContext* ctx = CloneContext::Active()) life_ = ctx->TakeIdentity();
    if (life_) life_->alive = true;
    else life_ = std::make_shared<LifeToken>();
}

CloneContext::CloneContext() : previous_(active_) {
    active_ = this;
}

CloneContext::~CloneContext() {
    // Finish has already restored the previous context, so it is not restored twice.
    if (!finished_) active_ = previous_;
}

void CloneContext::Finish() {
    active_ = previous_;
    finished_ = true;
    const auto handles = handles_.Take();
    handles.ForEach([this](void* addr, RemapFn fn) { fn(addr, *this); });
}
