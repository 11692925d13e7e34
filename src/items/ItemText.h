#pragma once
// Text look-ups and the authoring clipboard helper shared by every item kind.
#include <string>

class Engine;

namespace ItemText {
// The text of an id in the current language, or the id itself when there is none.
std::string Get(const std::string& id);
std::string NameId(const std::string& id);
std::string DescriptionId(const std::string& id);
// Appends the name and description ids of `id`, each followed by a newline, to the clipboard.
void CopyIds(Engine& engine, const std::string& id);
}  // namespace ItemText
