/*
 * Looks up localized text and derives text ids from an item id: laser gives id_laser_name and
 * id_laser_description.
 */
#include "items/ItemText.h"

#include "core/LocalizationManager.h"
#include "platform/Engine.h"

namespace ItemText {
std::string Get(const std::string& id) {
    return LocalizationManager::GetText(id);
}
std::string NameId(const std::string& id) {
    return "id_" + id + "_name";
}
std::string DescriptionId(const std::string& id) {
    return "id_" + id + "_description";
}
void CopyIds(Engine& engine, const std::string& id) {
    DeviceServices& d = engine.Device();
    // The old clipboard text is kept in front, so several items' ids can be gathered.
    d.SetClipboard(d.GetClipboard() + NameId(id) + "\n" + DescriptionId(id) + "\n");
}
}  // namespace ItemText
