/*
 * Reads JSON text into records and reports what does not fit. ParseObject turns the text into a
 * tree; Visitor then walks it as the record's field list calls back with each key, its target and
 * its limits. Good values go straight into the record, while a bad one is reported with its path
 * and leaves the target as it was. References cannot be settled while files are still loading, so
 * they queue up in the visitor across Read calls, until ResolveReferences and CheckIds empty the
 * queues.
 */
#include "items/ContentReader.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

using Json = nlohmann::json;

namespace {
// Wording for the "got ..." part of errors. Whole numbers are tested before is_number, which is
// true for them as well and would hide the difference.
std::string TypeOf(const Json& j) {
    if (j.is_null()) return "null";
    if (j.is_boolean()) return "a boolean";
    if (j.is_number_integer() || j.is_number_unsigned()) return "a whole number";
    if (j.is_number()) return "a number";
    if (j.is_string()) return "a string";
    if (j.is_array()) return "a list";
    return "an object";
}
// Looks at the first letter alone, lower case: "item" gives "an ", "currency" gives "a ", and so
// does an empty noun.
std::string Article(const std::string& noun) {
    return !noun.empty() && std::string("aeiou").find(noun[0]) != std::string::npos ? "an " : "a ";
}
// %g keeps the message short: 0.5 prints as "0.5", while a limit of 1000000 prints as "1e+06".
std::string Num(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}
}  // namespace

// Does the walking for ContentReader. One instance serves all files of a reader, so that
// references from many files end up in the same queues.
class ContentReader::Visitor : public ContentVisitor {
public:
    // A reference waiting for its target. Exactly one of the two callbacks is set, "one" by
    // Reference and "many" by ReferenceList, and ResolveReferences tells the two apart by that.
    // The file name and path are copies, since the visitor has moved on to other files by then.
    struct Pending {
        std::string file, field;
        Kind kind;
        std::vector<std::string> ids;
        std::function<void(Component*)> one;
        std::function<void(const std::vector<Component*>&)> many;
    };
    // An id that is only checked for existence; its text is already stored in the record, so there
    // is no callback. "space" is the name the id must be listed under in the index, such as
    // "weapon".
    struct PendingId {
        std::string file, field, space, id;
    };

    explicit Visitor(ContentReport& report) : report_(report) {}

    // Set by Read before each walk; errors and queued entries take their file name from here.
    std::string file;
    std::vector<Pending> pending;
    std::vector<PendingId> pendingIds;

    // Reads one object, the root or a nested one, by pushing a frame for it and letting the record
    // ask for its keys. Keys that nobody asked for and that are not in skip are reported, so a
    // misspelled name does not pass unnoticed.
    void VisitObject(const Json& obj, const std::string& path, RecordRef record, const std::vector<std::string>& skip) {
        Frame f{&obj, path, {}};
        for (const std::string& k : skip) f.used.insert(k);
        frames_.push_back(std::move(f));
        record.Visit(*this);
        // The frame is fetched again from the stack, because nested objects push frames during
        // Visit and the vector may have moved.
        Frame done = std::move(frames_.back());
        frames_.pop_back();
        for (auto it = obj.begin(); it != obj.end(); ++it)
            if (!done.used.count(it.key())) report_.Error(file, Join(path, it.key()), "unknown field");
    }

    // Pattern shared by the value readers: a missing key leaves the default without an error, and
    // a wrong type or range is reported and leaves it too. Here 5 is accepted, but 5.0 is not, as
    // it parses as a floating-point number.
    void Int(const char* key, int& value, int min, int max) override {
        const Json* j = Take(key);
        if (!j) return;
        if (!(j->is_number_integer() || j->is_number_unsigned())) {
            Expected(key, "a whole number from " + std::to_string(min) + " to " + std::to_string(max), *j);
            return;
        }
        // An unsigned value past the range of long long could turn negative in the conversion.
        // Capping it at 2^62 keeps it positive and above any int limit, so the check below refuses
        // it.
        const long long v =
            j->is_number_unsigned()
                ? static_cast<long long>(std::min<unsigned long long>(j->get<unsigned long long>(), 1ull << 62))
                : j->get<long long>();
        if (v < min || v > max) {
            report_.Error(file, Path(key),
                          "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                              ", got " + std::to_string(v));
            return;
        }
        value = static_cast<int>(v);
    }

    // Whole numbers are fine here, so 3 works as well as 3.0. The range is tested on the double,
    // before the value is narrowed to float.
    void Float(const char* key, float& value, float min, float max) override {
        const Json* j = Take(key);
        if (!j) return;
        if (!j->is_number()) {
            Expected(key, "a number from " + Num(min) + " to " + Num(max), *j);
            return;
        }
        const double v = j->get<double>();
        if (!(v >= min && v <= max)) {
            report_.Error(file, Path(key),
                          "expected a number from " + Num(min) + " to " + Num(max) + ", got " + Num(v));
            return;
        }
        value = static_cast<float>(v);
    }

    void Bool(const char* key, bool& value) override {
        const Json* j = Take(key);
        if (!j) return;
        if (!j->is_boolean()) return Expected(key, "true or false", *j);
        value = j->get<bool>();
    }

    void String(const char* key, std::string& value) override {
        const Json* j = Take(key);
        if (!j) return;
        if (!j->is_string()) return Expected(key, "a string", *j);
        value = j->get<std::string>();
    }

    // For fixed-size groups: the list must have exactly count entries, so two numbers for a count
    // of three are refused as a whole.
    void Floats(const char* key, float* values, size_t count, float min, float max) override {
        const Json* j = Take(key);
        if (!j) return;
        const std::string want = "a list of " + std::to_string(count) + " numbers";
        if (!j->is_array() || j->size() != count) return Expected(key, want, *j);
        // All entries are checked before the first is written, so a bad third number cannot leave
        // the first two already changed.
        for (size_t i = 0; i < count; ++i) {
            const Json& e = (*j)[i];
            if (!e.is_number() || !(e.get<double>() >= min && e.get<double>() <= max)) {
                report_.Error(file, Path(key) + "[" + std::to_string(i) + "]",
                              "expected a number from " + Num(min) + " to " + Num(max));
                return;
            }
        }
        for (size_t i = 0; i < count; ++i) values[i] = static_cast<float>((*j)[i].get<double>());
    }

    void Record(const char* key, RecordRef record) override {
        const Json* j = Take(key);
        if (!j) return;
        if (!j->is_object()) return Expected(key, "an object", *j);
        VisitObject(*j, Path(key), record, {});
    }

    // Tells three cases apart: a missing key leaves the holder alone, null resets it, and an
    // object is read into the record that get returns.
    void OptionalRecord(const char* key, OptionalRecordRef record) override {
        const Json* j = Take(key);
        if (!j) return;
        if (j->is_null()) {
            record.reset(record.holder);
            return;
        }
        if (!j->is_object()) return Expected(key, "an object or null", *j);
        VisitObject(*j, Path(key), record.get(record.holder), {});
    }

    // The target takes the length of the JSON list, so an empty list empties it.
    void List(const char* key, RecordListRef list) override {
        const Json* j = Take(key);
        if (!j) return;
        if (!j->is_array()) return Expected(key, "a list of objects", *j);
        // Resize once, so the records keep their addresses while references into them wait.
        list.resize(list.list, j->size());
        const std::string base = Path(key);
        for (size_t i = 0; i < j->size(); ++i) {
            const Json& e = (*j)[i];
            const std::string at = base + "[" + std::to_string(i) + "]";
            if (!e.is_object()) {
                report_.Error(file, at, "expected an object, got " + TypeOf(e));
                // The refused entry keeps its slot with default values, so the later ones still
                // land at the index they have in the file.
                continue;
            }
            VisitObject(e, at, list.at(list.list, i), {});
        }
    }

    // Takes the key so that it is not reported as unknown; the value itself is not looked at.
    void ObjectReference(const char* key) override { Take(key); }

    // Checks that the id is a string and queues it. The callback runs later, in ResolveReferences,
    // so whatever it writes to must still be in place by then.
    void Reference(const char* key, Kind kind, std::function<void(Component*)> assign) override {
        const Json* j = Take(key);
        if (!j) return;
        if (!j->is_string()) return Expected(key, std::string("the id of a ") + KindName(kind), *j);
        pending.push_back({file, Path(key), kind, {j->get<std::string>()}, std::move(assign), {}});
    }

    // An empty list is queued too and later calls the callback with no components, whereas a
    // missing key queues nothing and leaves the target as it was.
    void ReferenceList(const char* key, Kind kind,
                       std::function<void(const std::vector<Component*>&)> assign) override {
        std::vector<std::string> ids;
        if (!Strings(key, ids, std::string("a list of ") + KindName(kind) + " ids")) return;
        pending.push_back({file, Path(key), kind, std::move(ids), {}, std::move(assign)});
    }

    // Stores the id at once and leaves its check to CheckIds, so the record holds the text even if
    // no such definition turns up.
    void IdReference(const char* key, const char* space, std::string& value) override {
        const Json* j = Take(key);
        if (!j) return;
        if (!j->is_string()) return Expected(key, "the id of " + Article(space) + space, *j);
        value = j->get<std::string>();
        pendingIds.push_back({file, Path(key), space, value});
    }

    // Tests presence only: null counts as present, and the key is not marked as used, so the field
    // still has to be read by another call.
    void Require(const char* key) override {
        const Frame& f = frames_.back();
        if (!f.obj->contains(key)) report_.Error(file, Path(key), "expected a value, it is missing");
    }

    // Collected in a local list first, so a bad entry halfway leaves the old values whole.
    void StringList(const char* key, std::vector<std::string>& values) override {
        std::vector<std::string> ids;
        if (Strings(key, ids, "a list of strings")) values = std::move(ids);
    }

    // Any length is accepted, but the first bad entry rejects the whole list and the old values
    // stay.
    void IntList(const char* key, std::vector<int>& values, int min, int max) override {
        const Json* j = Take(key);
        if (!j) return;
        const std::string want = "a list of whole numbers from " + std::to_string(min) + " to " + std::to_string(max);
        if (!j->is_array()) return Expected(key, want, *j);
        std::vector<int> out;
        for (const Json& e : *j) {
            if (!e.is_number_integer() || e.get<long long>() < min || e.get<long long>() > max)
                return Expected(key, want, e);
            out.push_back(static_cast<int>(e.get<long long>()));
        }
        values = std::move(out);
    }

    // Unlike Floats, the file decides the length here. The result is again swapped in only after
    // each entry has passed.
    void FloatList(const char* key, std::vector<float>& values, float min, float max) override {
        const Json* j = Take(key);
        if (!j) return;
        const std::string want = "a list of numbers from " + Num(min) + " to " + Num(max);
        if (!j->is_array()) return Expected(key, want, *j);
        std::vector<float> out;
        for (const Json& e : *j) {
            if (!e.is_number() || !(e.get<double>() >= min && e.get<double>() <= max)) return Expected(key, want, e);
            out.push_back(static_cast<float>(e.get<double>()));
        }
        values = std::move(out);
    }

    // Accepts a name or its index. With two names "A" and "B", both "B" and 1 store 1, while 2 and
    // "b" are refused. The stored value is the position in names, so that array must follow the
    // order of the enum it stands for.
    void NamedEnum(const char* key, int& value, const char* const* names, int count) override {
        const Json* j = Take(key);
        if (!j) return;
        std::string want = "one of";
        for (int i = 0; i < count; ++i) want += std::string(i ? ", " : " ") + names[i];
        if (j->is_string()) {
            const std::string s = j->get<std::string>();
            for (int i = 0; i < count; ++i)
                if (s == names[i]) {
                    value = i;
                    return;
                }
            report_.Error(file, Path(key), "expected " + want + ", got \"" + s + "\"");
            return;
        }
        if (j->is_number_integer() && j->get<long long>() >= 0 && j->get<long long>() < count) {
            value = static_cast<int>(j->get<long long>());
            return;
        }
        Expected(key, want, *j);
    }

private:
    // State of one object being read. obj points into the tree that Read holds, so a frame must
    // not outlive that call; used collects the keys asked for and the skipped ones.
    struct Frame {
        const Json* obj;
        std::string path;
        std::set<std::string> used;
    };

    // At the root "price" stays "price"; inside "reward" it becomes "reward.price".
    static std::string Join(const std::string& path, const std::string& key) {
        return path.empty() ? key : path + "." + key;
    }
    std::string Path(const char* key) const { return Join(frames_.back().path, key); }

    // Null means the key is absent. A JSON null is a value of its own, which readers such as Int
    // and String then report as a wrong type. The pointer goes into the tree, not the frame, so it
    // survives nested objects pushing frames. Needs a frame, so it works only inside VisitObject.
    const Json* Take(const char* key) {
        Frame& f = frames_.back();
        f.used.insert(key);
        auto it = f.obj->find(key);
        return it == f.obj->end() ? nullptr : &*it;
    }

    void Expected(const char* key, const std::string& want, const Json& got) {
        report_.Error(file, Path(key), "expected " + want + ", got " + TypeOf(got));
    }

    // Appends as it goes, so after a failure out may hold the entries before the bad one; callers
    // pass a fresh list and drop it on false. An absent key also gives false, but without an
    // error.
    bool Strings(const char* key, std::vector<std::string>& out, const std::string& want) {
        const Json* j = Take(key);
        if (!j) return false;
        if (!j->is_array()) {
            Expected(key, want, *j);
            return false;
        }
        for (size_t i = 0; i < j->size(); ++i) {
            if (!(*j)[i].is_string()) {
                report_.Error(file, Path(key) + "[" + std::to_string(i) + "]",
                              "expected a string, got " + TypeOf((*j)[i]));
                return false;
            }
            out.push_back((*j)[i].get<std::string>());
        }
        return true;
    }

    ContentReport& report_;
    // The innermost object is last. Empty between reads, as each VisitObject removes the frame it
    // added.
    std::vector<Frame> frames_;
};

ContentReader::ContentReader(ContentReport& report) : report_(report), visitor_(std::make_unique<Visitor>(report)) {}
// Defined here because the unique_ptr needs the complete Visitor type to delete it.
ContentReader::~ContentReader() = default;

namespace {
// The line and column (both from 1) of the byte before `position` (nlohmann counts the bytes
// read, so the offending byte is the last one read).
std::string LineAndColumn(std::string_view text, size_t position) {
    const size_t at = std::min(position > 0 ? position - 1 : 0, text.size());
    size_t line = 1, column = 1;
    for (size_t i = 0; i < at; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            // UTF-8 continuation bytes are not counted, so a letter of two bytes moves the column
            // by one.
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// nlohmann's message without its prefix and its own position: "syntax error while parsing
// object - unexpected '}'; expected string literal".
std::string SyntaxReason(const Json::parse_error& e) {
    std::string what = e.what();
    // The prefix and the position end at the first ": ", so the rest is the reason. Without one
    // the message is kept whole.
    if (const size_t colon = what.find(": "); colon != std::string::npos) what = what.substr(colon + 2);
    return what;
}

// The parsed object, or nothing after reporting why the text is none.
std::optional<Json> ParseObject(ContentReport& report, const std::string& file, std::string_view text) {
    Json root;
    try {
        root = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        report.Error(file, LineAndColumn(text, e.byte), "expected valid JSON, " + SyntaxReason(e));
        return std::nullopt;
    } catch (const Json::out_of_range& e) {
        // A number past what a double holds (1e999): the parser names the token but not where it is.
        const std::string what = e.what();
        // The token stands between the first pair of single quotes in the message, for instance
        // 1e999. If there is no such pair, the error goes out without a position.
        const size_t open = what.find('\'');
        const size_t close = open == std::string::npos ? open : what.find('\'', open + 1);
        const std::string token = close == std::string::npos ? std::string() : what.substr(open + 1, close - open - 1);
        const size_t at = token.empty() ? std::string_view::npos : text.find(token);
        // find gives an index from 0, while LineAndColumn expects the count of bytes read, hence
        // the added 1.
        report.Error(file, at == std::string_view::npos ? std::string() : LineAndColumn(text, at + 1),
                     "expected a number that fits, got " + (token.empty() ? std::string("one too large") : token));
        return std::nullopt;
    }
    if (!root.is_object()) {
        report.Error(file, "", "expected a JSON object, got " + TypeOf(root));
        return std::nullopt;
    }
    return root;
}
}  // namespace

// Reports the reason itself when it returns false, so the caller must not add another error. The
// tree is thrown away, and a later Read parses the text again.
bool ContentReader::Parses(const std::string& file, std::string_view text) {
    return ParseObject(report_, file, text).has_value();
}

// False means nothing was read, because the text is no JSON object. Wrong or unknown fields are in
// the report, yet the result is still true, so success here does not mean the record is free of
// errors.
bool ContentReader::Read(const std::string& file, std::string_view text, RecordRef record,
                         const std::vector<std::string>& skipKeys) {
    std::optional<Json> root = ParseObject(report_, file, text);
    if (!root) return false;
    visitor_->file = file;
    // root stays alive for the whole walk, which the frames' pointers rely on. What gets queued is
    // copied out of it, so it may go afterwards.
    visitor_->VisitObject(*root, "", record, skipKeys);
    return true;
}

std::string ContentReader::TopLevelString(std::string_view text, const char* key) {
    // Parsing with exceptions off and no report: the caller is expected to report bad text through
    // Parses or Read, so this lookup stays quiet and returns an empty string.
    Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) return {};
    auto it = root.find(key);
    return (it != root.end() && it->is_string()) ? it->get<std::string>() : std::string();
}

// Call it once the index holds all ids, or those still to come are reported as missing. Ids whose
// file could not be parsed are passed over, as that file has its own error.
void ContentReader::CheckIds(const ContentIndex& index) {
    std::vector<Visitor::PendingId> pending = std::move(visitor_->pendingIds);
    // A moved-from vector has no promised content; clearing it makes sure no entry is checked
    // twice.
    visitor_->pendingIds.clear();
    for (const Visitor::PendingId& p : pending)
        if (!index.Has(p.space, p.id) && !index.Unreadable(p.space, p.id))
            report_.Error(p.file, p.field,
                          "expected the id of " + Article(p.space) + p.space + ", no such definition \"" + p.id + "\"");
}

// Looks up each queued id through resolve and passes the results to the entry's callback. Records
// must not have moved since they were read. index may be null, and an unreadable target is then
// reported like a missing one.
void ContentReader::ResolveReferences(const Resolver& resolve, const ContentIndex* index) {
    std::vector<Visitor::Pending> pending = std::move(visitor_->pending);
    visitor_->pending.clear();
    for (Visitor::Pending& p : pending) {
        std::vector<Component*> found;
        // A list is assigned whole or not at all: if the second of three ids is missing, the
        // callback is not called and the field keeps what it had. The loop still goes on, so
        // further missing ids are reported in the same run.
        bool ok = true;
        for (size_t i = 0; i < p.ids.size(); ++i) {
            Component* c = resolve(p.kind, p.ids[i]);
            if (!c && index && index->Unreadable(ContentVisitor::KindName(p.kind), p.ids[i])) {
                // Its file's own error says it all; what the list would have held is unknown.
                report_.Suppress(p.file, p.field);
                ok = false;
                continue;
            }
            if (!c) {
                // A single reference is reported as "blueprint", an entry of a list with its
                // index, as in "currenciesUpdate[1]".
                const std::string field = p.one ? p.field : p.field + "[" + std::to_string(i) + "]";
                report_.Error(p.file, field,
                              std::string("expected the id of a ") + ContentVisitor::KindName(p.kind) +
                                  ", no such definition \"" + p.ids[i] + "\"");
                ok = false;
                continue;
            }
            found.push_back(c);
        }
        if (!ok) continue;
        // Reference queues exactly one id, so when ok is still true found holds one component and
        // front is valid.
        if (p.one) p.one(found.front());
        else p.many(found);
    }
}

// Besides wording errors, these names are the keys under which the loader files ids in the index.
// It also writes "module" out as a literal there, so a changed name has to be changed in both
// places.
const char* ContentVisitor::KindName(Kind kind) {
    switch (kind) {
        case Kind::Currency:
            return "currency";
        case Kind::Module:
            return "module";
        case Kind::Box:
            return "box";
        case Kind::Perk:
            return "perk";
        case Kind::Ship:
            return "ship";
        case Kind::Reward:
            return "drop table";
    }
    return "definition";
}
