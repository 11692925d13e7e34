#pragma once
// The record serializer: a saved record as compact JSON, keys in field order, enums as integers,
// floats in their shortest round-trip form. Reading ignores unknown keys, rejects a value of the
// wrong type and clamps numbers into each field's range, so nothing read can overflow later.
#include <optional>
#include <string>
#include <string_view>

#include "core/FieldVisitor.h"

class RecordJson {
public:
    static std::string Write(RecordRef record);
    // Fills `record` from a JSON object. False when the text is not a JSON object or a field holds
    // a value of the wrong type (`error` then says where); `record` may then be partly filled and
    // should be dropped.
    static bool Read(std::string_view text, RecordRef record, std::string* error = nullptr);
    // Pulls every number of the record (nested records included) into its field's range.
    static void Clamp(RecordRef record);

    template <class R>
    static std::string ToJson(const R& record) {
        return Write(MakeRecordRef(const_cast<R&>(record)));
    }
    // No record for an empty text or one that does not hold a record of this shape.
    template <class R>
    static std::optional<R> FromJson(std::string_view text) {
        if (text.empty()) return std::nullopt;
        R record{};
        if (!Read(text, MakeRecordRef(record))) return std::nullopt;
        return record;
    }
};
