#include "items/ContentReader.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

using Json = nlohmann::json;

namespace {
std::string TypeOf(const Json& j) {
    if (j.is_null()) return "null";
    if (j.is_boolean()) return "a boolean";
    if (j.is_number_integer() || j.is_number_unsigned()) return "a whole number";
    if (j.is_number()) return "a number";
    if (j.is_string()) return "a string";
    if (j.is_array()) return "a list";
    return "an object";
}
std::string Num(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}
}  // namespace

class ContentReader::Visitor : public ContentVisitor {
public:
    struct Pending {
        std::string file, field;
        Kind kind;
        std::vector<std::string> ids;
        std::function<void(Component*)> one;
        std::function<void(const std::vector<Component*>&)> many;
    };

    explicit Visitor(ContentReport& report) : report_(report) {}

    std::string file;
    std::vector<Pending> pending;

    void VisitObject(const Json& obj, const std::string& path, RecordRef record, const std::vector<std::string>& skip) {
        Frame f{&obj, path, {}};
        for (const std::string& k : skip) f.used.insert(k);
        frames_.push_back(std::move(f));
        record.Visit(*this);
        Frame done = std::move(frames_.back());
        frames_.pop_back();
        for (auto it = obj.begin(); it != obj.end(); ++it)
            if (!done.used.count(it.key())) report_.Error(file, Join(path, it.key()), "unknown field");
    }

    void Int(const char* key, int& value, int min, int max) override {
        const Json* j = Take(key);
        if (!j) return;
        if (!(j->is_number_integer() || j->is_number_unsigned())) {
            Expected(key, "a whole number from " + std::to_string(min) + " to " + std::to_string(max), *j);
            return;
        }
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

    void Floats(const char* key, float* values, size_t count, float min, float max) override {
        const Json* j = Take(key);
        if (!j) return;
        const std::string want = "a list of " + std::to_string(count) + " numbers";
        if (!j->is_array() || j->size() != count) return Expected(key, want, *j);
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
                continue;
            }
            VisitObject(e, at, list.at(list.list, i), {});
        }
    }

    void ObjectReference(const char* key) override { Take(key); }

    void Reference(const char* key, Kind kind, std::function<void(Component*)> assign) override {
        const Json* j = Take(key);
        if (!j) return;
        if (!j->is_string()) return Expected(key, std::string("the id of a ") + KindName(kind), *j);
        pending.push_back({file, Path(key), kind, {j->get<std::string>()}, std::move(assign), {}});
    }

    void ReferenceList(const char* key, Kind kind,
                       std::function<void(const std::vector<Component*>&)> assign) override {
        std::vector<std::string> ids;
        if (!Strings(key, ids, std::string("a list of ") + KindName(kind) + " ids")) return;
        pending.push_back({file, Path(key), kind, std::move(ids), {}, std::move(assign)});
    }

    void StringList(const char* key, std::vector<std::string>& values) override {
        std::vector<std::string> ids;
        if (Strings(key, ids, "a list of strings")) values = std::move(ids);
    }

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
    struct Frame {
        const Json* obj;
        std::string path;
        std::set<std::string> used;
    };

    static std::string Join(const std::string& path, const std::string& key) {
        return path.empty() ? key : path + "." + key;
    }
    std::string Path(const char* key) const { return Join(frames_.back().path, key); }

    const Json* Take(const char* key) {
        Frame& f = frames_.back();
        f.used.insert(key);
        auto it = f.obj->find(key);
        return it == f.obj->end() ? nullptr : &*it;
    }

    void Expected(const char* key, const std::string& want, const Json& got) {
        report_.Error(file, Path(key), "expected " + want + ", got " + TypeOf(got));
    }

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
    std::vector<Frame> frames_;
};

ContentReader::ContentReader(ContentReport& report) : report_(report), visitor_(std::make_unique<Visitor>(report)) {}
ContentReader::~ContentReader() = default;

bool ContentReader::Read(const std::string& file, std::string_view text, RecordRef record,
                         const std::vector<std::string>& skipKeys) {
    Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        report_.Error(file, "", "expected a JSON object, the file is not valid JSON");
        return false;
    }
    if (!root.is_object()) {
        report_.Error(file, "", "expected a JSON object, got " + TypeOf(root));
        return false;
    }
    visitor_->file = file;
    visitor_->VisitObject(root, "", record, skipKeys);
    return true;
}

std::string ContentReader::TopLevelString(std::string_view text, const char* key) {
    Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) return {};
    auto it = root.find(key);
    return (it != root.end() && it->is_string()) ? it->get<std::string>() : std::string();
}

void ContentReader::ResolveReferences(const Resolver& resolve) {
    std::vector<Visitor::Pending> pending = std::move(visitor_->pending);
    visitor_->pending.clear();
    for (Visitor::Pending& p : pending) {
        std::vector<Component*> found;
        bool ok = true;
        for (size_t i = 0; i < p.ids.size(); ++i) {
            Component* c = resolve(p.kind, p.ids[i]);
            if (!c) {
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
        if (p.one) p.one(found.front());
        else p.many(found);
    }
}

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
            return "reward";
    }
    return "definition";
}
