/*
 * Serves as a test probe on a widget: the handlers append to a log owned by the test, so several
 * recorders can share one list and show the order of events between them. It can also switch its
 * widget's raycast target off for the length of a drag.
 */
#pragma once
// Notes every pointer event it receives as "<id>.<event>" in a shared list.
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler,
                        public IDropHandler {
    NW_COMPONENT(PointerRecorder)
public:
    // Not owned; it must outlive the recorder. While null, events are not logged, but the drag and
    // drop handling still runs.
    std::vector<std::string>* log = nullptr;
    std::string id = "r";
    // Like an inventory item: stop catching the pointer while dragged so drops reach what is below.
    bool passThroughWhileDragged = false;

    bool WantsUpdate() const override { return false; }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override {
        Note("begin");
        if (passThroughWhileDragged)
            if (auto* g = gameObject()->GetComponent<Graphic>()) g->raycastTarget = false;
    }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override {
        Note("end");
        if (passThroughWhileDragged)
            if (auto* g = gameObject()->GetComponent<Graphic>()) g->raycastTarget = true;
    }
    void OnDrop(PointerEventData& e) override {
        Note("drop");
        // With no dragged object to name, lastDropped keeps its earlier value.
        if (GameObject* d = e.pointerDrag.Get()) lastDropped = d->name;
    }
    std::string lastDropped;

private:
    void Note(const char* what) {
        if (log) log->push_back(id + "." + what);
    }
};
