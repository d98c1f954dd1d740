#pragma once

#include <string_view>
#include <vector>

// The part of the development server's handler that answers a method.
enum class Answerer {
    Fetch,
    CreateUser,
    TableSync,
    DeleteUser,
    PlayerInfo,
    PlayerFamily,
    SongRecord,
    Dialogue,
    Island,
    Missions,
    Shop,
};

// What the development server judges when it answers one method: what it reads from the caller's
// stored state, and what it takes from the request with the bound it puts on that. A method that
// changes nothing takes JudgementTable::ReadOnly.
struct MethodJudgement {
    std::string_view path;
    Answerer answerer;
    std::string_view reads;
    std::string_view takes;

    // The method pays or changes the stored state.
    bool Changes() const;
};

// One row per method the development server answers; the handler answers only these, through the row's
// answerer. Any other method of the services fails with "not supported by the development server".
class JudgementTable {
public:
    static constexpr std::string_view ReadOnly = "nothing: read only";

    static const std::vector<MethodJudgement>& All();
    // The row of a path ("IAreaServiceApi/DoAreaExplore"), or null.
    static const MethodJudgement* Find(std::string_view path);
};
