/*
 * Keeps credentials in an in-process map that goes away with the object. A missing entry reads as
 * an empty string, and storing an empty value removes the entry.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "data/credentials/ICredentialStore.h"

// Entries for this run only (tests).
class MemoryCredentialStore : public ICredentialStore {
public:
    std::string Get(std::string_view entry) const override {
        auto found = entries_.find(std::string(entry));
        return found == entries_.end() ? std::string() : found->second;
    }
    bool Set(std::string_view entry, std::string_view value) override {
        if (value.empty())
            return Remove(entry);
        entries_[std::string(entry)] = std::string(value);
        return true;
    }
    bool Remove(std::string_view entry) override {
        // Erasing a name that is not there changes nothing, so Remove reports success for it too.
        entries_.erase(std::string(entry));
        return true;
    }
    size_t Size() const { return entries_.size(); }

private:
    std::map<std::string, std::string> entries_;
};
