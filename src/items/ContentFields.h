#pragma once
// Helpers for the field lists of content components: references and named enums go to a
// content visitor when there is one and degrade to the record visitor's forms otherwise
// (a placeholder for references, the integer value for enums).
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "items/ContentVisitor.h"
#include "platform/Object.h"

namespace ContentFields {

template <class T>
void Ref(FieldVisitor& v, const char* key, Handle<T>& target, ContentVisitor::Kind kind) {
    if (auto* cv = dynamic_cast<ContentVisitor*>(&v))
        cv->Reference(key, kind, [&target](Component* c) { target = Handle<T>(dynamic_cast<T*>(c)); });
    else v.ObjectReference(key);
}

template <class T>
void Refs(FieldVisitor& v, const char* key, std::vector<Handle<T>>& targets, ContentVisitor::Kind kind) {
    if (auto* cv = dynamic_cast<ContentVisitor*>(&v))
        cv->ReferenceList(key, kind, [&targets](const std::vector<Component*>& cs) {
            targets.clear();
            for (Component* c : cs) targets.emplace_back(dynamic_cast<T*>(c));
        });
    else v.ObjectReference(key);
}

template <class E, size_t N>
void Enum(FieldVisitor& v, const char* key, E& value, const char* const (&names)[N]) {
    int i = static_cast<int>(value);
    if (auto* cv = dynamic_cast<ContentVisitor*>(&v)) cv->NamedEnum(key, i, names, static_cast<int>(N));
    else v.Int(key, i, 0, static_cast<int>(N) - 1);
    value = static_cast<E>(i);
}

// The id of a definition of another content kind, kept as text (a plain string for a record
// visitor).
inline void Id(FieldVisitor& v, const char* key, std::string& value, const char* space) {
    if (auto* cv = dynamic_cast<ContentVisitor*>(&v)) cv->IdReference(key, space, value);
    else v.String(key, value);
}

// Fields a content file must give; a record visitor has nothing to check.
inline void Required(FieldVisitor& v, std::initializer_list<const char*> keys) {
    if (auto* cv = dynamic_cast<ContentVisitor*>(&v))
        for (const char* key : keys) cv->Require(key);
}

}  // namespace ContentFields
