#pragma once

// Field-by-field comparison of two player saves (their JSON documents) made by runs that cannot share
// a clock, a random generator or an account: the values such a run decides on its own are set aside.

#include <algorithm>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace net_test {

// The members whose values a run decides on its own: the user id, request tokens and the ids of pieces
// of equipment (stamped with the second they were made), and what the rules draw at random (the
// mini-map path of a work, the orders a campfire draws).
inline const std::set<std::string>& RunOwnMembers() {
    static const std::set<std::string> members = {"SID", "RequestToken", "EquID", "PathID",
                                                  "CampfireQuestDatas"};
    return members;
}

// Lists whose order nothing reads (each is only asked whether it holds an id): two runs that add the
// same ids in another order agree. The tutorial unlocks of one island entry arrive at the server by
// as many calls sent at once.
inline const std::set<std::string>& UnorderedLists() {
    static const std::set<std::string> lists = {"DialogueUnlcokList"};
    return lists;
}

// A mission point's id names the second it was made: "Mission_<hunting area>_<unix seconds>"; so
// does a piece of equipment's: "<item>_<unix seconds>".
inline std::string WithoutMadeSecond(const std::string& text) {
    static const std::regex made(R"(^(Mission_\d+|\d+)_\d{9,}$)");
    return std::regex_replace(text, made, "$1_<time>");
}

// The document with every time text and every run-own member replaced by a mark; pieces of equipment
// are listed in their order without their ids, the unordered lists sorted.
inline nlohmann::json SetAsideRunValues(nlohmann::json node) {
    static const std::regex time(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}.*)");
    if (node.is_object()) {
        nlohmann::json renamed = nlohmann::json::object();
        for (auto& [key, value] : node.items())
            renamed[WithoutMadeSecond(key)] = std::move(value);
        node = std::move(renamed);
        for (auto& [key, value] : node.items()) {
            if (key == "EquipageStateDatas" && value.is_object()) {
                nlohmann::json pieces = nlohmann::json::array();
                for (nlohmann::json piece : value) {
                    piece["ID"] = "<run's own>";
                    pieces.push_back(SetAsideRunValues(piece));
                }
                value = pieces;
                continue;
            }
            if (UnorderedLists().contains(key) && value.is_array()) {
                value = SetAsideRunValues(value);
                std::sort(value.begin(), value.end());
                continue;
            }
            value = RunOwnMembers().contains(key) ? nlohmann::json("<run's own>") : SetAsideRunValues(value);
        }
    } else if (node.is_array()) {
        for (auto& value : node)
            value = SetAsideRunValues(value);
    } else if (node.is_string() && std::regex_match(node.get<std::string>(), time)) {
        node = "<time>";
    } else if (node.is_string()) {
        node = WithoutMadeSecond(node.get<std::string>());
    }
    return node;
}

// Each member where the two documents differ, by its path ("MapValueStateDatas.0.Level: 2 / 3").
inline void CollectDifferences(const nlohmann::json& a, const nlohmann::json& b, const std::string& path,
                               std::vector<std::string>& out) {
    if (a.is_object() && b.is_object()) {
        std::set<std::string> keys;
        for (const auto& [key, value] : a.items())
            keys.insert(key);
        for (const auto& [key, value] : b.items())
            keys.insert(key);
        for (const std::string& key : keys) {
            const std::string at = path.empty() ? key : path + "." + key;
            if (!a.contains(key) || !b.contains(key))
                out.push_back(at + ": " + (a.contains(key) ? a[key].dump() : "absent") + " / " +
                              (b.contains(key) ? b[key].dump() : "absent"));
            else
                CollectDifferences(a[key], b[key], at, out);
        }
        return;
    }
    if (a.is_array() && b.is_array() && a.size() == b.size()) {
        for (size_t i = 0; i < a.size(); ++i)
            CollectDifferences(a[i], b[i], path + "." + std::to_string(i), out);
        return;
    }
    if (a != b)
        out.push_back(path + ": " + a.dump() + " / " + b.dump());
}

// The differences of the two saves with the run-own values set aside; empty when they agree.
inline std::vector<std::string> SaveDifferences(const nlohmann::json& a, const nlohmann::json& b) {
    std::vector<std::string> out;
    CollectDifferences(SetAsideRunValues(a), SetAsideRunValues(b), "", out);
    return out;
}

inline std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

}  // namespace net_test
