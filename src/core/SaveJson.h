#pragma once
// The JSON value type of save files and content, and the bridge between it and any type with a
// field list. Heavy (pulls in nlohmann/json): include it only from .cpp files that parse or build
// JSON; everything else goes through RecordJson's text interface.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/FieldVisitor.h"

// Keys keep their insertion order (the field order); floats are single precision so that 0.1f is
// written as 0.1, the shortest text that reads back as the same float.
using SaveJson =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

namespace SaveJsonIO {
// The JSON object of a record, keys in field order, numbers pulled into their field's range.
SaveJson ToJson(RecordRef record);
// Fills `record` from a JSON object. A key the record lacks is ignored; a field whose key is
// missing keeps its current value; numbers are clamped into their field's range. False when the
// value is not an object or a field holds a value of the wrong type; `error` (if given) then
// names the field ("ships[2].level") and what was expected, and `record` may be partly filled.
bool FromJson(const SaveJson& json, RecordRef record, std::string* error = nullptr);
// The JSON value of a text (discarded when it is not JSON). A number too large for the float
// type reads as the largest float of its sign instead of failing the whole text.
SaveJson Parse(std::string_view text);
// Compact text: no white space, invalid UTF-8 in strings replaced, never throws.
std::string Dump(const SaveJson& json);
}  // namespace SaveJsonIO
