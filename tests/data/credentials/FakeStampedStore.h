#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "data/credentials/IStampedCredentialStore.h"

namespace data_test {

// What a fake store holds and how it behaves; shared by every store made over it, so that a later
// start (a new store) finds what an earlier one left.
struct FakeStampedState {
    std::map<std::string, StampedEntry> entries;
    // It does not answer at all (a locked collection, a stalled daemon, a bus gone).
    bool answers = true;
    // It answers and accepts writes, and gives nothing back.
    bool givesBack = true;
    bool takesWrites = true;
    bool erases = true;
    // It can hold a removal (a file can, a keyring cannot).
    bool holdsRemovals = false;
    int writes = 0;
};

class FakeStampedStore : public IStampedCredentialStore {
public:
    explicit FakeStampedStore(std::shared_ptr<FakeStampedState> state) : state_(std::move(state)) {}

    StampedEntry Read(std::string_view entry) const override {
        if (!state_->answers)
            return StampedEntry::Unread();
        auto found = state_->entries.find(std::string(entry));
        if (!state_->givesBack || found == state_->entries.end())
            return {};
        return found->second;
    }
    bool Write(std::string_view entry, std::string_view value, int64_t stamp) override {
        if (!state_->answers || !state_->takesWrites)
            return false;
        ++state_->writes;
        if (value.empty() && !state_->holdsRemovals) {
            state_->entries.erase(std::string(entry));
            return true;
        }
        state_->entries[std::string(entry)] = {
            value.empty() ? StampedEntry::State::Removed : StampedEntry::State::Held, std::string(value),
            stamp};
        return true;
    }
    bool Erase(std::string_view entry) override {
        if (!state_->answers || !state_->erases)
            return false;
        state_->entries.erase(std::string(entry));
        return true;
    }

private:
    std::shared_ptr<FakeStampedState> state_;
};

}  // namespace data_test
