#pragma once

// Changes of the state brim_devserver keeps of a user, made by a test while the server is stopped: the
// state is turned into the device's save document, changed there and written back in the server's
// form; and the clock run ahead (every time the state holds moved back).

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string>

#include "data/save/store/SaveDocument.h"
#include "engine/text/DateTime.h"
#include "tools/devserver/ServerStateForm.h"
#include "tools/devserver/UserStore.h"

namespace net_test {

// Every time of the document from year 2000 on, `seconds` earlier; the device's own times of leaving
// and pausing stay (the stamina a local device adds for the time the game was closed is no rule both
// modes share).
inline void MoveBack(nlohmann::json& node, double seconds) {
    static const std::regex time(R"(^\d{4}-\d{2}-\d{2}T.*)");
    if (node.is_object()) {
        for (auto& [key, value] : node.items()) {
            if (key != "LeaveTime" && key != "PauseTime")
                MoveBack(value, seconds);
        }
    } else if (node.is_array()) {
        for (auto& value : node)
            MoveBack(value, seconds);
    } else if (node.is_string() && std::regex_match(node.get<std::string>(), time)) {
        const std::optional<engine::DateTime> at = engine::DateTime::Parse(node.get<std::string>());
        if (at && at->Year() >= 2000)
            node = at->AddSeconds(-seconds).ToIsoString();
    }
}

// The user's state in the server's data folder changed as its device form.
inline void ChangeServerSave(const std::filesystem::path& data, const std::string& user,
                             const std::function<void(nlohmann::json&)>& change) {
    std::optional<DevUserState> state = UserStore::Read(data, user);
    ASSERT_TRUE(state && state->Save) << "the server keeps the user's save";
    nlohmann::json save = nlohmann::json::parse(SaveDocument::Write(ServerStateForm::ToLocal(*state->Save)));
    change(save);
    engine::JsonReadResult<SaveData> read = SaveDocument::Read(save.dump());
    ASSERT_EQ(read.status, engine::JsonReadStatus::Ok) << read.error;
    state->Save = ServerStateForm::ToWire(read.value, *state->Save);
    ASSERT_TRUE(UserStore::Write(data, user, *state));
}

// The clock runs `seconds` ahead for the server's user: the save's times and the server's own go back.
inline void PassOnServer(const std::filesystem::path& data, const std::string& user, double seconds) {
    ChangeServerSave(data, user, [seconds](nlohmann::json& save) { MoveBack(save, seconds); });
    std::optional<DevUserState> state = UserStore::Read(data, user);
    ASSERT_TRUE(state.has_value());
    if (state->IslandTimes) {
        for (const std::string& key : state->IslandTimes->Keys()) {
            const wire::UtcTime at = *state->IslandTimes->Find(key);
            state->IslandTimes->Set(
                key, wire::UtcTime::FromTicks(at.Ticks() -
                                              static_cast<int64_t>(seconds) * wire::UtcTime::kTicksPerSecond)
                         .value_or(at));
        }
    }
    ASSERT_TRUE(UserStore::Write(data, user, *state));
}

}  // namespace net_test
