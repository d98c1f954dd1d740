/*
 * Fills the player card from the save data and the song records. Show activates the object and
 * writes name, avatar and rating, while Awake starts loading the badge sprites. As the sprites may
 * arrive after Show has run, the loader calls SetRatingData again when it finishes.
 */
#include "widgets/screen/GroupPlayerInfo.h"
#include "widgets/screen/PlayerCard.h"

#include "core/assets/AtlasStation.h"
#include "core/localization/LocalizationManager.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/text/FloatText.h"
#include "widgets/screen/RatingText.h"
#include "widgets/screen/ScreenArt.h"
#include "widgets/screen/services/ScreenWidgetServices.h"

void GroupPlayerInfo::Awake() {
    // The first slot stands for the whole set: if it is filled, nothing is loaded.
    if (!SpriteRating[0])
        ScreenArt::LoadRatingBadges(Lifetime(), SpriteRating, [this] { SetRatingData(); });
}

void GroupPlayerInfo::Show() {
    GetGameObject().SetActive(true);
    PlayerCard::ShowName(TextName.Get(), LocalSaveDataSystem::NickName());
    PlayerCard::ShowHead(ImagePlayerHead, LocalSaveDataSystem::PlayerHeadId());
    SetRatingData();
}

void GroupPlayerInfo::SetRatingData() {
    RatingValue = ScreenWidgetServices::SongRecords()->NowRating();
    SetRatingText(RatingValue);
    engine::Log::Message("SetRating" + engine::FloatText::Format(RatingValue));
    // BadgeIndex returns 0 to 3, which fits the four slots. While the sprite is still null, the
    // image keeps what it had.
    const auto& badge = SpriteRating[static_cast<size_t>(RatingText::BadgeIndex(RatingValue))];
    if (ImageRating && badge)
        ImageRating->SetSprite(badge);
}

void GroupPlayerInfo::SetRatingText(float rating) {
    // With CardSize 40, a rating of 12.348 becomes 12 followed by .34 in size 40.
    if (TextRating)
        TextRating->SetText(RatingText::Format(rating, RatingText::CardSize));
}
