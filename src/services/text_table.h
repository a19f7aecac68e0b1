#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tambrel {

/// Texts by key, which remembers the order in which the keys came.
class TextTable {
public:
    /// False when the key was there already; its text is replaced all the same.
    bool set(const std::string& key, std::string text) {
        const bool isNew = texts_.insert_or_assign(key, std::move(text)).second;
        if (isNew) keys_.push_back(key);
        return isNew;
    }

    const std::string* find(std::string_view key) const {
        const auto entry = texts_.find(key);
        return entry == texts_.end() ? nullptr : &entry->second;
    }

    const std::vector<std::string>& keys() const { return keys_; }

private:
    std::map<std::string, std::string, std::less<>> texts_;
    std::vector<std::string> keys_;
};

struct ParsedTable {
    bool ok = false;
    TextTable table;
};

}  // namespace tambrel
