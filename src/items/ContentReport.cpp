/*
 * Collects problems in the order they are reported and renders them as text. The suppressed places
 * are consulted as each error arrives, so Suppress affects only errors reported after it.
 */
#include "items/ContentReport.h"

void ContentReport::Error(std::string file, std::string field, std::string message) {
    for (const auto& [f, at] : suppressed_) {
        if (f != file || field.compare(0, at.size(), at) != 0) continue;
        // The match must end at a path boundary: suppressing "list" also drops "list[1]" and
        // "list.id", but "listing" is still reported.
        if (field.size() == at.size() || field[at.size()] == '.' || field[at.size()] == '[') return;
    }
    issues_.push_back({std::move(file), std::move(field), std::move(message)});
}

std::string ContentReport::Text() const {
    std::string out;
    for (const Issue& i : issues_) {
        out += i.file;
        if (!i.field.empty()) out += ": " + i.field;
        out += ": " + i.message + "\n";
    }
    return out;
}

bool ContentReport::Has(const std::string& file, const std::string& field) const {
    for (const Issue& i : issues_)
        if (i.file == file && i.field == field) return true;
    return false;
}

bool ContentReport::Contains(const std::string& fragment) const {
    return Text().find(fragment) != std::string::npos;
}

void ContentReport::Suppress(std::string file, std::string field) {
    suppressed_.emplace_back(std::move(file), std::move(field));
}
