#include "platform/Object.h"

CloneContext::CloneContext() : previous_(active_) {
    active_ = this;
}

CloneContext::~CloneContext() {
    if (!finished_) active_ = previous_;
}

void CloneContext::Finish() {
    active_ = previous_;
    finished_ = true;
    auto handles = std::move(handles_);
    for (auto& [addr, fn] : handles) fn(addr, *this);
}
