/*
 * Fills the statistics page from the song records. ShowSet runs its four steps in a fixed order,
 * with the options before the figures, because StatsScoreUpdate takes the selection from the
 * dropdown. A change in the dropdown repeats only the figures. The figures come from the last
 * recomputation, which this class does not start itself.
 */
#include "screens/profile/PagePlayerData.h"

#include <string>
#include <vector>

#include "core/assets/AtlasStation.h"
#include "core/localization/LocalizationGameManager.h"
#include "core/localization/LocalizationManager.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/text/FloatText.h"
#include "ui/services/UiServices.h"
#include "widgets/screen/PlayerCard.h"
#include "widgets/screen/RatingText.h"
#include "widgets/screen/ScreenArt.h"
#include "widgets/screen/services/ScreenWidgetServices.h"

void PagePlayerData::Awake() {
    if (DropdownDifficulty)
        dropdown_ = DropdownDifficulty->OnValueChanged().Connect(
            [this](int value) { SetStatsDifficulty(value); }, Lifetime());
    // The first badge stands for the whole array: if it is set, none are loaded.
    if (!SpriteRating[0])
        ScreenArt::LoadRatingBadges(Lifetime(), SpriteRating, [this] {
            // RatingDataSet may have run before the badges arrived and found no sprite to show.
            // Its choice is still in badge_, so the picture is set now.
            if (ImageRating && SpriteRating[static_cast<size_t>(badge_)])
                ImageRating->SetSprite(SpriteRating[static_cast<size_t>(badge_)]);
        });
}

void PagePlayerData::ShowSet() {
    BaseAreaSet();
    RatingDataSet();
    DifficultyOptionsSet();
    StatsScoreUpdate();
}

void PagePlayerData::BaseAreaSet() {
    PlayerCard::ShowName(
        TextName.Get(),
        UiServices::PlayerInfoManager()->PlayerInfoManager_Getter().GetPlayerInfoData().NickName);
    PlayerCard::ShowHead(ImagePlayerHead, LocalSaveDataSystem::PlayerHeadId());
}

void PagePlayerData::RatingDataSet() {
    RatingValue = ScreenWidgetServices::SongRecords()->NowRating();
    if (TextRating)
        TextRating->SetText(RatingText::Format(RatingValue, RatingText::CardSize));
    engine::Log::Message("SetRating" + engine::FloatText::Format(RatingValue));
    // The result is used directly as an index into the four sprites, so it has to stay within 0 to
    // 3.
    badge_ = RatingText::BadgeIndex(RatingValue);
    if (ImageRating && SpriteRating[static_cast<size_t>(badge_)])
        ImageRating->SetSprite(SpriteRating[static_cast<size_t>(badge_)]);
}

void PagePlayerData::DifficultyOptionsSet() {
    engine::ui::Dropdown* dropdown = DropdownDifficulty.Get();
    if (dropdown == nullptr)
        return;
    const SongRecordStats stats = ScreenWidgetServices::SongRecords()->LastStats();
    const int u4 = stats.UnlockedChartCount[4];
    const int u5 = stats.UnlockedChartCount[5];
    size_t count = 4;
    listHeight_ = ListHeight4;
    // An option's position is its difficulty, so the list may not have gaps. Difficulty 5 is
    // tested first and brings 4 with it: u4 = 0 and u5 = 2 give six options, u4 = 3 and u5 = 0
    // give five, and both at 0 give four.
    if (u5 >= 1) {
        count = 6;
        listHeight_ = ListHeight6;
    } else if (u4 >= 1) {
        count = 5;
        listHeight_ = ListHeight5;
    }
    // The one list of options, relabelled in the current language, grown or shrunk in place.
    std::vector<std::string> labels{
        LocalizationManager::GetTranslation(LocalizationTable::MainGame, "AllChart")};
    for (size_t d = 1; d < count; ++d)
        labels.push_back(LocalizationGameManager::DifficultyName(static_cast<int>(d)));
    dropdown->SetListHeight(listHeight_);
    // The selection is read before the options are cleared and put back without notifying, so the
    // rebuild does not set off SetStatsDifficulty.
    const int value = dropdown->Value();
    dropdown->ClearOptions();
    dropdown->AddOptions(labels);
    dropdown->SetValueWithoutNotify(value);
}

void PagePlayerData::StatsScoreUpdate() {
    const SongRecordStats stats = ScreenWidgetServices::SongRecords()->LastStats();
    int k = DropdownDifficulty ? DropdownDifficulty->Value() : 0;
    // Entry 0 covers every difficulty, and 1 to 5 cover one each. A missing dropdown or a value
    // outside that range falls back to 0.
    if (k < 0 || k > 5)
        k = 0;
    const size_t at = static_cast<size_t>(k);
    if (TextScore)
        TextScore->SetText(std::to_string(stats.TotalScore[at]));
    // The figure in TextNoPlay is the number of unlocked charts.
    if (TextNoPlay)
        TextNoPlay->SetText(std::to_string(stats.UnlockedChartCount[at]));
    if (TextCleared)
        TextCleared->SetText(std::to_string(stats.TotalClear[at]));
    if (TextFullCombo)
        TextFullCombo->SetText(std::to_string(stats.TotalFullCombo[at]));
    if (TextAllPerfect)
        TextAllPerfect->SetText(std::to_string(stats.TotalFullPerfect[at]));
}

// The value passed in is not needed, since StatsScoreUpdate reads it from the dropdown.
void PagePlayerData::SetStatsDifficulty(int) {
    StatsScoreUpdate();
}
