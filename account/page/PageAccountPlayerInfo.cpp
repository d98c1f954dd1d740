/*
 * Fills the player-information page from the saved profile and the last computed song statistics.
 * PIayerInfoInit paints all but the nickname, which SetNickName sets apart, and the two dropdowns
 * repaint what depends on them. The difficulty dropdown picks the index that Scope gives the
 * statistics, while the chart dropdown only switches between the cleared and the rank panel.
 */
#include "account/page/PageAccountPlayerInfo.h"

#include <string>

#include "core/assets/AtlasStation.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "engine/text/FloatText.h"
#include "widgets/screen/PlayerCard.h"
#include "widgets/screen/RatingText.h"
#include "widgets/screen/services/ScreenWidgetServices.h"

void PageAccountPlayerInfo::Awake() {
    if (DropdownDifficulty)
        changes_.emplace_back(DropdownDifficulty->OnValueChanged().Connect(
            [this](int value) { SetStatsDifficulty(value); }, Lifetime()));
    if (DropdownChart)
        changes_.emplace_back(
            DropdownChart->OnValueChanged().Connect([this](int value) { SetStatsChart(value); }, Lifetime()));
}

// Gives an index from 0 to 5 into the per-difficulty arrays. Without a dropdown, or with a value
// outside that range, it falls back to 0: 5 stays 5, while 6 and -1 become 0.
int PageAccountPlayerInfo::Scope() const {
    const int k = DropdownDifficulty ? DropdownDifficulty->Value() : 0;
    return k < 0 || k > 5 ? 0 : k;
}

void PageAccountPlayerInfo::PIayerInfoInit() {
    // The callback holds this reference instead of the page, so a sprite that arrives after the
    // image is gone is ignored.
    engine::ObjRef<engine::ui::Image> head = ImagePIayerInfoPlayerHead;
    AtlasStation::GetPlayerHeadAtlas(LocalSaveDataSystem::PlayerHeadId(), [head](const SpritePtr& sprite) {
        if (head && sprite) {
            head->SetSprite(sprite);
            head->SetColor(engine::Color::White());
        }
    }).Forget();
    SetRatingText(ScreenWidgetServices::SongRecords()->NowRating());
    StatsScoreUpdate();
    StatsChartUpdate();
    StatsRankUpdate();
    StatsClearedUpdate();
}

void PageAccountPlayerInfo::SetNickName(const std::string& name) {
    PlayerCard::ShowName(TextAccountNickName2.Get(), name);
}

void PageAccountPlayerInfo::SetRatingText(float rating) {
    if (TextRating)
        TextRating->SetText(RatingText::Format(rating, RatingSize));
}

void PageAccountPlayerInfo::StatsScoreUpdate() {
    const SongRecordStats stats = ScreenWidgetServices::SongRecords()->LastStats();
    const size_t k = static_cast<size_t>(Scope());
    if (TextScore)
        TextScore->SetText(std::to_string(stats.TotalScore[k]));
    if (TextTPRate)
        TextTPRate->SetText(engine::FloatText::Format(stats.TotalTP[k]));
}

void PageAccountPlayerInfo::StatsChartUpdate() {
    // Value 0, or no dropdown at all, shows the cleared counts; any other value shows the ranks.
    const bool cleared = !DropdownChart || DropdownChart->Value() == 0;
    if (ClearedStats)
        ClearedStats->SetActive(cleared);
    if (RankStats)
        RankStats->SetActive(!cleared);
}

void PageAccountPlayerInfo::StatsRankUpdate() {
    const SongRecordStats stats = ScreenWidgetServices::SongRecords()->LastStats();
    // This refers into the local copy above, so stats has to stay in scope through the loop.
    const std::array<int, 9>& ranks = stats.RankStats[static_cast<size_t>(Scope())];
    for (size_t i = 0; i < TextRanks.size(); ++i) {
        if (TextRanks[i])
            TextRanks[i]->SetText(std::to_string(ranks[i]));
    }
}

void PageAccountPlayerInfo::StatsClearedUpdate() {
    const SongRecordStats stats = ScreenWidgetServices::SongRecords()->LastStats();
    const size_t k = static_cast<size_t>(Scope());
    // Entry 0 of the rank counts is the number not played; StatsRankUpdate shows the same entry in
    // its first text.
    if (TextNoPlay)
        TextNoPlay->SetText(std::to_string(stats.RankStats[k][0]));
    if (TextCleared)
        TextCleared->SetText(std::to_string(stats.TotalClear[k]));
    if (TextFullCombo)
        TextFullCombo->SetText(std::to_string(stats.TotalFullCombo[k]));
    if (TextAllPerfect)
        TextAllPerfect->SetText(std::to_string(stats.TotalFullPerfect[k]));
}

// The passed value is ignored; the updates read the dropdown again through Scope.
void PageAccountPlayerInfo::SetStatsDifficulty(int) {
    StatsChartUpdate();
    StatsRankUpdate();
    StatsClearedUpdate();
    StatsScoreUpdate();
}

// Score and TP rate are left out, as they depend on the difficulty alone.
void PageAccountPlayerInfo::SetStatsChart(int) {
    StatsChartUpdate();
    StatsRankUpdate();
    StatsClearedUpdate();
}
