/*
 * Fills one gallery cell for a search point. SetData stores the id and a copy of its table row,
 * ShowHave starts Refresh in the background, and Refresh writes the finish count, hands the card's
 * parts to SearchPointCard and then applies the colours and the block. Each Refresh takes a new
 * number from refresh_, so that one still waiting can tell it has been overtaken. SetData must
 * come first, because Refresh works from the stored id and row.
 */
#include "screens/profile/ElementGallery_HuntingPoint.h"

#include <string>

#include "core/localization/LocalizationManager.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "data/tables/tasks/SearchPointTable.h"
#include "engine/tasks/RunOwned.h"
#include "player/profile/PlayerInfoManager.h"
#include "screens/profile/SearchPointCard.h"
#include "widgets/frames/ElementItemFrame5.h"
#include "widgets/screen/ScreenArt.h"

void ElementGallery_HuntingPoint::Awake() {
    if (!SpriteUnknow)
        ScreenArt::Load(Lifetime(), ScreenArt::IconUnknown, [this](const ScreenArt::SpritePtr& sprite) {
            SpriteUnknow = sprite;
            // A refresh that came first shows the silhouette now.
            if (ImageIcon && ObjectUnknowBlock && ObjectUnknowBlock->ActiveSelf())
                ImageIcon->SetSprite(sprite);
        });
}

void ElementGallery_HuntingPoint::SetData(int searchPointID) {
    SearchPointID = searchPointID;
    // An id without a row leaves searchPointData as it was, which in a new cell means its default
    // values.
    if (const SearchPointData* row = TableManager::SearchPointTable.GetData(searchPointID))
        searchPointData = *row;
    SearchPointCard::ShowTypeIcon(ImageType, searchPointData.Subtype);
    if (TableManager::SearchPointTable.IsHide(searchPointID))
        GetGameObject().SetActive(false);
}

void ElementGallery_HuntingPoint::ShowHave() {
    engine::RunOwned(Lifetime(), [this] { return Refresh(); }).Forget();
}

engine::Task<void> ElementGallery_HuntingPoint::Refresh() {
    // If two calls overlap, the first holds 1 and the second makes refresh_ 2, so the first finds
    // 1 != 2 and counts as stale.
    const int refresh = ++refresh_;
    if (TextConidtion)
        TextConidtion->SetText("");
    const PlayerInfoData& info = SaveDataSystem::Instance().Get_PlayerInfoData();
    // The counts are keyed by the id as decimal text: point 12 is looked up as "12", and a point
    // without an entry shows 0.
    const int* finished = info.SearchPointFinishTimes.Find(std::to_string(SearchPointID));
    if (TextFinishCount)
        TextFinishCount->SetText(LocalizationManager::GetTranslation(
            LocalizationTable::UI, "FinishCount", {std::to_string(finished ? *finished : 0)}));
    const bool known = PlayerInfoManager::HaveSearchPointUnlock(SearchPointID);
    SearchPointCard::Parts parts{ImageIcon,          SpriteUnknow,  IconsizeDelta,
                                 TextName,           TextConidtion, RectTransformRewardGroup,
                                 &ElementItemFrame5s};
    // The lambda turns true once a later Refresh has begun. When Show returns false, the colours
    // and the block are left alone, so a stale run does not paint over a newer one.
    const bool shown = co_await SearchPointCard::Show(std::move(parts), SearchPointID, searchPointData, known,
                                                      [this, refresh] { return refresh != refresh_; });
    if (!shown)
        co_return;
    const engine::Color color = known ? ColorKnow : ColorUnknow;
    if (TextConidtion)
        TextConidtion->SetColor(color);
    if (TextName)
        TextName->SetColor(color);
    if (ObjectUnknowBlock)
        ObjectUnknowBlock->SetActive(!known);
    co_await SearchPointCard::Relayout(TextConidtion);
}
