#pragma once
// Every id that content can refer to, by the kind of thing it names (its "space": "enemy",
// "sky", "battle scene", "drop table", "module", ...). Each content kind adds the ids of its
// files as it reads them; a file that could not be read at all is noted as unreadable, so that
// references to it are not reported a second time: its own error already says what is wrong.
#include <map>
#include <set>
#include <string>
#include <vector>

class ContentIndex {
public:
    void Add(const std::string& space, const std::string& id) { known_[space].insert(id); }
    void MarkUnreadable(const std::string& space, const std::string& id) { unreadable_[space].insert(id); }

    bool Has(const std::string& space, const std::string& id) const { return In(known_, space, id); }
    bool Unreadable(const std::string& space, const std::string& id) const { return In(unreadable_, space, id); }
    // The known ids of a space, sorted.
    std::vector<std::string> Ids(const std::string& space) const {
        auto it = known_.find(space);
        return it == known_.end() ? std::vector<std::string>{}
                                  : std::vector<std::string>(it->second.begin(), it->second.end());
    }

private:
    using Spaces = std::map<std::string, std::set<std::string>>;
    static bool In(const Spaces& s, const std::string& space, const std::string& id) {
        auto it = s.find(space);
        return it != s.end() && it->second.count(id);
    }
    Spaces known_;
    Spaces unreadable_;
};
