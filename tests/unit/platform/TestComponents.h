#pragma once
// Small components shared by the engine tests: they record what the engine calls on them.
#include <string>
#include <vector>

#include "platform/Engine.h"

struct Trace {
    std::vector<std::string> events;
    void Add(const std::string& e) { events.push_back(e); }
    bool Has(const std::string& e) const {
        for (auto& x : events)
            if (x == e) return true;
        return false;
    }
};

class Recorder : public Component {
    NW_COMPONENT(Recorder)
public:
    Trace* trace = nullptr;
    std::string id = "r";
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) {
        if (trace) trace->Add(id + "." + what);
    }
};

// Holds references to other objects, to check how copies re-point them.
class Linker : public Component {
    NW_COMPONENT(Linker)
public:
    Handle<GameObject> other;
    Handle<Recorder> recorder;
    std::vector<Handle<Transform>> list;
};
