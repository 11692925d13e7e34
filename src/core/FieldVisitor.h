#pragma once
// The one description of a record's fields: a record (or a configured component template) lists
// its fields, in file key order, to a FieldVisitor. The same list drives JSON writing, reading
// with range checks, deep copies and clamping, so a field added once is saved, loaded, copied and
// checked everywhere. A type takes part by having `void Fields(FieldVisitor&)`.
#include <array>
#include <cfloat>
#include <climits>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class FieldVisitor;

// A record of any type seen through its field list.
struct RecordRef {
    void* record = nullptr;
    void (*visit)(void* record, FieldVisitor& v) = nullptr;

    void Visit(FieldVisitor& v) const { visit(record, v); }
};

template <class R>
RecordRef MakeRecordRef(R& record) {
    return RecordRef{&record, [](void* p, FieldVisitor& v) { static_cast<R*>(p)->Fields(v); }};
}

// A list of records of one type, resizable without knowing the type.
struct RecordListRef {
    void* list = nullptr;
    size_t (*size)(void* list) = nullptr;
    void (*resize)(void* list, size_t n) = nullptr;
    RecordRef (*at)(void* list, size_t i) = nullptr;
};

// A nested record that may be absent.
struct OptionalRecordRef {
    void* holder = nullptr;
    bool (*has)(void* holder) = nullptr;
    RecordRef (*get)(void* holder) = nullptr;  // creates a default record when absent
    void (*reset)(void* holder) = nullptr;
};

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Int(const char* key, int& value, int min, int max) = 0;
    virtual void Float(const char* key, float& value, float min, float max) = 0;
    virtual void Bool(const char* key, bool& value) = 0;
    virtual void String(const char* key, std::string& value) = 0;
    // A fixed-size array of floats.
    virtual void Floats(const char* key, float* values, size_t count, float min, float max) = 0;
    // Lists of plain values, any length.
    virtual void IntList(const char* key, std::vector<int>& values, int min, int max) = 0;
    virtual void FloatList(const char* key, std::vector<float>& values, float min, float max) = 0;
    virtual void StringList(const char* key, std::vector<std::string>& values) = 0;
    virtual void Record(const char* key, RecordRef record) = 0;
    virtual void OptionalRecord(const char* key, OptionalRecordRef record) = 0;
    virtual void List(const char* key, RecordListRef list) = 0;
    // A reference to a scene object: written in a fixed placeholder form, never read back.
    virtual void ObjectReference(const char* key) = 0;

    // Unbounded forms for configured values that have no natural range.
    void Int(const char* key, int& value) { Int(key, value, INT_MIN, INT_MAX); }
    void Float(const char* key, float& value) { Float(key, value, -FLT_MAX, FLT_MAX); }

    // Enums are stored as their integer values and kept inside their declared range.
    template <class E>
    void Enum(const char* key, E& value, E min, E max) {
        int v = static_cast<int>(value);
        Int(key, v, static_cast<int>(min), static_cast<int>(max));
        value = static_cast<E>(v);
    }
    template <size_t N>
    void Floats(const char* key, std::array<float, N>& values, float min, float max) {
        Floats(key, values.data(), N, min, max);
    }
    template <class R>
    void Record(const char* key, R& record) {
        Record(key, MakeRecordRef(record));
    }
    template <class R>
    void Optional(const char* key, std::optional<R>& record) {
        OptionalRecord(key, OptionalRecordRef{
                                &record,
                                [](void* h) { return static_cast<std::optional<R>*>(h)->has_value(); },
                                [](void* h) {
                                    auto* o = static_cast<std::optional<R>*>(h);
                                    if (!o->has_value()) o->emplace();
                                    return MakeRecordRef(**o);
                                },
                                [](void* h) { static_cast<std::optional<R>*>(h)->reset(); },
                            });
    }
    template <class R>
    void List(const char* key, std::vector<R>& list) {
        List(key, RecordListRef{
                      &list,
                      [](void* l) { return static_cast<std::vector<R>*>(l)->size(); },
                      [](void* l, size_t n) { static_cast<std::vector<R>*>(l)->resize(n); },
                      [](void* l, size_t i) { return MakeRecordRef((*static_cast<std::vector<R>*>(l))[i]); },
                  });
    }
};

// Bounds shared by the records: large enough for any honest save, small enough that sums of a
// few of them still fit in an int.
namespace SaveLimits {
constexpr int kMaxCount = 1'000'000'000;
constexpr int kMaxLevel = 100'000;
constexpr int kMaxId = 1'000'000;
constexpr float kMaxCoordinate = 1.0e6f;
}  // namespace SaveLimits
