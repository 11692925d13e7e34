/*
 * The last window to awake becomes the shared instance.
 */
#include "home_ui/InfoModuleUI.h"

#include "home_ui/DragAndDropItem.h"

void InfoModuleUI::Awake() {
    isInfo = true;
    instance = this;
}

void InfoModuleUI::OnDestroy() {
    // A newer window's registration must survive this one's destruction.
    if (instance == this) instance = nullptr;
}

void InfoModuleUI::OpenInfo(DragAndDropItem& item) {
    OpenInfo(item.itemRef());
}
