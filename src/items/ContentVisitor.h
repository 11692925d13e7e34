#pragma once
// The field kinds that content templates have and saved records do not: references to other
// catalog definitions (by id) and enums written by member name. A content reader implements
// them; component field lists reach them through ContentFields, so the same list still works
// with a plain record visitor.
#include <functional>
#include <string>
#include <vector>

#include "core/FieldVisitor.h"

class Component;

class ContentVisitor : public FieldVisitor {
public:
    // The catalogs a reference can point into.
    enum class Kind { Currency, Module, Box, Perk, Ship, Reward };
    static const char* KindName(Kind kind);

    // `key` holds the id of a definition of `kind`. Once every file has been read, `assign`
    // receives that definition's component; a dangling id is reported and `assign` never runs.
    virtual void Reference(const char* key, Kind kind, std::function<void(Component*)> assign) = 0;
    // `key` holds a list of ids; `assign` receives the definitions in list order.
    virtual void ReferenceList(const char* key, Kind kind,
                               std::function<void(const std::vector<Component*>&)> assign) = 0;
    // An enum written as one of `names` (its members in value order) or as its integer value.
    virtual void NamedEnum(const char* key, int& value, const char* const* names, int count) = 0;
    // `key` holds the id of something of another content kind, named by `space` ("enemy", "sky",
    // "battle scene", "drop table", ...; see ContentIndex). The text is kept as it is; whether
    // such an id exists is checked once every kind has been read.
    virtual void IdReference(const char* key, const char* space, std::string& value) = 0;
    // The file must give `key` (in the object being read); its absence is reported.
    virtual void Require(const char* key) = 0;
};
