#pragma once
// The read-only item window of raids and battles, also opened by taps on currency cards.
#include "home_ui/WindowInfoItem.h"

class DragAndDropItem;

class InfoModuleUI : public WindowInfoItem {
    NW_COMPONENT(InfoModuleUI)
public:
    static inline InfoModuleUI* instance = nullptr;

    void Awake() override;
    void OnDestroy() override;
    using WindowInfoItem::OpenInfo;
    void OpenInfo(DragAndDropItem& item);
};
