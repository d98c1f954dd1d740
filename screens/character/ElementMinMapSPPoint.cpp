/*
 * Adds a titled plate and a special-point mode to the mini-map marker. SetData keeps the path
 * marker's behaviour and only brings the plate up to date, while SetSPData replaces the kind,
 * point and tip with those of the special point. Its outcome is then shown either with animation
 * by ShowClearSP or at once by SetClearSP; both take the reward from ReloadItemSP.
 */
#include "screens/character/ElementMinMapSPPoint.h"

#include <string>
#include <utility>

#include "core/localization/LocalizationManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "missions/challenges/MusicChallengeDataManager.h"
#include "widgets/screen/ScreenLayout.h"

void ElementMinMapSPPoint::SetData(SpritePtr picture, engine::Vector2 pos,
                                   const SearchPointWorkingData* point, int isCleared,
                                   const MissionProgressLocalData& data) {
    ElementMinMapPoint::SetData(std::move(picture), pos, point, isCleared, data);
    SetEventPointUI();
}

void ElementMinMapSPPoint::SetEventPointUI() {
    if (!EventObj)
        return;
    // Challenges and game-task points share one title and event points have another. A time-push
    // point has no key, which hides the plate.
    const char* key = PointType == GameTaskPoint || PointType == SPChallengePoint ? "ChallengeEventMin"
                      : PointType == SPEventPoint                                 ? "LimitedEvent"
                                                                                  : nullptr;
    EventObj->SetActive(key != nullptr);
    if (key != nullptr && TextPointTitle)
        TextPointTitle->SetText(LocalizationManager::GetTranslation(LocalizationTable::MainGame, key));
}

void ElementMinMapSPPoint::SetSPData(SpritePtr picture, engine::Vector2 pos,
                                     const SearchPointWorkingData* point, int isCleared,
                                     const MissionProgressLocalData& data, int spMode) {
    // The base version is called by name, since this class's own SetData would title the plate
    // from the path's mission mode. The lines below must follow it, because it writes pointData,
    // EventTag and PointType itself.
    ElementMinMapPoint::SetData(std::move(picture), pos, point, isCleared, data);
    pointData = data.SPChallengePoint;
    if (EventTag)
        EventTag->SetActive(isCleared == 0);
    PointType = spMode;
    SetEventPointUI();
}

void ElementMinMapSPPoint::ShowClearSP(bool isTaskClear) {
    SetTag(isTaskClear);
    ReloadItemSP(isTaskClear);
    ClearAction();
}

void ElementMinMapSPPoint::SetClearSP(bool isTaskClear) {
    if (ClearTag) {
        // For a special point -1 means failed and 1 cleared, and both show a tag; an open point
        // (0) shows none.
        const bool shown = Cleared == -1 || Cleared == 1;
        ClearTag->GetGameObject().SetActive(shown);
        if (shown)
            SetTag(Cleared == 1);
    }
    ReloadItemSP(isTaskClear);
    // Without animation: the slots appear at full size straight away.
    ShowItemClear(false);
}

// A success appends one reward to the list, so it belongs after SetSPData, which fills the list
// afresh. A failure empties it.
void ElementMinMapSPPoint::ReloadItemSP(bool isTaskClear) {
    if (!isTaskClear) {
        RewardItems.clear();
        return;
    }
    const SearchPointData* row = pointData ? TableManager::SearchPointTable.GetData(pointData->ID) : nullptr;
    // Without a point or a table row the value stays at -1 and no reward is added.
    const int rare = row != nullptr ? row->Rare : -1;
    engine::Log::Message("Rare" + std::to_string(rare));
    if (rare < 0)
        return;
    RewardItems.emplace_back(WhiteStoneItemID, MusicChallengeDataManager::GetRewardValue(rare));
    // The new reward takes the last position: as the first entry it loads into slot 0. As a fourth
    // entry it stays in the list, but the three slots have no room for its icon.
    if (RewardItems.size() <= ImageItem.size())
        LoadIcon(RewardItems.size() - 1, WhiteStoneItemID);
}

ElementMinMapSPPoint& ElementMinMapSPPoint::Build(engine::GameObject& parent, const std::string& name) {
    using L = ScreenLayout;
    engine::GameObject& node = L::Node(parent, name, {0.0f, 0.0f}, {84.0f, 84.0f});
    auto& marker = node.AddComponent<ElementMinMapSPPoint>();
    BuildLook(node, marker);
    // Above the event tag's "!", not over it.
    engine::ui::Image& plate =
        L::Box(node, "EventObj", {0.0f, 100.0f}, {170.0f, 40.0f}, {0.45f, 0.22f, 0.55f, 0.95f});
    marker.TextPointTitle =
        &L::Label(plate.GetGameObject(), "TextPointTitle", {0.0f, 0.0f}, {164.0f, 38.0f}, 22, L::Title);
    marker.EventObj = &plate.GetGameObject();
    marker.EventObj->SetActive(false);
    node.SetActive(false);
    return marker;
}
