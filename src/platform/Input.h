#pragma once
// Keyboard state for game code: keys held, pressed this frame and released this frame, by name
// ("W", "Space", "Escape", "F"). The platform back end and scenarios feed it.
#include <set>
#include <string>

class Input {
public:
    bool GetKey(const std::string& key) const { return held_.count(key) > 0; }
    bool GetKeyDown(const std::string& key) const { return down_.count(key) > 0; }
    bool GetKeyUp(const std::string& key) const { return up_.count(key) > 0; }
    bool anyKey() const { return !held_.empty(); }

    void PressKey(const std::string& key) {
        if (held_.insert(key).second) down_.insert(key);
    }
    void ReleaseKey(const std::string& key) {
        if (held_.erase(key)) up_.insert(key);
    }
    // Forgets this frame's transitions; called by the engine at the end of every frame.
    virtual void EndFrame() {
        down_.clear();
        up_.clear();
    }
    virtual ~Input() = default;

private:
    std::set<std::string> held_, down_, up_;
};
