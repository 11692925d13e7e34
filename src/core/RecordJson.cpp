/*
 * Turns records into JSON and back by letting small visitors walk the field list that each record
 * declares. Writing runs JsonWriter over the record and dumps the result. Reading first replaces
 * numbers too large for a float, then parses, then runs a JsonReader for each nested object,
 * passing the first error up to the caller. Clamper walks the same fields without any JSON.
 * Writer, reader and clamper all apply the ranges given by the field list, so a range is changed
 * there and not here.
 */
#include "core/RecordJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/SaveJson.h"

namespace {
// The value arrives as 64 bits and is clamped before the cast, so the narrowing cannot wrap
// around.
int ClampInt(int64_t v, int min, int max) {
    return static_cast<int>(std::clamp<int64_t>(v, min, max));
}

// NaN has no place in a saved value: it becomes the bottom of the range.
float ClampFloat(double v, float min, float max) {
    if (std::isnan(v)) return min;
    return static_cast<float>(std::clamp<double>(v, min, max));
}

// Builds the JSON object of a record as its fields are visited.
class JsonWriter : public FieldVisitor {
public:
    // The target becomes an object at once, so a record that visits no fields is written as {} and
    // not as null. Only a reference is kept, so the target must outlive the writer.
    explicit JsonWriter(SaveJson& out) : out_(out) { out_ = SaveJson::object(); }

    static SaveJson Of(RecordRef r) {
        SaveJson j;
        JsonWriter w(j);
        r.Visit(w);
        return j;
    }

    // RecordJson::ToJson passes const records through a const_cast, so the writer must only read
    // through these references. The clamped number goes into the JSON while the record keeps its
    // own value.
    void Int(const char* key, int& value, int min, int max) override { out_[key] = std::clamp(value, min, max); }
    void Float(const char* key, float& value, float min, float max) override {
        out_[key] = ClampFloat(value, min, max);
    }
    void Bool(const char* key, bool& value) override { out_[key] = value; }
    void String(const char* key, std::string& value) override { out_[key] = value; }
    void Floats(const char* key, float* values, size_t count, float min, float max) override {
        SaveJson a = SaveJson::array();
        for (size_t i = 0; i < count; ++i) a.push_back(ClampFloat(values[i], min, max));
        out_[key] = std::move(a);
    }
    void IntList(const char* key, std::vector<int>& values, int min, int max) override {
        SaveJson a = SaveJson::array();
        for (int v : values) a.push_back(std::clamp(v, min, max));
        out_[key] = std::move(a);
    }
    void FloatList(const char* key, std::vector<float>& values, float min, float max) override {
        // An empty vector may give a null pointer here, which is fine because the loop in Floats
        // then runs zero times.
        Floats(key, values.data(), values.size(), min, max);
    }
    void StringList(const char* key, std::vector<std::string>& values) override {
        SaveJson a = SaveJson::array();
        for (const std::string& v : values) a.push_back(v);
        out_[key] = std::move(a);
    }
    void Record(const char* key, RecordRef record) override { out_[key] = Of(record); }
    void OptionalRecord(const char* key, OptionalRecordRef record) override {
        // An absent nested record is written as null and reads back as absent.
        out_[key] = record.has(record.holder) ? Of(record.get(record.holder)) : SaveJson(nullptr);
    }
    void List(const char* key, RecordListRef list) override {
        SaveJson a = SaveJson::array();
        const size_t n = list.size(list.list);
        // Elements are reached by index through the type-erased list, and each is built by a fresh
        // writer into its own object.
        for (size_t i = 0; i < n; ++i) a.push_back(Of(list.at(list.list, i)));
        out_[key] = std::move(a);
    }
    // The fixed object holds the key's place in the output; the reader and the clamper skip object
    // references.
    void ObjectReference(const char* key) override { out_[key] = SaveJson{{"instanceID", 0}}; }

private:
    SaveJson& out_;
};

// Fills a record from one JSON object; stops at the first value of the wrong type and remembers
// where it was.
class JsonReader : public FieldVisitor {
public:
    JsonReader(const SaveJson& object, std::string path) : obj_(object), path_(std::move(path)) {}
    // Once this turns false, Find answers null for every later key, so the rest of the visit
    // changes nothing and the first error is the one reported.
    bool ok = true;
    std::string error;

    void Int(const char* key, int& value, int min, int max) override {
        const SaveJson* j = Find(key);
        if (!j) return;
        if (!ReadInt(*j, value, min, max)) Fail(key, "an integer");
    }
    void Float(const char* key, float& value, float min, float max) override {
        const SaveJson* j = Find(key);
        if (!j) return;
        if (j->is_number()) value = ClampFloat(j->get<double>(), min, max);
        else Fail(key, "a number");
    }
    void Bool(const char* key, bool& value) override {
        const SaveJson* j = Find(key);
        if (!j) return;
        if (j->is_boolean()) value = j->get<bool>();
        else Fail(key, "true or false");
    }
    void String(const char* key, std::string& value) override {
        const SaveJson* j = Find(key);
        if (!j) return;
        // A null is accepted as an empty string, while a number or any other type is an error.
        if (j->is_string()) value = j->get<std::string>();
        else if (j->is_null()) value.clear();
        else Fail(key, "a string");
    }
    void Floats(const char* key, float* values, size_t count, float min, float max) override {
        const SaveJson* j = Find(key);
        if (!j) return;
        // A null is an error here, unlike in the vector lists below, where it empties the field.
        if (!j->is_array()) return Fail(key, "an array of numbers");
        // Extra elements are ignored, missing ones keep their value.
        for (size_t i = 0; i < j->size(); ++i) {
            const SaveJson& e = (*j)[i];
            // Elements past `count` are still checked for type, so a string in an ignored position
            // fails the read. Values stored before the bad element stay in the field.
            if (!e.is_number()) return Fail(key, "an array of numbers");
            if (i < count) values[i] = ClampFloat(e.get<double>(), min, max);
        }
    }
    void IntList(const char* key, std::vector<int>& values, int min, int max) override {
        const SaveJson* j = Find(key);
        if (!j) return;
        if (j->is_null()) return values.clear();
        if (!j->is_array()) return Fail(key, "an array of integers");
        // The numbers are collected aside and moved in at the end, so a wrong element leaves the
        // old list untouched.
        std::vector<int> out(j->size());
        for (size_t i = 0; i < j->size(); ++i)
            if (!ReadInt((*j)[i], out[i], min, max)) return Fail(key, "an array of integers");
        values = std::move(out);
    }
    void FloatList(const char* key, std::vector<float>& values, float min, float max) override {
        const SaveJson* j = Find(key);
        if (!j) return;
        if (j->is_null()) return values.clear();
        if (!j->is_array()) return Fail(key, "an array of numbers");
        std::vector<float> out(j->size());
        for (size_t i = 0; i < j->size(); ++i) {
            if (!(*j)[i].is_number()) return Fail(key, "an array of numbers");
            out[i] = ClampFloat((*j)[i].get<double>(), min, max);
        }
        values = std::move(out);
    }
    void StringList(const char* key, std::vector<std::string>& values) override {
        const SaveJson* j = Find(key);
        if (!j) return;
        if (j->is_null()) return values.clear();
        if (!j->is_array()) return Fail(key, "an array of strings");
        std::vector<std::string> out(j->size());
        for (size_t i = 0; i < j->size(); ++i) {
            if (!(*j)[i].is_string()) return Fail(key, "an array of strings");
            out[i] = (*j)[i].get<std::string>();
        }
        values = std::move(out);
    }
    void Record(const char* key, RecordRef record) override {
        const SaveJson* j = Find(key);
        // A null counts as missing here: the nested record keeps its current values. An optional
        // record is reset by null instead.
        if (!j || j->is_null()) return;
        ReadNested(*j, record, Path(key));
    }
    void OptionalRecord(const char* key, OptionalRecordRef record) override {
        const SaveJson* j = Find(key);
        if (!j) return;
        if (j->is_null()) record.reset(record.holder);
        else ReadNested(*j, record.get(record.holder), Path(key));
    }
    void List(const char* key, RecordListRef list) override {
        const SaveJson* j = Find(key);
        if (!j) return;
        // Emptying the list first makes the elements start afresh. Otherwise a key missing from
        // the file would leave an old element's value in place.
        list.resize(list.list, 0);
        if (j->is_null()) return;
        if (!j->is_array()) return Fail(key, "an array of objects");
        list.resize(list.list, j->size());
        // The loop ends at the first bad element; the ones after it stay in the list unfilled.
        for (size_t i = 0; i < j->size() && ok; ++i)
            ReadNested((*j)[i], list.at(list.list, i), Path(key) + "[" + std::to_string(i) + "]");
    }
    void ObjectReference(const char*) override {}

    // Reads one object with a reader of its own, which holds the full path so far. An error deep
    // inside therefore already names its place, such as "ships[2].level", and is only moved upward
    // at each level.
    void ReadNested(const SaveJson& j, RecordRef record, const std::string& path) {
        if (!ok) return;
        if (!j.is_object()) {
            ok = false;
            error = (path.empty() ? std::string("the record") : path) + ": expected an object";
            return;
        }
        JsonReader inner(j, path);
        record.Visit(inner);
        if (!inner.ok) {
            ok = false;
            error = std::move(inner.error);
        }
    }

private:
    // Takes any JSON number with a whole value and clamps it to the range; `value` is left alone
    // when the result is false.
    static bool ReadInt(const SaveJson& j, int& value, int min, int max) {
        // The unsigned test must come first, because the library's is_number_integer is also true
        // for unsigned values, and those may not fit in int64_t.
        if (j.is_number_unsigned()) {
            // Capping at INT64_MAX before the cast keeps a huge count from turning negative and
            // being clamped to the wrong end of the range.
            value = ClampInt(static_cast<int64_t>(std::min<uint64_t>(j.get<uint64_t>(), INT64_MAX)), min, max);
            return true;
        }
        if (j.is_number_integer()) {
            value = ClampInt(j.get<int64_t>(), min, max);
            return true;
        }
        // An integer too long for 64 bits arrives as a float; a whole one is still a count.
        if (j.is_number_float()) {
            const double d = j.get<double>();
            // So 3.0 is accepted as 3 and 2.5 is refused. Infinity equals its own floor, so it
            // needs the separate finite test.
            if (std::isfinite(d) && std::floor(d) == d) {
                // Clamping happens while the value is still a double, since casting one beyond
                // int's range is undefined.
                value = static_cast<int>(std::clamp<double>(d, min, max));
                return true;
            }
        }
        return false;
    }
    const SaveJson* Find(const char* key) const {
        if (!ok) return nullptr;
        auto it = obj_.find(key);
        return it == obj_.end() ? nullptr : &*it;
    }
    std::string Path(const char* key) const { return path_.empty() ? std::string(key) : path_ + "." + key; }
    void Fail(const char* key, const char* expected) {
        ok = false;
        error = Path(key) + ": expected " + expected;
    }
    // Held by reference, so the JSON value must stay alive and unchanged while the reader works.
    const SaveJson& obj_;
    std::string path_;
};

// The reader's numbers are single-precision floats, and the JSON parser refuses a whole text for
// one number it cannot hold. A file may hold such a number in a key no record reads (ignored) or
// in a field (clamped to its range anyway), so those numbers are pulled to the largest float
// before parsing. Returns the length of the number token at `i`, 0 when there is none.
size_t NumberLength(std::string_view s, size_t i) {
    size_t j = i;
    // Moves `j` past a run of digits and returns how many there were.
    auto digits = [&] {
        const size_t from = j;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
        return j - from;
    };
    if (j < s.size() && s[j] == '-') ++j;
    // A minus sign with no digit after it is not a number, so the scan in TameHugeNumbers just
    // moves on.
    if (digits() == 0) return 0;
    if (j < s.size() && s[j] == '.') {
        ++j;
        // The digit counts after the point and the exponent sign are not checked; text such as
        // "1." still gets a length, and the JSON parser judges its syntax.
        digits();
    }
    if (j < s.size() && (s[j] == 'e' || s[j] == 'E')) {
        ++j;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        digits();
    }
    return j - i;
}

// True when the number's magnitude is past the largest float (not when it is merely tiny).
bool TooLargeForFloat(std::string_view token) {
    double v = 0;
    auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), v);
    // The token fits a double, so a plain comparison decides: 1e39 is too large, 1e38 is not.
    if (ec == std::errc()) return std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max());
    if (ec != std::errc::result_out_of_range) return false;
    // Out of the double's range: large when the decimal point sits to the right of the first digit.
    size_t k = token[0] == '-' ? 1 : 0;
    // Counts the digits before the decimal point without leading zeros, then adds the exponent.
    // For "1e400" that is 1 + 400 = 401, so large; for "1e-400" it is 1 - 400 = -399, so merely
    // tiny.
    long long magnitude = 0;
    bool leading = true;
    for (; k < token.size() && token[k] != 'e' && token[k] != 'E'; ++k) {
        if (token[k] == '.') break;
        if (leading && token[k] == '0') continue;
        leading = false;
        ++magnitude;
    }
    const size_t e = token.find_first_of("eE");
    if (e != std::string_view::npos) {
        long long exponent = 0;
        const char* from = token.data() + e + 1;
        // std::from_chars accepts a minus sign but not a plus, so the plus is stepped over first.
        if (*from == '+') ++from;
        std::from_chars(from, token.data() + token.size(), exponent);
        magnitude += exponent;
    }
    return magnitude > 0;
}

// Scans the raw text once and replaces only oversized numbers outside strings. `copied` marks
// where the text not yet moved to `out` begins. In {"a":1e99} the number starts at 5 and is 4
// long: the first five characters are copied, the replacement follows, and `copied` becomes 9,
// leaving the closing brace for the final append.
std::string TameHugeNumbers(std::string_view text) {
    std::string out;
    bool changed = false;
    bool inString = false;
    size_t copied = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and digits inside strings stay as they are.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
            continue;
        }
        if (c != '-' && (c < '0' || c > '9')) continue;
        const size_t n = NumberLength(text, i);
        if (n == 0) continue;
        if (TooLargeForFloat(text.substr(i, n))) {
            out.append(text.substr(copied, i - copied));
            out += text[i] == '-' ? "-3.4028234e38" : "3.4028234e38";
            copied = i + n;
            changed = true;
        }
        // The loop adds one more, which puts the scan on the first character after the number.
        i += n - 1;
    }
    if (!changed) return std::string(text);
    out.append(text.substr(copied));
    return out;
}

// Clamps the numbers of a record in place. It holds no state, so the same visitor can be passed on
// into nested records and list elements.
class Clamper : public FieldVisitor {
public:
    void Int(const char*, int& value, int min, int max) override { value = std::clamp(value, min, max); }
    void Float(const char*, float& value, float min, float max) override { value = ClampFloat(value, min, max); }
    void Bool(const char*, bool&) override {}
    void String(const char*, std::string&) override {}
    void Floats(const char*, float* values, size_t count, float min, float max) override {
        for (size_t i = 0; i < count; ++i) values[i] = ClampFloat(values[i], min, max);
    }
    void IntList(const char*, std::vector<int>& values, int min, int max) override {
        for (int& v : values) v = std::clamp(v, min, max);
    }
    void FloatList(const char*, std::vector<float>& values, float min, float max) override {
        for (float& v : values) v = ClampFloat(v, min, max);
    }
    void StringList(const char*, std::vector<std::string>&) override {}
    void Record(const char*, RecordRef record) override { record.Visit(*this); }
    void OptionalRecord(const char*, OptionalRecordRef record) override {
        // An absent record is skipped, so `get` is called only when there is something to clamp.
        if (record.has(record.holder)) record.get(record.holder).Visit(*this);
    }
    void List(const char*, RecordListRef list) override {
        for (size_t i = 0, n = list.size(list.list); i < n; ++i) list.at(list.list, i).Visit(*this);
    }
    void ObjectReference(const char*) override {}
};
}  // namespace

SaveJson SaveJsonIO::ToJson(RecordRef record) {
    return JsonWriter::Of(record);
}

bool SaveJsonIO::FromJson(const SaveJson& json, RecordRef record, std::string* error) {
    // This outer reader visits no fields itself. It only carries the result, while ReadNested
    // checks that the root is an object and creates the reader that does the visiting.
    JsonReader reader(json, "");
    reader.ReadNested(json, record, "");
    if (!reader.ok && error) *error = reader.error;
    return reader.ok;
}

std::string SaveJsonIO::Dump(const SaveJson& json) {
    return json.dump(-1, ' ', false, SaveJson::error_handler_t::replace);
}

std::string RecordJson::Write(RecordRef record) {
    return SaveJsonIO::Dump(SaveJsonIO::ToJson(record));
}

SaveJson SaveJsonIO::Parse(std::string_view text) {
    const std::string tamed = TameHugeNumbers(text);
    // With exceptions off, malformed text comes back as a discarded value, which callers must test
    // for, as Read does, before using it.
    return SaveJson::parse(tamed.begin(), tamed.end(), nullptr, /*allow_exceptions=*/false);
}

bool RecordJson::Read(std::string_view text, RecordRef record, std::string* error) {
    SaveJson root = SaveJsonIO::Parse(text);
    if (root.is_discarded()) {
        if (error) *error = "not JSON text";
        return false;
    }
    return SaveJsonIO::FromJson(root, record, error);
}

void RecordJson::Clamp(RecordRef record) {
    Clamper c;
    record.Visit(c);
}
