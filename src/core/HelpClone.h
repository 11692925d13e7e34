#pragma once
// Deep copies of saved records made through the record serializer, so a copy never shares a
// nested list or record with its source (catalog records reach saved state only this way).
#include <utility>
#include <vector>

#include "core/FieldVisitor.h"
#include "core/RecordJson.h"

class HelpClone {
public:
    // Lets a list travel as the single field of a record.
    template <class T>
    struct Wrapper {
        std::vector<T> Items;
        void Fields(FieldVisitor& v) { v.List("Items", Items); }
    };

    template <class T>
    static T Clone(const T& source) {
        std::optional<T> copy = RecordJson::FromJson<T>(RecordJson::ToJson(source));
        return copy ? std::move(*copy) : T{};
    }

    template <class T>
    static std::vector<T> CloneList(const std::vector<T>& source) {
        Wrapper<T> wrapper;
        wrapper.Items = source;
        std::optional<Wrapper<T>> copy = RecordJson::FromJson<Wrapper<T>>(RecordJson::ToJson(wrapper));
        return copy ? std::move(copy->Items) : std::vector<T>{};
    }
};
