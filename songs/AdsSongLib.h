#pragma once

#include <string_view>
#include <vector>

#include "engine/text/DateTime.h"

// A dated schedule of song ids: a start date and one list of songs per day, separated by tabs
// ("2024/1/1\t1,2\t3").
class AdsSongLib {
public:
    static constexpr const char* FormatError = "AdsSongLib 格式錯誤";

    explicit AdsSongLib(std::string_view schedule);

    bool Active = false;
    engine::DateTime StartDate;
    engine::DateTime EndDate;
    std::vector<std::vector<int>> AdsSongDatas;

    // The list of the day `now` falls on; empty when inactive or outside the schedule.
    std::vector<int> GetAdsSong(engine::DateTime now) const;
};
