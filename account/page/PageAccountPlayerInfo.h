#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The player-information tag page of the account screen: avatar, nickname, rating, and the chart
// statistics of every difficulty or of one, as cleared counts or as counts per rank (the statistics
// as last computed).
class PageAccountPlayerInfo : public engine::Behaviour {
public:
    static constexpr int RatingSize = 30;

    engine::ObjRef<engine::ui::Image> ImagePIayerInfoPlayerHead;
    engine::ObjRef<engine::ui::Text> TextAccountNickName2;
    engine::ObjRef<engine::ui::Text> TextRating;
    engine::ObjRef<engine::ui::Dropdown> DropdownDifficulty;
    engine::ObjRef<engine::ui::Dropdown> DropdownChart;
    engine::ObjRef<engine::ui::Text> TextScore;
    engine::ObjRef<engine::ui::Text> TextTPRate;
    engine::ObjRef<engine::GameObject> RankStats;
    engine::ObjRef<engine::GameObject> ClearedStats;
    engine::ObjRef<engine::ui::Text> TextNoPlay;
    engine::ObjRef<engine::ui::Text> TextCleared;
    engine::ObjRef<engine::ui::Text> TextFullCombo;
    engine::ObjRef<engine::ui::Text> TextAllPerfect;
    std::array<engine::ObjRef<engine::ui::Text>, 9> TextRanks;

    // Avatar, rating and every statistic.
    void PIayerInfoInit();
    void SetNickName(const std::string& name);
    void SetRatingText(float rating);
    void StatsScoreUpdate();
    void StatsChartUpdate();
    void StatsRankUpdate();
    void StatsClearedUpdate();
    void SetStatsDifficulty(int value);
    void SetStatsChart(int value);

protected:
    void Awake() override;

private:
    int Scope() const;
    std::vector<engine::ScopedConnection> changes_;
};
